// A value box: a label that shows one number. For a screen reader it names
// what the number is and reads it with its unit.
#pragma once

#include "a11y/spoken_control.h"

#include <QLabel>

namespace slantor::app {

class ValueBox : public QLabel, public a11y::SpokenValueBox {
    Q_OBJECT

public:
    /// `what` says what the box shows ("Tension on M1"); its number is read
    /// with `unit`. A box with Unit::None is read as its text alone.
    ValueBox(const QString& what, a11y::Unit unit, QWidget* parent);

    /// What a listener hears: "Tension on M1: 34.68 newtons", or "Acceleration"
    /// while the box is empty; the text itself for a box without a unit.
    QString spokenName() const override;

    /// What the box shows, in words ("Tension on M1").
    QString what() const { return accessibleName(); }
    a11y::Unit unit() const override { return unit_; }

private:
    a11y::Unit unit_;
};

} // namespace slantor::app
