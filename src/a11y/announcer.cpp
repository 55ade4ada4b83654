/*
 * Passes each accessibility event straight to Qt and keeps no state.
 */
#include "a11y/announcer.h"

#include <QAccessible>

namespace slantor::a11y {

void QtAnnouncer::announce(QAccessibleEvent& event)
{
    QAccessible::updateAccessibility(&event);
}

} // namespace slantor::a11y
