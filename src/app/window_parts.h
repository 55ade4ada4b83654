// SPDX-FileCopyrightText: The Slantor developers
//
// SPDX-License-Identifier: MIT

// The parts the main window is built from: its colours and fonts, the
// factories that make a caption, a value box or a slider at its design place
// and name it from the control words, and the tables of the twin controls in
// the frames "Mass M1" and "Mass M2".
#pragma once

#include "a11y/control_words.h"
#include "app/window_layout.h"
#include "scene/scene_model.h"
#include "sim/simulation.h"
#include "sim/window_controls.h"

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>

#include <array>
#include <string_view>
#include <type_traits>

class QLabel;
class QWidget;

namespace slantor::app {

class ValueBox;

/// Value boxes that echo an input, and the acceleration.
inline const QColor kLightCyan(192, 255, 255);
/// Value boxes of the forces, and the status line.
inline const QColor kLightYellow(255, 255, 192);

enum class Look { Regular, Bold, Symbol };

QFont fontFor(Look look);

/// Gives every text of `widget` and its children `colour`.
void setTextColour(QWidget* widget, const QColor& colour);

/// Gives a control inside a coloured frame the platform's own text colours back.
void keepStandardColours(QWidget* widget);

/// A control's objectName with its geometry in the design layout, looked up
/// when the program is built: a control without a design place does not build.
struct Placed {
    /// A part that the simulation does not drive (a static caption, a frame,
    /// a decoration), by its objectName.
    consteval Placed(const char* objectName) : Placed(sim::ControlName(objectName)) {}
    /// A control that the simulation drives, by its enum.
    template <typename Control>
    requires std::is_enum_v<Control>
    consteval Placed(Control control) : Placed(sim::ControlName(control)) {}

    std::string_view name;
    QRect geometry; ///< [pixels] in the control's parent

private:
    consteval explicit Placed(sim::ControlName control) : name(control), geometry(designGeometry(control)) {}
};

/// A control that a listener meets: placed, and named by its row of control
/// words, which it must have to build. It holds its place rather than being
/// derived from Placed: clang 14, the web build's compiler, crashes on a
/// temporary that a consteval constructor of a derived class makes.
struct Named {
    consteval Named(const char* objectName) : placed(objectName), words(&a11y::controlWords(placed.name)) {}
    template <typename Control>
    requires std::is_enum_v<Control>
    consteval Named(Control control) : placed(control), words(&a11y::controlWords(placed.name)) {}
    constexpr operator const Placed&() const { return placed; }

    Placed placed;
    const a11y::ControlWords* words;
};

/// A control that the simulation drives: placed and named by its enum, which
/// the window attaches its widget to.
template <typename Control>
struct Driven : Named {
    consteval Driven(Control id) : Named(id), control(id) {}

    Control control;
};

/// What a reader calls `control`, in the user's language; for a button, a
/// check box or a frame, its caption.
QString nameOf(const Named& control);
/// The name a screen reader says for a control with an access key: its caption
/// without the key's mark, and without the bracketed key some languages add.
QString spokenNameOf(const Named& control);

/// Where a control whose design place is `design` shows in a parent
/// `parentWidth` wide [pixels], laid out in `direction`: at its design place
/// from left to right; from right to left at its mirror image across the
/// parent (x' = parentWidth - x - width), as Qt's own layouts mirror what they
/// place. Only the place is mirrored: what the control draws is its own affair.
QRect shownPlace(QRect design, int parentWidth, Qt::LayoutDirection direction);

/// Names a control and puts it at its design place as it shows in its
/// parent's layout direction. The parent, the client area or a frame, is
/// named and placed before its controls.
void place(QWidget* widget, const Placed& control);

/// Aligns `label`'s text as `alignment` says in the label's layout direction:
/// Qt::AlignLeft, unless made absolute, is the side where the lines begin,
/// the right from right to left. QLabel itself aligns plain text by the
/// text's own direction, which would keep a Latin unit symbol at the left in a
/// window that reads from right to left, and a number wherever its marks say.
void alignText(QLabel* label, Qt::Alignment alignment);

/// Puts every control under `client`, the client area, that has a design
/// place at that place, and aligns every text there, as they show in their
/// parents' layout direction: again whenever the direction changes.
void placeControls(QWidget* client);

/// A static caption with a transparent background. Fonts are set on every
/// control: a group box's bold title font would otherwise pass to its children.
QLabel* makeCaption(QWidget* parent, const Placed& control, const QString& text, Look look,
                    Qt::Alignment alignment = Qt::AlignCenter);

/// A box of a fixed size with a single border, showing one number at its
/// right in the default font and colour, in either layout direction, as the
/// digits run; empty until the program writes it. A reader hears it by its
/// name and unit in the control words.
ValueBox* makeValueBox(QWidget* parent, const Named& control, const QColor& background);

/// Gives a box the look of a value box: border, indent, background.
void styleValueBox(QLabel* box, const QColor& background);

/// A unit's symbol beside its box ("Kg"), in the user's language.
QString symbolOf(a11y::Unit unit);

/// The frames "Mass M1" and "Mass M2", each in its block's colour.
struct MassFrame {
    Driven<sim::Lockable> frame;
    scene::Rgb colour; ///< of every text in the frame
};

inline const std::array kMassFrames{
    MassFrame{sim::Lockable::fmrM1, scene::kRed},
    MassFrame{sim::Lockable::fmrM2, scene::kBlue},
};

/// Two captions of the same role, in the frame "Mass M1" and in "Mass M2":
/// texts shown as they stand, a unit's symbol, or a number of a slider's scale.
struct TwinCaption {
    std::array<Placed, 2> twin;
    std::array<const char*, 2> text; ///< null where the symbol or the number is shown
    Look look;
    a11y::Unit unit = a11y::Unit::None;
    int number = 0; ///< in the locale's digits, where neither a text nor a unit is given
};

inline const std::array kFrameCaptions{
    TwinCaption{{"Label6", "Label13"}, {"M1", "M2"}, Look::Bold},
    TwinCaption{{"Label7", "Label12"}, {"\u03b1", "\u03b2"}, Look::Symbol},
    TwinCaption{{"Label8", "Label11"}, {}, Look::Regular, a11y::Unit::Kilograms},
    TwinCaption{{"Label9", "Label10"}, {}, Look::Regular, a11y::Unit::Degrees},
    TwinCaption{{"Label37", "Label41"}, {}, Look::Regular, a11y::Unit::None, 0},
    TwinCaption{{"Label38", "Label42"}, {}, Look::Regular, a11y::Unit::None, sim::kMaximumMassKg},
    TwinCaption{{"Label39", "Label43"}, {}, Look::Regular, a11y::Unit::None, 0},
    TwinCaption{{"Label40", "Label44"}, {}, Look::Regular, a11y::Unit::None, sim::kMaximumAngleDegrees},
    TwinCaption{{"Label14", "Label20"}, {"N1=", "N2="}, Look::Bold},
    TwinCaption{{"Label18", "Label22"}, {}, Look::Regular, a11y::Unit::Newtons},
    TwinCaption{{"Label16", "Label23"}, {"T=", "T="}, Look::Bold},
    TwinCaption{{"Label19", "Label25"}, {}, Look::Regular, a11y::Unit::Newtons},
};

struct TwinValueBox {
    std::array<Driven<sim::Caption>, 2> twin;
    QColor background;
};

inline const std::array kFrameValueBoxes{
    TwinValueBox{{sim::Caption::lblM1, sim::Caption::lblM2}, kLightCyan},
    TwinValueBox{{sim::Caption::lblAlpha, sim::Caption::lblBeta}, kLightCyan},
    TwinValueBox{{sim::Caption::lblN1, sim::Caption::lblN2}, kLightYellow},
    TwinValueBox{{sim::Caption::lblRedT, sim::Caption::lblBlueT}, kLightYellow},
};

/// Caption-less, disabled buttons 4 pixels outside each slider: a raised border.
inline const std::array<std::array<Named, 2>, 2> kSliderBorders{{
    {"Command1", "Command4"},
    {"Command2", "Command3"},
}};

struct TwinSlider {
    std::array<Driven<sim::Slider>, 2> twin;
    int maximum;
    int largeStep;
    int startValue;
};

inline const std::array kFrameSliders{
    TwinSlider{{sim::Slider::hscM1, sim::Slider::hscM2}, sim::kMaximumMassKg, 2, sim::kStartMassKg},
    TwinSlider{{sim::Slider::hscAlpha, sim::Slider::hscBeta}, sim::kMaximumAngleDegrees, 5, sim::kStartAngleDegrees},
};

} // namespace slantor::app
