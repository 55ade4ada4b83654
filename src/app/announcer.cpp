/*
 * Hands accessibility events to Qt, which passes them to assistive technology.
 */
#include "announcer.h"

#include <QAccessible>

namespace slantor::app {

void QtAnnouncer::announce(QAccessibleEvent& event)
{
    QAccessible::updateAccessibility(&event);
}

} // namespace slantor::app
