// SPDX-FileCopyrightText: The Slantor developers
//
// SPDX-License-Identifier: MIT

// The elements of the drawing area: lines, the pulley and the labels, each
// known by its name and held in drawing units (350 across, 318 down, origin at
// the top left, y growing downwards) in single precision.
//
// This is plain C++ with no Qt: the simulation reads and writes the elements
// directly, and the picture widget only paints them.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace slantor::scene {

/// A colour as red, green and blue, 0 to 255 each.
struct Rgb {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    friend constexpr bool operator==(Rgb, Rgb) = default;
};

inline constexpr Rgb kBlack{0, 0, 0};
/// Everything of block 1: the block, its captions, units and name labels.
inline constexpr Rgb kRed{192, 0, 0};
/// Everything of block 2.
inline constexpr Rgb kBlue{0, 0, 192};
/// The two planes.
inline constexpr Rgb kGrey{128, 128, 128};

/// The catalogue context of the labels' tooltips, under which the picture
/// translates them when it shows them.
inline constexpr const char* kTooltipContext = "slantor::scene";

/// Width of the drawing area [drawing units].
inline constexpr float kDrawingWidth = 350.0f;
/// Height of the drawing area [drawing units].
inline constexpr float kDrawingHeight = 318.0f;

/// A straight line from (x1, y1) to (x2, y2) [drawing units].
struct LineElement {
    std::string_view name;
    float x1 = 0.0f;
    float y1 = 0.0f;
    float x2 = 0.0f;
    float y2 = 0.0f;
    int width = 1; ///< pen width [pixels]
    Rgb colour = kBlack;
    bool visible = true;
    int z = 0; ///< stacking order, 1 on top
};

/// The pulley: an ellipse with a solid fill in its bounding box [drawing units].
struct EllipseElement {
    std::string_view name;
    float left = 0.0f;
    float top = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
    int borderWidth = 1; ///< outline width [pixels]
    Rgb colour = kBlack; ///< outline and fill
    bool visible = true;
    int z = 0;
};

enum class Alignment { Left, Centre, Right };

/// Which font a label is drawn in.
enum class LabelFont {
    Default,    ///< the window's default font, regular
    SymbolBold, ///< the Greek angle symbols: 9 pt bold
};

/// A caption in a box [drawing units]. The background is always transparent.
struct LabelElement {
    std::string_view name;
    float left = 0.0f;
    float top = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
    std::string caption; ///< UTF-8
    Rgb colour = kBlack;
    Alignment alignment = Alignment::Centre;
    LabelFont font = LabelFont::Default;
    bool border = false;      ///< a fixed single border
    std::string_view tooltip; ///< English, empty: none; the picture shows it translated under kTooltipContext
    bool visible = true;
    int z = 0;
};

/// One element, for code that walks all of them (painting, hit tests).
using ElementRef = std::variant<const LineElement*, const EllipseElement*, const LabelElement*>;

/// Every element of the drawing area, by name. A new model holds the design
/// layout; the simulation moves, shows and hides the elements afterwards.
struct SceneModel {
    SceneModel();

    // Lines, topmost first.
    LineElement lnAux2T2, lnAux1T2, lnAux2T1, lnAux1T1, lnT2, lnT1;
    LineElement lnAux2F2, lnAux1F2, lnAux2N2, lnAux1N2, lnAux2M2g, lnAux1M2g;
    LineElement lnN1, lnAux2F1, lnAux1F1, lnAux2N1, lnAux1N1, lnAux2M1g, lnAux1M1g;
    LineElement lnM2g, lnM1g, lnF2, lnF1, lnN2;
    LineElement lnM2;  ///< block 2: a line 30 pixels wide whose midpoint is the block's centre
    LineElement lnM1;  ///< block 1
    LineElement Line9; ///< cord from the pulley (end 1) to block 2's centre (end 2)
    LineElement Line8; ///< cord from the pulley to block 1's centre
    LineElement Line3; ///< the vertical post under the apex
    EllipseElement Pulley;
    LineElement Line2; ///< plane 2, from the apex (end 1) down to the right
    LineElement Line1; ///< plane 1, from the apex (end 1) down to the left

    // Labels, topmost first.
    LabelElement Label36, Label35, lblF2, Label33, lblF1, Label31;
    LabelElement Label28, lblW2, Label30, Label29, lblW1, Label27;
    LabelElement lblPictM2g, lblPictN2;
    LabelElement Label26; ///< the hover zone over the pulley: no caption, a tooltip
    LabelElement Label3, Label2;
    LabelElement lblPictN1, lblPictM1g, lblPictF1, lblPictF2, lblPictT2, lblPictT1;

    /// The line called `name`, or nullptr.
    LineElement* findLine(std::string_view name);
    const LineElement* findLine(std::string_view name) const;
    /// The label called `name`, or nullptr.
    LabelElement* findLabel(std::string_view name);
    const LabelElement* findLabel(std::string_view name) const;

    /// Every element, bottom first: the order in which they are painted.
    std::vector<ElementRef> paintingOrder() const;
};

/// The eight force arrows, shafts and barbs: what Show Forces shows and hides.
inline constexpr std::array kForceArrowLines{
    &SceneModel::lnM1g,    &SceneModel::lnAux1M1g, &SceneModel::lnAux2M1g, &SceneModel::lnN1,
    &SceneModel::lnAux1N1, &SceneModel::lnAux2N1,  &SceneModel::lnF1,      &SceneModel::lnAux1F1,
    &SceneModel::lnAux2F1, &SceneModel::lnT1,      &SceneModel::lnAux1T1,  &SceneModel::lnAux2T1,
    &SceneModel::lnM2g,    &SceneModel::lnAux1M2g, &SceneModel::lnAux2M2g, &SceneModel::lnN2,
    &SceneModel::lnAux1N2, &SceneModel::lnAux2N2,  &SceneModel::lnF2,      &SceneModel::lnAux1F2,
    &SceneModel::lnAux2F2, &SceneModel::lnT2,      &SceneModel::lnAux1T2,  &SceneModel::lnAux2T2,
};

/// The arrows' name labels: what Show Labels shows and hides.
inline constexpr std::array kForceNameLabels{
    &SceneModel::lblPictM1g, &SceneModel::lblPictN1, &SceneModel::lblPictF1, &SceneModel::lblPictT1,
    &SceneModel::lblPictM2g, &SceneModel::lblPictN2, &SceneModel::lblPictF2, &SceneModel::lblPictT2,
};

} // namespace slantor::scene
