// What the simulation shows, as it shows it: the numbers of each block's side,
// the acceleration, the phase of the motion and which drawings are on. The
// simulation keeps it up to date as its handlers write the boxes and the
// scene; the screen-reader words read it rather than work anything out again.
#pragma once

#include <array>
#include <cstdint>

namespace slantor::sim {

/// Where the blocks are in a run.
enum class Phase : std::uint8_t {
    AtRest, ///< at start-up, after Reset, and after a Start too weak to move them
    Moving, ///< the motion timer is ticking
    Ended,  ///< the motion has ended and the inputs wait for Reset
};

/// One block's side, each number as its box or slider shows it.
struct SideReadout {
    int mass = 0;         ///< [kg], as the mass slider and box show it
    int angleDegrees = 0; ///< the plane from the vertical [degrees], as its slider shows it
    double weight = 0.0;  ///< W [N], in the picture
    double normal = 0.0;  ///< N [N], in the side's frame, never negative
    double along = 0.0;   ///< F, the weight's component down the plane [N], in the picture
    double tension = 0.0; ///< T [N], in the side's frame, as last drawn for this side

    friend bool operator==(const SideReadout&, const SideReadout&) = default;
};

struct Readout {
    std::array<SideReadout, 2> sides; ///< block 1 (plane 1, left), block 2 (plane 2, right)
    /// [m/s^2] as worked out by the last Start, positive when block 1 moves up
    /// its plane; kept through Reset, which only empties its box.
    double acceleration = 0.0;
    Phase phase = Phase::AtRest;
    bool forcesShown = false; ///< the eight force arrows are drawn
    bool labelsShown = false; ///< the force names at their tips are drawn

    friend bool operator==(const Readout&, const Readout&) = default;
};

} // namespace slantor::sim
