// What each control is called, and what a listener hears of it: one row per
// control, by its enum where it has one (see sim/window_controls.h), else by
// its objectName. The window names its controls from here, the accessible
// interfaces read their names and units from here, and the notices take their
// wording from here, so that every such text is marked for translation once.
// Plain C++: the words are checked without a window.
#pragma once

#include "sim/window_controls.h"
#include "i18n/translatable.h"

#include <array>
#include <cstddef>
#include <string_view>

namespace slantor::a11y {

/// The context of every marked text of the screen-reader words and of this
/// table, as lupdate lists them.
inline constexpr const char* kContext = "slantor::a11y";

/// The context of a unit's words with a number that has decimals: the same
/// English as with a whole number, but a language may say decimals otherwise
/// (Polish and Ukrainian take the genitive singular, "34,68 niutona"; French
/// the singular below 2, "0,50 newton").
inline constexpr const char* kDecimalsContext = "slantor::a11y::decimals";

/// The unit a number is shown and read with.
enum class Unit {
    None, ///< the text is read as it stands (the status line)
    Kilograms,
    Degrees,
    MetresPerSecondSquared,
    Newtons,
};

/// A text with a plural form: English in both forms. The plural is the one
/// marked, and the catalogues list each language's forms under it.
struct Plural {
    const char* one;
    const char* other;
};

/// How a unit is written beside a box and said with a number.
struct UnitWords {
    Unit unit;
    const char* symbol; ///< beside its box in the window: "Kg"
    Plural withNumber;  ///< "%1 kilograms"
    Plural alone;       ///< "kilograms", said after a number heard already
    /// "%1 newtons" for a number with decimals, marked under kDecimalsContext
    /// and picked by the number's whole part; none for the units the sliders
    /// set, which are shown whole.
    Plural withDecimals = {nullptr, nullptr};
};

/// The one place a unit is mapped to its words.
inline constexpr std::array<UnitWords, 5> kUnits{{
    {Unit::None, "", {"%1", "%1"}, {"", ""}},
    {Unit::Kilograms,
     SLANTOR_TRANSLATE_NOOP("slantor::a11y", "Kg"),
     {"%1 kilogram", SLANTOR_TRANSLATE_N_NOOP("slantor::a11y", "%1 kilograms")},
     {"kilogram", SLANTOR_TRANSLATE_N_NOOP("slantor::a11y", "kilograms")}},
    {Unit::Degrees,
     SLANTOR_TRANSLATE_NOOP("slantor::a11y", "Deg"),
     {"%1 degree", SLANTOR_TRANSLATE_N_NOOP("slantor::a11y", "%1 degrees")},
     {"degree", SLANTOR_TRANSLATE_N_NOOP("slantor::a11y", "degrees")}},
    {Unit::MetresPerSecondSquared,
     SLANTOR_TRANSLATE_NOOP("slantor::a11y", "m/s²"),
     {"%1 metre per second squared", SLANTOR_TRANSLATE_N_NOOP("slantor::a11y", "%1 metres per second squared")},
     {"metre per second squared", SLANTOR_TRANSLATE_N_NOOP("slantor::a11y", "metres per second squared")},
     {"%1 metres per second squared",
      SLANTOR_TRANSLATE_N_NOOP("slantor::a11y::decimals", "%1 metres per second squared")}},
    {Unit::Newtons,
     SLANTOR_TRANSLATE_NOOP("slantor::a11y", "N"),
     {"%1 newton", SLANTOR_TRANSLATE_N_NOOP("slantor::a11y", "%1 newtons")},
     {"newton", SLANTOR_TRANSLATE_N_NOOP("slantor::a11y", "newtons")},
     {"%1 newtons", SLANTOR_TRANSLATE_N_NOOP("slantor::a11y::decimals", "%1 newtons")}},
}};

constexpr const UnitWords& wordsOf(Unit unit)
{
    // By index, not by pointer: with the sanitizers on, GCC cannot evaluate
    // pointer comparisons into a constant table at compile time.
    std::size_t index = 0;
    while (index + 1 < kUnits.size() && kUnits[index].unit != unit)
        ++index;
    return kUnits[index];
}

/// What a listener hears of one control.
struct ControlWords {
    sim::ControlName objectName; ///< by its enum where it has one
    /// What a reader calls it, marked under kContext; for a button, a check
    /// box or a frame, its caption too.
    const char* name;
    Unit unit = Unit::None;
    /// What a notice says of the number it shows once that has changed after
    /// a slider move, "%1" the number with its unit; or, for a check box, what
    /// its ticking shows. Null: nothing.
    const char* notice = nullptr;
    /// For a check box, what clearing it hides.
    const char* noticeCleared = nullptr;
};

// Names that more than one control is called by: the frame, its slider and
// the box that echoes the slider.
inline constexpr const char* kMassM1 = SLANTOR_TRANSLATE_NOOP("slantor::a11y", "Mass M1");
inline constexpr const char* kMassM2 = SLANTOR_TRANSLATE_NOOP("slantor::a11y", "Mass M2");
inline constexpr const char* kAnglePlane1 = SLANTOR_TRANSLATE_NOOP("slantor::a11y", "Angle of plane 1");
inline constexpr const char* kAnglePlane2 = SLANTOR_TRANSLATE_NOOP("slantor::a11y", "Angle of plane 2");
inline constexpr const char* kTension = SLANTOR_TRANSLATE_NOOP("slantor::a11y", "tension %1");

/// Every control a listener meets. A notice tells the numbers that a slider
/// move changed in this order: the tension first, as it pulls on both blocks.
inline constexpr std::array kControls{
    ControlWords{sim::Lockable::cmdStart, SLANTOR_TRANSLATE_NOOP("slantor::a11y", "&Start")},
    ControlWords{"Reset", SLANTOR_TRANSLATE_NOOP("slantor::a11y", "&Reset")},
    ControlWords{sim::Lockable::fmrM1, kMassM1},
    ControlWords{sim::Lockable::fmrM2, kMassM2},
    ControlWords{"Frame3", SLANTOR_TRANSLATE_NOOP("slantor::a11y", "Forces and Labels")},
    ControlWords{sim::CheckBox::chkForces, SLANTOR_TRANSLATE_NOOP("slantor::a11y", "Show Forces"), Unit::None,
                 SLANTOR_TRANSLATE_NOOP("slantor::a11y", "Force arrows shown"),
                 SLANTOR_TRANSLATE_NOOP("slantor::a11y", "Force arrows hidden")},
    ControlWords{sim::CheckBox::chkLabels, SLANTOR_TRANSLATE_NOOP("slantor::a11y", "Show Labels"), Unit::None,
                 SLANTOR_TRANSLATE_NOOP("slantor::a11y", "Force names shown"),
                 SLANTOR_TRANSLATE_NOOP("slantor::a11y", "Force names hidden")},
    ControlWords{sim::Slider::hscM1, kMassM1, Unit::Kilograms},
    ControlWords{sim::Slider::hscAlpha, kAnglePlane1, Unit::Degrees},
    ControlWords{sim::Slider::hscM2, kMassM2, Unit::Kilograms},
    ControlWords{sim::Slider::hscBeta, kAnglePlane2, Unit::Degrees},
    ControlWords{sim::Caption::lblRedT, SLANTOR_TRANSLATE_NOOP("slantor::a11y", "Tension on M1"), Unit::Newtons,
                 kTension},
    ControlWords{sim::Caption::lblBlueT, SLANTOR_TRANSLATE_NOOP("slantor::a11y", "Tension on M2"), Unit::Newtons,
                 kTension},
    ControlWords{sim::Caption::lblN1, SLANTOR_TRANSLATE_NOOP("slantor::a11y", "Normal force on M1"), Unit::Newtons,
                 SLANTOR_TRANSLATE_NOOP("slantor::a11y", "normal force on M1 %1")},
    ControlWords{sim::Caption::lblN2, SLANTOR_TRANSLATE_NOOP("slantor::a11y", "Normal force on M2"), Unit::Newtons,
                 SLANTOR_TRANSLATE_NOOP("slantor::a11y", "normal force on M2 %1")},
    ControlWords{sim::Caption::lblM1, kMassM1, Unit::Kilograms},
    ControlWords{sim::Caption::lblAlpha, kAnglePlane1, Unit::Degrees},
    ControlWords{sim::Caption::lblM2, kMassM2, Unit::Kilograms},
    ControlWords{sim::Caption::lblBeta, kAnglePlane2, Unit::Degrees},
    ControlWords{sim::Caption::lblAccel, SLANTOR_TRANSLATE_NOOP("slantor::a11y", "Acceleration"),
                 Unit::MetresPerSecondSquared},
    ControlWords{sim::Caption::lblStatus, SLANTOR_TRANSLATE_NOOP("slantor::a11y", "Status line")},
    ControlWords{"Picture1", SLANTOR_TRANSLATE_NOOP("slantor::a11y", "Picture of the two blocks and their forces")},
    // The numbers drawn in the picture, which are its accessible children.
    ControlWords{"lblF1", SLANTOR_TRANSLATE_NOOP("slantor::a11y", "Force F1 along plane 1"), Unit::Newtons},
    ControlWords{"lblF2", SLANTOR_TRANSLATE_NOOP("slantor::a11y", "Force F2 along plane 2"), Unit::Newtons},
    ControlWords{"lblW1", SLANTOR_TRANSLATE_NOOP("slantor::a11y", "Weight W1 of M1"), Unit::Newtons},
    ControlWords{"lblW2", SLANTOR_TRANSLATE_NOOP("slantor::a11y", "Weight W2 of M2"), Unit::Newtons},
    // The raised borders around the sliders, named for a reader that asks for
    // them by themselves; the accessible tree leaves them out.
    ControlWords{"Command1", SLANTOR_TRANSLATE_NOOP("slantor::a11y", "Border of the slider Mass M1")},
    ControlWords{"Command2", SLANTOR_TRANSLATE_NOOP("slantor::a11y", "Border of the slider Angle of plane 1")},
    ControlWords{"Command3", SLANTOR_TRANSLATE_NOOP("slantor::a11y", "Border of the slider Angle of plane 2")},
    ControlWords{"Command4", SLANTOR_TRANSLATE_NOOP("slantor::a11y", "Border of the slider Mass M2")},
};

/// Where the row of the control named `objectName` stands in kControls, or
/// kControls.size() when it has none. By index, not by pointer: with the
/// sanitizers on, GCC cannot evaluate pointer comparisons into a constant
/// table at compile time.
constexpr std::size_t indexOfControl(std::string_view objectName)
{
    std::size_t index = 0;
    while (index < kControls.size() && kControls[index].objectName != objectName)
        ++index;
    return index;
}

/// The row of the control named `objectName`, or null.
constexpr const ControlWords* findControl(std::string_view objectName)
{
    const std::size_t index = indexOfControl(objectName);
    return index < kControls.size() ? &kControls[index] : nullptr;
}

/// The row of a control that the program builds: looked up when the program is
/// compiled, so that a control without a row does not build.
consteval const ControlWords& controlWords(std::string_view objectName)
{
    const std::size_t index = indexOfControl(objectName);
    if (index == kControls.size())
        throw "a control without a row in kControls";
    return kControls[index];
}

/// True when no control has two rows, and every control that the simulation
/// drives has one.
consteval bool everyControlHasOneRow()
{
    for (std::size_t i = 0; i < kControls.size(); ++i) {
        if (indexOfControl(kControls[i].objectName) != i)
            return false;
    }
    for (const std::string_view name : sim::kControlNames) {
        if (indexOfControl(name) == kControls.size())
            return false;
    }
    return true;
}
static_assert(everyControlHasOneRow(), "a control without a row in kControls, or with two");

} // namespace slantor::a11y
