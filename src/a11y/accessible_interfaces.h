// What Qt's accessibility layer, and through it a screen reader, finds in the
// window: the sliders with their values in words, the value boxes named with
// their numbers and units, and the drawing area as one picture described in
// words, with the numbers it shows as its children.
#pragma once

#include "scene/scene_model.h"

#include <array>

namespace slantor::a11y {

/// Makes Qt create this program's accessible interfaces for its sliders, value
/// boxes and drawing area. Call once before the first of them is created; later
/// calls do nothing.
void installAccessibleInterfaces();

/// A number the picture shows in a box of its own, and what it is.
struct PictureValue {
    scene::LabelElement scene::SceneModel::*label;
    const char* what;
};

/// The picture's value boxes, in reading order: the accessible children of the
/// drawing area, by index.
inline constexpr std::array<PictureValue, 4> kPictureValues{{
    {&scene::SceneModel::lblF1, "Force F1 along plane 1"},
    {&scene::SceneModel::lblF2, "Force F2 along plane 2"},
    {&scene::SceneModel::lblW1, "Weight W1 of M1"},
    {&scene::SceneModel::lblW2, "Weight W2 of M2"},
}};

} // namespace slantor::a11y
