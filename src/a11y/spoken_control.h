// What the accessible interfaces read from the window's own controls: a
// slider's value with its unit, a value box's name with its number, and which
// widgets are only decoration. The controls implement these; the
// screen-reader code knows them only by these.
#pragma once

#include "a11y/spoken_text.h"

#include <QString>

namespace slantor::a11y {

/// A slider whose value a listener hears with its unit ("45 degrees").
class SpokenSlider {
public:
    virtual ~SpokenSlider() = default;

    virtual QString spokenValue() const = 0;
    /// The unit alone, agreeing with the value ("kilograms"): the slider's
    /// description, which Orca reads when the slider takes the focus.
    virtual QString spokenUnit() const = 0;
};

/// A box that shows one number, heard as what it is and the number with its
/// unit ("Tension on M1: 34.68 newtons"); with Unit::None, as its text alone.
class SpokenValueBox {
public:
    virtual ~SpokenValueBox() = default;

    virtual QString spokenName() const = 0;
    virtual Unit unit() const = 0;
};

/// A widget drawn only for its looks, such as a slider's raised border: it is
/// left out of the accessible tree, so that a reader's review does not stop at it.
class Decoration {
public:
    virtual ~Decoration() = default;
};

} // namespace slantor::a11y
