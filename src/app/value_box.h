// The boxes that show text the program writes: a value box shows one number,
// which a screen reader hears named with what it is and its unit; the status
// line shows a sentence, and a screen reader hears the notices inside it.
#pragma once

#include "a11y/control_words.h"
#include "sim/number_format.h"

#include <QLabel>

namespace slantor::app {

class ValueBox : public QLabel {
    Q_OBJECT

public:
    /// `what` says what the box shows ("Tension on M1"); its number is read
    /// with `unit`.
    ValueBox(const QString& what, a11y::Unit unit, QWidget* parent);

    /// What the box shows, in words ("Tension on M1").
    QString what() const { return accessibleName(); }
    a11y::Unit unit() const { return unit_; }

    /// The number it shows, as the simulation's readout holds it, which must
    /// outlive the box; none until the window has bound it.
    const sim::ShownNumber* number() const { return number_; }
    void showsNumber(const sim::ShownNumber& number) { number_ = &number; }

private:
    a11y::Unit unit_;
    const sim::ShownNumber* number_ = nullptr;
};

/// The line at the foot of the window that says what to do next.
class StatusLine : public QLabel {
    Q_OBJECT

public:
    /// `what` names the line for a screen reader that asks for it.
    StatusLine(const QString& what, QWidget* parent);
};

} // namespace slantor::app
