// The one way the window tells Qt's accessibility layer that something a
// listener hears has changed. The window hands every such event to an
// Announcer; tests put one in that records the events instead.
#pragma once

class QAccessibleEvent;

namespace slantor::a11y {

class Announcer {
public:
    virtual ~Announcer() = default;

    /// Passes `event` on; it is valid only during the call.
    virtual void announce(QAccessibleEvent& event) = 0;
};

/// Hands each event to QAccessible::updateAccessibility, which forwards it to
/// the screen reader (AT-SPI on Linux) while accessibility is active.
class QtAnnouncer : public Announcer {
public:
    void announce(QAccessibleEvent& event) override;
};

} // namespace slantor::a11y
