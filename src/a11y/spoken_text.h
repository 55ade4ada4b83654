// What a screen reader says for the window: numbers with their units in words,
// and the picture told as sentences. Plain C++, so the words can be checked
// without a window; every number comes through the window's NumberFormat.
#pragma once

#include "sim/number_format.h"

#include <optional>
#include <string>
#include <string_view>

namespace slantor::scene {
struct SceneModel;
}

namespace slantor::sim {
struct SceneState;
}

namespace slantor::a11y {

/// The unit a shown number is read with.
enum class Unit {
    None,                   ///< the text is read as it stands (the status line)
    Kilograms,
    Degrees,
    MetresPerSecondSquared,
    Newtons,
};

/// A number as the window shows it, followed by its unit in words: "34.68
/// newtons", "1 kilogram", "45 degrees". Only a plain "1" takes the singular.
/// An empty text stays empty; with Unit::None the text comes back unchanged.
std::string withUnit(std::string_view shownNumber, Unit unit);

/// The name a listener hears for a box that shows a number: what it is, then
/// its value with the unit ("Tension on M1: 34.68 newtons"), or only what it is
/// while the box is empty ("Acceleration").
std::string valueName(std::string_view what, std::string_view shownNumber, Unit unit);

/// How the blocks stand, as far as the picture's words go.
enum class Motion {
    AtRest,  ///< before Start, after Reset, or after a Start too weak to move them
    Moving,  ///< the motion timer is ticking
    Stopped, ///< the motion has ended and the inputs wait for Reset
};

/// The picture in sentences: which way the blocks move, each block's mass,
/// plane and four forces with their directions, and which arrows and names are
/// drawn. Forces that show as zero are given without a direction.
std::string describePicture(const sim::SceneState& state, const scene::SceneModel& scene, Motion motion,
                            const sim::NumberFormat& format);

/// describePicture with a memory: the motion redraws the diagrams every 40 ms
/// with unchanged forces, so the words are built again only when something
/// they mention has changed.
class PictureDescriber {
public:
    explicit PictureDescriber(sim::NumberFormat format) : format_(std::move(format)) {}

    /// The words for the picture as it stands now.
    const std::string& describe(const sim::SceneState& state, const scene::SceneModel& scene, Motion motion);

private:
    /// Everything describePicture reads.
    struct Inputs {
        int M1, M2;
        float alpha, beta;
        double g, F1, F2, T, accel;
        bool forcesShown, labelsShown;
        Motion motion;
        friend bool operator==(const Inputs&, const Inputs&) = default;
    };

    sim::NumberFormat format_;
    std::optional<Inputs> described_;
    std::string text_;
};

} // namespace slantor::a11y
