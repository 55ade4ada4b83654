// SPDX-FileCopyrightText: The Slantor developers
//
// SPDX-License-Identifier: MIT

// What the simulation needs of the main window's controls outside the drawing
// area, and what each is called. The window implements it with its widgets;
// tests implement it in memory.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>
#include <type_traits>

namespace slantor::sim {

/// A control of the window by its enum, with its objectName: the name its
/// widget has in the window, which the design places, the screen-reader words
/// and the tests find it by.
template <typename Control>
struct NamedControl {
    Control control;
    std::string_view objectName;
};
// Written out for clang 14, the web build's compiler, which deduces no
// aggregate's template arguments by itself.
template <typename Control>
NamedControl(Control, const char*) -> NamedControl<Control>;

// Each kind of control has one table, in the order of its enum: a control's
// objectName is written here and nowhere else, and the number of rows is the
// number of controls of its kind.

enum class Slider { hscM1, hscAlpha, hscM2, hscBeta };

inline constexpr std::array kSliders{
    NamedControl{Slider::hscM1, "hscM1"},
    NamedControl{Slider::hscAlpha, "hscAlpha"},
    NamedControl{Slider::hscM2, "hscM2"},
    NamedControl{Slider::hscBeta, "hscBeta"},
};

enum class CheckBox { chkForces, chkLabels };

inline constexpr std::array kCheckBoxes{
    NamedControl{CheckBox::chkForces, "chkForces"},
    NamedControl{CheckBox::chkLabels, "chkLabels"},
};

/// The value boxes and the status line, each written by replacing its whole text.
enum class Caption { lblM1, lblAlpha, lblN1, lblRedT, lblM2, lblBeta, lblN2, lblBlueT, lblAccel, lblStatus };

inline constexpr std::array kCaptions{
    NamedControl{Caption::lblM1, "lblM1"},       NamedControl{Caption::lblAlpha, "lblAlpha"},
    NamedControl{Caption::lblN1, "lblN1"},       NamedControl{Caption::lblRedT, "lblRedT"},
    NamedControl{Caption::lblM2, "lblM2"},       NamedControl{Caption::lblBeta, "lblBeta"},
    NamedControl{Caption::lblN2, "lblN2"},       NamedControl{Caption::lblBlueT, "lblBlueT"},
    NamedControl{Caption::lblAccel, "lblAccel"}, NamedControl{Caption::lblStatus, "lblStatus"},
};

/// The inputs that Start locks until Reset.
enum class Lockable { fmrM1, fmrM2, cmdStart };

inline constexpr std::array kLockables{
    NamedControl{Lockable::fmrM1, "fmrM1"},
    NamedControl{Lockable::fmrM2, "fmrM2"},
    NamedControl{Lockable::cmdStart, "cmdStart"},
};

/// True when row i of `table` is the control whose enum value is i, so that
/// a control's row is found by its value and a swapped row does not build.
template <typename Control, std::size_t N>
consteval bool inEnumOrder(const std::array<NamedControl<Control>, N>& table)
{
    for (std::size_t i = 0; i < N; ++i) {
        if (table[i].control != static_cast<Control>(i))
            return false;
    }
    return true;
}
static_assert(inEnumOrder(kSliders) && inEnumOrder(kCheckBoxes) && inEnumOrder(kCaptions) && inEnumOrder(kLockables),
              "a table of controls out of the order of its enum");

constexpr std::string_view objectName(Slider control)
{
    return kSliders[static_cast<std::size_t>(control)].objectName;
}

constexpr std::string_view objectName(CheckBox control)
{
    return kCheckBoxes[static_cast<std::size_t>(control)].objectName;
}

constexpr std::string_view objectName(Caption control)
{
    return kCaptions[static_cast<std::size_t>(control)].objectName;
}

constexpr std::string_view objectName(Lockable control)
{
    return kLockables[static_cast<std::size_t>(control)].objectName;
}

/// The objectName of every control in the tables above, kind by kind.
inline constexpr auto kControlNames = [] {
    std::array<std::string_view, kSliders.size() + kCheckBoxes.size() + kCaptions.size() + kLockables.size()> names{};
    std::size_t next = 0;
    const auto add = [&](const auto& table) {
        for (const auto& row : table)
            names[next++] = row.objectName;
    };
    add(kSliders);
    add(kCheckBoxes);
    add(kCaptions);
    add(kLockables);
    return names;
}();

/// True when `objectName` is the name of a control in the tables above.
constexpr bool hasEnum(std::string_view objectName)
{
    for (const std::string_view name : kControlNames) {
        if (name == objectName)
            return true;
    }
    return false;
}

consteval bool controlNamesAreUnique()
{
    for (std::size_t i = 0; i < kControlNames.size(); ++i) {
        for (std::size_t j = i + 1; j < kControlNames.size(); ++j) {
            if (kControlNames[i] == kControlNames[j])
                return false;
        }
    }
    return true;
}
static_assert(controlNamesAreUnique(), "two controls with one objectName");

/// The objectName that a table of the window (the design places, the
/// screen-reader words) keys a row by: a control above by its enum, whose name
/// comes from its table; a part that the simulation does not drive (a static
/// caption, a frame, a decoration) by its name as written there. A name of a
/// control above written out does not build: it stands in its table alone.
class ControlName : public std::string_view {
public:
    template <typename Control>
    requires std::is_enum_v<Control>
    constexpr ControlName(Control control) : std::string_view(objectName(control)) {}

    consteval ControlName(const char* partName) : std::string_view(partName)
    {
        if (hasEnum(partName))
            throw "a control named by its objectName instead of its enum";
    }
};

class WindowControls {
public:
    virtual ~WindowControls() = default;

    virtual int sliderValue(Slider slider) const = 0;
    /// Sets a slider. When the value changes, the slider's change handler runs
    /// to completion before this returns; setting the value it has runs nothing.
    virtual void setSliderValue(Slider slider, int value) = 0;
    /// True in every state but unchecked.
    virtual bool isChecked(CheckBox box) const = 0;
    virtual void setCaption(Caption caption, std::string_view text) = 0;
    /// A disabled frame makes every control inside it ignore the user.
    virtual void setEnabled(Lockable control, bool enabled) = 0;
    /// The motion timer ticks while it is enabled and has a non-zero interval.
    virtual void setTimerEnabled(bool enabled) = 0;
    virtual void setTimerInterval(int milliseconds) = 0;
};

} // namespace slantor::sim
