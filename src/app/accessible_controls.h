// What Qt's accessibility layer, and through it a screen reader, finds in the
// window: the sliders with their values in words, the value boxes named with
// their numbers and units, the status line with the notices inside it, the
// frames without their decorations, and the drawing area as one picture
// described in words, with the numbers it shows as its children.
#pragma once

#include "a11y/control_words.h"
#include "scene/scene_model.h"

#include <array>

namespace slantor::app {

/// Makes Qt create the window's own accessible interfaces. The program's
/// start-up and the test fixtures call it once, before the window is built:
/// Qt keeps the first interface it makes for each control. Later calls do nothing.
void installAccessibleInterfaces();

/// A number the picture shows in a box of its own, and its row of control words.
struct PictureValue {
    scene::LabelElement scene::SceneModel::*label;
    const a11y::ControlWords* words;
};

/// The picture's value boxes, in reading order: the accessible children of the
/// drawing area, by index.
inline constexpr std::array kPictureValues{
    PictureValue{&scene::SceneModel::lblF1, &a11y::controlWords("lblF1")},
    PictureValue{&scene::SceneModel::lblF2, &a11y::controlWords("lblF2")},
    PictureValue{&scene::SceneModel::lblW1, &a11y::controlWords("lblW1")},
    PictureValue{&scene::SceneModel::lblW2, &a11y::controlWords("lblW2")},
};

} // namespace slantor::app
