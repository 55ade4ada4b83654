#include "value_box.h"

namespace slantor::app {

ValueBox::ValueBox(const QString& what, sim::Unit unit, QWidget* parent)
    : QLabel(parent), unit_(unit)
{
    // Besides naming the box, a non-empty accessible name stops QLabel from
    // announcing every new text itself: the window announces each change once,
    // through its Announcer, when a handler has finished.
    setAccessibleName(what);
}

QString ValueBox::spokenName() const
{
    if (unit_ == sim::Unit::None)
        return text();
    return QString::fromStdString(sim::valueName(what().toStdString(), text().toStdString(), unit_));
}

} // namespace slantor::app
