// What Qt's accessibility layer, and through it a screen reader, finds in the
// window: the sliders with their values in words, the value boxes named with
// their numbers and units, and the drawing area as one picture described in
// words, with the numbers it shows as its children.
#pragma once

#include "scene/scene_model.h"
#include "i18n/translatable.h"

#include <array>
#include <string>

namespace slantor::a11y {

/// Makes Qt create this program's accessible interfaces for its sliders, value
/// boxes and drawing area. Call once before the first of them is created; later
/// calls do nothing.
void installAccessibleInterfaces();

/// The screen-reader words in the listener's language: the plain-C++ words'
/// Translate, through QCoreApplication::translate and the catalogue the
/// start-up installed; English where none is.
std::string translated(const char* context, const char* text, int n);

/// A number the picture shows in a box of its own, and what it is.
struct PictureValue {
    scene::LabelElement scene::SceneModel::*label;
    const char* what; ///< marked for translation under kContext
};

/// The picture's value boxes, in reading order: the accessible children of the
/// drawing area, by index.
inline constexpr std::array<PictureValue, 4> kPictureValues{{
    {&scene::SceneModel::lblF1, SLANTOR_TRANSLATE_NOOP("slantor::a11y", "Force F1 along plane 1")},
    {&scene::SceneModel::lblF2, SLANTOR_TRANSLATE_NOOP("slantor::a11y", "Force F2 along plane 2")},
    {&scene::SceneModel::lblW1, SLANTOR_TRANSLATE_NOOP("slantor::a11y", "Weight W1 of M1")},
    {&scene::SceneModel::lblW2, SLANTOR_TRANSLATE_NOOP("slantor::a11y", "Weight W2 of M2")},
}};

} // namespace slantor::a11y
