// SPDX-FileCopyrightText: The Slantor developers
//
// SPDX-License-Identifier: MIT

// The design layout of the drawing area: every element at its design position.
// This table is the one place where those positions are written. They are in
// the window designer's layout units (1/1440 inch, 12 to the pixel at 120 dots
// per inch), measured from the top left of the drawing surface, and converted
// once to drawing units in single precision: the surface is 4668 layout units
// across for 350 drawing units and 3660 down for 318.
#include "scene/scene_model.h"

#include "i18n/translatable.h"

#include <algorithm>
#include <array>
#include <utility>

namespace slantor::scene {
namespace {

/// Layout units per drawing unit across and down.
constexpr double kLayoutPerUnitX = 4668.0 / kDrawingWidth;
constexpr double kLayoutPerUnitY = 3660.0 / kDrawingHeight;

float unitsX(int layoutUnits)
{
    return static_cast<float>(layoutUnits / kLayoutPerUnitX);
}

float unitsY(int layoutUnits)
{
    return static_cast<float>(layoutUnits / kLayoutPerUnitY);
}

struct LineRow {
    int z;
    LineElement SceneModel::*member;
    std::string_view name;
    int x1, y1, x2, y2; // [layout units]
    int width;
    Rgb colour;
};

// Block 1's and block 2's captions are red and blue; force lines and numbers black.
constexpr std::array kLines{
    LineRow{1, &SceneModel::lnAux2T2, "lnAux2T2", 4440, 2136, 4440, 2280, 2, kBlack},
    LineRow{2, &SceneModel::lnAux1T2, "lnAux1T2", 4320, 2112, 4320, 2280, 2, kBlack},
    LineRow{3, &SceneModel::lnAux2T1, "lnAux2T1", 216, 2136, 216, 2328, 2, kBlack},
    LineRow{4, &SceneModel::lnAux1T1, "lnAux1T1", 96, 2160, 96, 2328, 2, kBlack},
    LineRow{5, &SceneModel::lnT2, "lnT2", 3336, 2232, 3000, 1920, 2, kBlack},
    LineRow{6, &SceneModel::lnT1, "lnT1", 1368, 2184, 1776, 1848, 2, kBlack},
    LineRow{21, &SceneModel::lnAux2F2, "lnAux2F2", 4440, 1872, 4440, 2040, 2, kBlack},
    LineRow{22, &SceneModel::lnAux1F2, "lnAux1F2", 4320, 1872, 4320, 2064, 2, kBlack},
    LineRow{23, &SceneModel::lnAux2N2, "lnAux2N2", 4440, 1584, 4440, 1752, 1, kBlack},
    LineRow{24, &SceneModel::lnAux1N2, "lnAux1N2", 4320, 1584, 4320, 1728, 1, kBlack},
    LineRow{25, &SceneModel::lnAux2M2g, "lnAux2M2g", 4440, 1320, 4440, 1464, 1, kBlack},
    LineRow{26, &SceneModel::lnAux1M2g, "lnAux1M2g", 4320, 1320, 4320, 1488, 1, kBlack},
    LineRow{28, &SceneModel::lnN1, "lnN1", 1344, 2184, 1056, 1944, 1, kBlack},
    LineRow{29, &SceneModel::lnAux2F1, "lnAux2F1", 216, 1872, 216, 2016, 2, kBlack},
    LineRow{30, &SceneModel::lnAux1F1, "lnAux1F1", 96, 1872, 96, 2016, 2, kBlack},
    LineRow{31, &SceneModel::lnAux2N1, "lnAux2N1", 216, 1608, 216, 1776, 1, kBlack},
    LineRow{32, &SceneModel::lnAux1N1, "lnAux1N1", 96, 1632, 96, 1800, 1, kBlack},
    LineRow{33, &SceneModel::lnAux2M1g, "lnAux2M1g", 216, 1344, 216, 1512, 1, kBlack},
    LineRow{34, &SceneModel::lnAux1M1g, "lnAux1M1g", 96, 1344, 96, 1488, 1, kBlack},
    LineRow{37, &SceneModel::lnM2g, "lnM2g", 3336, 2856, 3336, 2232, 1, kBlack},
    LineRow{38, &SceneModel::lnM1g, "lnM1g", 1344, 2712, 1344, 2208, 1, kBlack},
    LineRow{39, &SceneModel::lnF2, "lnF2", 3672, 2520, 3336, 2232, 2, kBlack},
    LineRow{40, &SceneModel::lnF1, "lnF1", 1344, 2208, 1032, 2448, 2, kBlack},
    LineRow{41, &SceneModel::lnN2, "lnN2", 3672, 1896, 3336, 2232, 1, kBlack},
    LineRow{42, &SceneModel::lnM2, "lnM2", 3216, 2136, 3456, 2352, 30, kBlue},
    LineRow{43, &SceneModel::lnM1, "lnM1", 1464, 2088, 1224, 2304, 30, kRed},
    LineRow{44, &SceneModel::Line9, "Line9", 2472, 1488, 3336, 2232, 1, kBlack},
    LineRow{45, &SceneModel::Line8, "Line8", 2208, 1488, 1344, 2184, 1, kBlack},
    LineRow{46, &SceneModel::Line3, "Line3", 2328, 2736, 2328, 1608, 1, kBlack},
    LineRow{48, &SceneModel::Line2, "Line2", 2328, 1608, 3960, 3048, 3, kGrey},
    LineRow{49, &SceneModel::Line1, "Line1", 2328, 1608, 696, 3000, 3, kGrey},
};

constexpr int kPulleyZ = 47;

/// How a label looks: auto-size (caption centred), a value box (single border,
/// caption right-aligned) or a hover zone (no border, no caption).
enum class Style { Auto, Box, Zone };

struct LabelRow {
    int z;
    LabelElement SceneModel::*member;
    std::string_view name;
    std::string_view caption;
    int left, top, width, height; // [layout units]
    Rgb colour;
    Style style;
    LabelFont font;
    std::string_view tooltip;
};

constexpr auto D = LabelFont::Default;
constexpr auto S = LabelFont::SymbolBold;

/// The tooltip of both planes' angle symbols.
constexpr const char* kVariableAngle = SLANTOR_TRANSLATE_NOOP("slantor::scene", "Variable angle of inclined plane");

// Auto-size labels keep the size that auto-size gave for the design font and
// centre their caption, so the name labels sit where they were designed to sit
// whatever font is installed.
// clang-format off
constexpr std::array kLabels{
    LabelRow{7, &SceneModel::Label36, "Label36", "N", 2748, 384, 132, 192, kBlue, Style::Auto, D, ""},
    LabelRow{8, &SceneModel::Label35, "Label35", "N", 2760, 96, 120, 192, kRed, Style::Auto, D, ""},
    LabelRow{9, &SceneModel::lblF2, "lblF2", "", 2172, 360, 552, 240, kBlack, Style::Box, D, ""},
    LabelRow{10, &SceneModel::Label33, "Label33", "F2=", 1896, 384, 276, 192, kBlue, Style::Auto, D, SLANTOR_TRANSLATE_NOOP("slantor::scene", "F2=N2+W2")},
    LabelRow{11, &SceneModel::lblF1, "lblF1", "", 2184, 72, 552, 240, kBlack, Style::Box, D, ""},
    LabelRow{12, &SceneModel::Label31, "Label31", "F1=", 1884, 96, 276, 192, kRed, Style::Auto, D, SLANTOR_TRANSLATE_NOOP("slantor::scene", "F1=N1+W1")},
    LabelRow{13, &SceneModel::Label28, "Label28", "N", 4464, 3408, 132, 192, kBlue, Style::Auto, D, ""},
    LabelRow{14, &SceneModel::lblW2, "lblW2", "", 3876, 3384, 552, 240, kBlack, Style::Box, D, ""},
    LabelRow{15, &SceneModel::Label30, "Label30", "W2=", 3504, 3408, 348, 192, kBlue, Style::Auto, D, SLANTOR_TRANSLATE_NOOP("slantor::scene", "W2=M2*g")},
    LabelRow{16, &SceneModel::Label29, "Label29", "N", 1032, 3408, 132, 192, kRed, Style::Auto, D, ""},
    LabelRow{17, &SceneModel::lblW1, "lblW1", "", 444, 3384, 552, 240, kBlack, Style::Box, D, ""},
    LabelRow{18, &SceneModel::Label27, "Label27", "W1=", 60, 3408, 348, 192, kRed, Style::Auto, D, SLANTOR_TRANSLATE_NOOP("slantor::scene", "W1=M1*g")},
    LabelRow{19, &SceneModel::lblPictM2g, "lblPictM2g", "W2", 3240, 2904, 252, 192, kBlue, Style::Auto, D, SLANTOR_TRANSLATE_NOOP("slantor::scene", "Weight of M2")},
    LabelRow{20, &SceneModel::lblPictN2, "lblPictN2", "N2", 3588, 1680, 228, 192, kBlue, Style::Auto, D, SLANTOR_TRANSLATE_NOOP("slantor::scene", "Force normal to M2")},
    LabelRow{27, &SceneModel::Label26, "Label26", "", 2208, 1488, 252, 252, kBlack, Style::Zone, D, SLANTOR_TRANSLATE_NOOP("slantor::scene", "The pulley and the cord are massless")},
    LabelRow{35, &SceneModel::Label3, "Label3", "\u03b2", 2388, 1800, 132, 228, kBlue, Style::Auto, S, kVariableAngle},
    LabelRow{36, &SceneModel::Label2, "Label2", "\u03b1", 2160, 1776, 144, 228, kRed, Style::Auto, S, kVariableAngle},
    LabelRow{50, &SceneModel::lblPictN1, "lblPictN1", "N1", 996, 1752, 228, 192, kRed, Style::Auto, D, SLANTOR_TRANSLATE_NOOP("slantor::scene", "Force normal to M1")},
    LabelRow{51, &SceneModel::lblPictM1g, "lblPictM1g", "W1", 1236, 2808, 252, 192, kRed, Style::Auto, D, SLANTOR_TRANSLATE_NOOP("slantor::scene", "Weight of M1")},
    LabelRow{52, &SceneModel::lblPictF1, "lblPictF1", "F1", 792, 2424, 204, 192, kRed, Style::Auto, D, SLANTOR_TRANSLATE_NOOP("slantor::scene", "Force F1=N1+W1")},
    LabelRow{53, &SceneModel::lblPictF2, "lblPictF2", "F2", 3732, 2352, 204, 192, kBlue, Style::Auto, D, SLANTOR_TRANSLATE_NOOP("slantor::scene", "Force F2=N2+W2")},
    LabelRow{54, &SceneModel::lblPictT2, "lblPictT2", "T", 2952, 1608, 132, 192, kBlue, Style::Auto, D, ""},
    LabelRow{55, &SceneModel::lblPictT1, "lblPictT1", "T", 1656, 1632, 132, 192, kRed, Style::Auto, D, ""},
};
// clang-format on

Alignment alignmentOf(Style style)
{
    switch (style) {
    case Style::Box:
        return Alignment::Right;
    case Style::Auto:
    case Style::Zone:
        break;
    }
    return Alignment::Centre;
}

} // namespace

// clang-format off
SceneModel::SceneModel()
{
    for (const LineRow& row : kLines) {
        this->*row.member = LineElement{row.name, unitsX(row.x1), unitsY(row.y1),
                                        unitsX(row.x2), unitsY(row.y2),
                                        row.width, row.colour, true, row.z};
    }
    Pulley = EllipseElement{"Pulley", unitsX(2136), unitsY(1416), unitsX(396), unitsY(372),
                            1, kBlack, true, kPulleyZ};
    for (const LabelRow& row : kLabels) {
        this->*row.member = LabelElement{row.name, unitsX(row.left), unitsY(row.top),
                                         unitsX(row.width), unitsY(row.height),
                                         std::string(row.caption), row.colour,
                                         alignmentOf(row.style), row.font,
                                         row.style == Style::Box, row.tooltip, true, row.z};
    }
}
// clang-format on

LineElement* SceneModel::findLine(std::string_view name)
{
    for (const LineRow& row : kLines) {
        if (row.name == name)
            return &(this->*row.member);
    }
    return nullptr;
}

const LineElement* SceneModel::findLine(std::string_view name) const
{
    return const_cast<SceneModel*>(this)->findLine(name);
}

LabelElement* SceneModel::findLabel(std::string_view name)
{
    for (const LabelRow& row : kLabels) {
        if (row.name == name)
            return &(this->*row.member);
    }
    return nullptr;
}

const LabelElement* SceneModel::findLabel(std::string_view name) const
{
    return const_cast<SceneModel*>(this)->findLabel(name);
}

std::vector<ElementRef> SceneModel::paintingOrder() const
{
    // The stacking order is fixed: it is sorted once, as members, and only
    // resolved against this model on each call.
    using Member = std::variant<LineElement SceneModel::*, EllipseElement SceneModel::*, LabelElement SceneModel::*>;
    static const std::vector<Member> bottomFirst = [] {
        std::vector<std::pair<int, Member>> ranked;
        for (const LineRow& row : kLines)
            ranked.emplace_back(row.z, row.member);
        ranked.emplace_back(kPulleyZ, &SceneModel::Pulley);
        for (const LabelRow& row : kLabels)
            ranked.emplace_back(row.z, row.member);
        // z counts from the top; paint from the bottom up.
        // (std::sort: the C++ library of the web build's compiler has no std::ranges::sort.)
        std::sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
        std::vector<Member> members;
        for (const auto& entry : ranked)
            members.push_back(entry.second);
        return members;
    }();

    std::vector<ElementRef> order;
    order.reserve(bottomFirst.size());
    for (const Member& member : bottomFirst)
        std::visit([&](auto pointer) { order.push_back(&(this->*pointer)); }, member);
    return order;
}

} // namespace slantor::scene
