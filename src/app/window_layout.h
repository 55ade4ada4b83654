// The design layout of the main window: every control at its design position.
// This table is the one place where those positions are written. They are in
// layout units (see layout_units.h), measured from the top left of the
// control's parent: the client area below the menu bar, or the frame that
// holds the control. Each control is found by its objectName: a control that
// the simulation drives is keyed by its enum, whose table names it (see
// sim/window_controls.h), every other part by its name. In a
// right-to-left layout each shows at the mirror image of its place across its
// parent (see shownPlace() in window_parts.h).
#pragma once

#include "app/layout_units.h"
#include "sim/window_controls.h"

#include <QRect>
#include <QSize>

#include <array>
#include <optional>
#include <string_view>

namespace slantor::app {

/// Size of the client area below the menu bar [pixels].
inline constexpr QSize kClientSize(px(8004), px(5052));

/// Where one control sits in its parent.
struct DesignPlace {
    sim::ControlName name;        ///< the control's objectName, by its enum where it has one
    int left, top, width, height; ///< [layout units]
};

// The twins in the frames "Mass M1" and "Mass M2" stand on consecutive lines:
// most sit at the same place in their frames, a few a little apart.
inline constexpr std::array kDesignPlaces{
    // The client area.
    DesignPlace{"Label1", 2436, 24, 3108, 348}, // the title
    DesignPlace{"Label4", 336, 528, 1212, 192}, // "Acceleration ="
    DesignPlace{sim::Caption::lblAccel, 1572, 504, 552, 240},
    DesignPlace{"Label5", 2208, 504, 396, 192},    // "m/s²"
    DesignPlace{"Picture1", 312, 768, 4716, 3708}, // the drawing area
    DesignPlace{"Reset", 408, 840, 660, 252},      // over the drawing area's top left corner
    DesignPlace{sim::Lockable::fmrM1, 5256, 672, 2340, 1476},
    DesignPlace{sim::Lockable::fmrM2, 5256, 2208, 2340, 1476},
    DesignPlace{"Frame3", 5256, 3768, 2340, 708}, // "Forces and Labels"
    DesignPlace{sim::Caption::lblStatus, 120, 4704, 5724, 240},
    DesignPlace{sim::Lockable::cmdStart, 6312, 4656, 948, 324},

    // The frames "Mass M1" and "Mass M2": captions.
    DesignPlace{"Label6", 72, 288, 264, 192}, // "M1"
    DesignPlace{"Label13", 72, 264, 264, 192},
    DesignPlace{"Label7", 120, 696, 144, 228}, // "α"
    DesignPlace{"Label12", 132, 696, 120, 228},
    DesignPlace{"Label8", 1992, 264, 204, 192}, // "Kg"
    DesignPlace{"Label11", 1992, 264, 204, 192},
    DesignPlace{"Label9", 1932, 720, 324, 192}, // "Deg"
    DesignPlace{"Label10", 1932, 720, 324, 192},
    DesignPlace{"Label37", 480, 480, 84, 192}, // the mass scale's "0"
    DesignPlace{"Label41", 456, 480, 108, 192},
    DesignPlace{"Label38", 1356, 480, 180, 192}, // the mass scale's "10"
    DesignPlace{"Label42", 1368, 480, 180, 192},
    DesignPlace{"Label39", 468, 936, 108, 192}, // the angle scale's "0"
    DesignPlace{"Label43", 456, 936, 108, 192},
    DesignPlace{"Label40", 1356, 936, 180, 192}, // the angle scale's "90"
    DesignPlace{"Label44", 1356, 936, 180, 192},
    DesignPlace{"Label14", 72, 1176, 348, 192}, // "N1="
    DesignPlace{"Label20", 60, 1176, 348, 192},
    DesignPlace{"Label18", 1032, 1176, 132, 192}, // "N"
    DesignPlace{"Label22", 1008, 1176, 132, 192},
    DesignPlace{"Label16", 1296, 1176, 240, 192}, // "T="
    DesignPlace{"Label23", 1272, 1176, 252, 192},
    DesignPlace{"Label19", 2136, 1176, 132, 192}, // "N"
    DesignPlace{"Label25", 2112, 1176, 132, 192},

    // The frames "Mass M1" and "Mass M2": value boxes.
    DesignPlace{sim::Caption::lblM1, 1632, 240, 276, 228},
    DesignPlace{sim::Caption::lblM2, 1632, 240, 276, 228},
    DesignPlace{sim::Caption::lblAlpha, 1632, 696, 276, 228},
    DesignPlace{sim::Caption::lblBeta, 1632, 696, 276, 228},
    DesignPlace{sim::Caption::lblN1, 420, 1152, 552, 240},
    DesignPlace{sim::Caption::lblN2, 408, 1152, 552, 240},
    DesignPlace{sim::Caption::lblRedT, 1536, 1152, 552, 240},
    DesignPlace{sim::Caption::lblBlueT, 1524, 1152, 552, 240},

    // The frames "Mass M1" and "Mass M2": the sliders, each with a border 4
    // pixels outside it.
    DesignPlace{"Command1", 360, 240, 1236, 252},
    DesignPlace{"Command4", 360, 240, 1236, 252},
    DesignPlace{sim::Slider::hscM1, 408, 288, 1140, 156},
    DesignPlace{sim::Slider::hscM2, 408, 288, 1140, 156},
    DesignPlace{"Command2", 360, 696, 1236, 252},
    DesignPlace{"Command3", 360, 696, 1236, 252},
    DesignPlace{sim::Slider::hscAlpha, 408, 744, 1140, 156},
    DesignPlace{sim::Slider::hscBeta, 408, 744, 1140, 156},

    // The frame "Forces and Labels".
    DesignPlace{sim::CheckBox::chkForces, 504, 216, 1356, 204},
    DesignPlace{sim::CheckBox::chkLabels, 504, 480, 1188, 192},
};

/// The geometry of the control called `name` in its parent [pixels], or
/// nothing for a name that has no design place.
constexpr std::optional<QRect> findDesignGeometry(std::string_view name)
{
    for (const DesignPlace& place : kDesignPlaces) {
        if (place.name == name)
            return layoutRect(place.left, place.top, place.width, place.height);
    }
    return std::nullopt;
}

/// The geometry of the control called `name` in its parent [pixels]. A name
/// missing from the table stops the build.
consteval QRect designGeometry(std::string_view name)
{
    if (const std::optional<QRect> geometry = findDesignGeometry(name))
        return *geometry;
    throw "a control without a design place";
}

/// True when no name is in the table twice, so that each control has one place.
consteval bool namesAreUnique()
{
    for (std::size_t i = 0; i < kDesignPlaces.size(); ++i) {
        for (std::size_t j = i + 1; j < kDesignPlaces.size(); ++j) {
            if (kDesignPlaces[i].name == kDesignPlaces[j].name)
                return false;
        }
    }
    return true;
}
static_assert(namesAreUnique(), "a control with two design places");

/// True when every control that the simulation drives has a design place.
consteval bool everyControlIsPlaced()
{
    for (const std::string_view name : sim::kControlNames) {
        if (!findDesignGeometry(name))
            return false;
    }
    return true;
}
static_assert(everyControlIsPlaced(), "a control without a design place");

} // namespace slantor::app
