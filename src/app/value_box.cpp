#include "app/value_box.h"

#include "a11y/accessible_interfaces.h"

namespace slantor::app {

ValueBox::ValueBox(const QString& what, a11y::Unit unit, QWidget* parent) : QLabel(parent), unit_(unit)
{
    // Besides naming the box, a non-empty accessible name stops QLabel from
    // announcing every new text itself: the window announces each change once,
    // through its Announcer, when a handler has finished.
    setAccessibleName(what);
}

QString ValueBox::spokenName() const
{
    if (unit_ == a11y::Unit::None)
        return text();
    return QString::fromStdString(a11y::valueName(what().toStdString(), text().toStdString(), unit_, a11y::translated));
}

} // namespace slantor::app
