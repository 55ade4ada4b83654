// What the simulation shows, as it shows it: the numbers of each block's side,
// the acceleration, the phase of the motion and which drawings are on. The
// simulation keeps it up to date as its handlers write the boxes and the
// scene; the screen-reader words read it rather than work anything out again.
#pragma once

#include "sim/number_format.h"
#include "sim/window_controls.h"

#include <array>
#include <cstdint>

namespace slantor::scene {
struct LabelElement;
struct SceneModel;
} // namespace slantor::scene

namespace slantor::sim {

/// Where the blocks are in a run.
enum class Phase : std::uint8_t {
    AtRest, ///< at start-up, after Reset, and after a Start too weak to move them
    Moving, ///< the motion timer is ticking
    Ended,  ///< the motion has ended and the inputs wait for Reset
};

/// One block's side, each number as its box or slider shows it.
struct SideReadout {
    ShownNumber mass;         ///< [kg], as the mass slider and box show it
    ShownNumber angleDegrees; ///< the plane from the vertical [degrees], as its slider shows it
    ShownNumber weight;       ///< W [N], in the picture
    ShownNumber normal;       ///< N [N], in the side's frame, never negative
    ShownNumber along;        ///< F, the weight's component down the plane [N], in the picture
    ShownNumber tension;      ///< T [N], in the side's frame, as last drawn for this side

    friend bool operator==(const SideReadout&, const SideReadout&) = default;
};

struct Readout {
    std::array<SideReadout, 2> sides; ///< block 1 (plane 1, left), block 2 (plane 2, right)
    /// [m/s^2] as its box shows it: as the last Start worked it out, with a
    /// minus sign when block 1 moves down its plane; empty after Reset.
    ShownNumber acceleration;
    /// The last Start's acceleration carries block 1 up its plane: it is
    /// positive, even where it shows as "0.00".
    bool block1Rises = false;
    Phase phase = Phase::AtRest;
    bool forcesShown = false; ///< the eight force arrows are drawn
    bool labelsShown = false; ///< the force names at their tips are drawn

    friend bool operator==(const Readout&, const Readout&) = default;
};

// Which number of a readout each control shows, as the simulation binds each
// block's side to its controls (kSideControls, block_side.h).

/// The number the box `caption` shows in `readout`; null for the status line.
const ShownNumber* shownIn(const Readout& readout, Caption caption);
/// The number the picture's box `box` shows in `readout`; null for a box that shows none.
const ShownNumber* shownIn(const Readout& readout, scene::LabelElement scene::SceneModel::*box);
/// The number `slider` is set to in `readout`, as its box shows it.
const ShownNumber& shownOn(const Readout& readout, Slider slider);
/// Whether what `box` shows is drawn in `readout`: the force arrows, or their names.
bool drawnBy(const Readout& readout, CheckBox box);

} // namespace slantor::sim
