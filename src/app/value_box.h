// A value box: a label that shows one number. For a screen reader it names
// what the number is and reads it with its unit.
#pragma once

#include "spoken_text.h"

#include <QLabel>

namespace slantor::app {

class ValueBox : public QLabel {
    Q_OBJECT

public:
    /// `what` says what the box shows ("Tension on M1"); its number is read
    /// with `unit`. A box with Unit::None is read as its text alone.
    ValueBox(const QString& what, sim::Unit unit, QWidget* parent);

    /// What a listener hears: "Tension on M1: 34.68 newtons", or "Acceleration"
    /// while the box is empty; the text itself for a box without a unit.
    QString spokenName() const;

    /// What the box shows, in words ("Tension on M1").
    QString what() const { return accessibleName(); }
    sim::Unit unit() const { return unit_; }

private:
    sim::Unit unit_;
};

} // namespace slantor::app
