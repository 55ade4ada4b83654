// Start and the motion: both blocks slide along their planes, the step growing
// with the square of the tick count, until block 1 has gone 50 drawing units.
#include "sim/simulation.h"

#include "scene/scene_model.h"
#include "sim/physics.h"

#include <cmath>

namespace slantor::sim {

/// The motion stops once block 1's centre is this far from where it started [drawing units].
inline constexpr double kStopDistance = 50.0;

void Simulation::cmdStart_Click()
{
    s_.accel = acceleration(s_.F1, s_.F2, s_.M1, s_.M2);
    show(Caption::lblAccel, readout_.acceleration, format_.fixed2(s_.accel));
    readout_.block1Rises = s_.accel > 0.0;
    if (isNegligible(s_.accel))
        return;

    s_.tick = 0;
    s_.xM1Start = s_.xM1;
    s_.yM1Start = s_.yM1;
    controls_.setTimerEnabled(true);
    controls_.setTimerInterval(kTickPeriodMs);
    lockInputs(true);
    controls_.setCaption(Caption::lblStatus, kMovingText);
    readout_.phase = Phase::Moving;
}

void Simulation::tmrDeltT_Timer()
{
    // The acceleration in m/s^2 serves as drawing units per tick squared, and
    // the step is added to where the block stands: after n ticks a block has
    // gone ½·accel·(0² + 1² + … + (n − 1)²).
    const double ticksSquared = std::pow(double{s_.tick}, 2);
    const double halfAccel = 0.5f * s_.accel;
    auto move = [](float& coordinate, double step) { coordinate = static_cast<float>(coordinate + step); };
    // Up a plane, towards the apex, runs along (sin, −cos) of its angle on
    // either side. A positive acceleration carries block 1 up plane 1 and
    // block 2 down plane 2, by the same length.
    auto slide = [&](BlockSide& side) {
        const double upPlaneSign = side.rightHandSide ? -1.0 : 1.0;
        const double stepX = upPlaneSign * ((halfAccel * std::sin(double{side.angle})) * ticksSquared);
        const double stepY = -(upPlaneSign * ((halfAccel * std::cos(double{side.angle})) * ticksSquared));
        move(side.block.x1, stepX);
        move(side.block.y1, stepY);
        move(side.block.x2, stepX);
        move(side.block.y2, stepY);
        side.xCentre = (side.block.x1 + side.block.x2) / 2;
        side.yCentre = (side.block.y1 + side.block.y2) / 2;
    };

    slide(side1_);
    // Only block 1 is measured, after its full step; this tick still completes.
    if (distance(s_.xM1, s_.yM1, s_.xM1Start, s_.yM1Start) >= kStopDistance) {
        controls_.setTimerEnabled(false);
        readout_.phase = Phase::Ended;
    }
    drawForces(side1_);
    side1_.joinCord();

    slide(side2_);
    drawForces(side2_);
    side2_.joinCord();

    s_.tick = s_.tick + 1;
}

} // namespace slantor::sim
