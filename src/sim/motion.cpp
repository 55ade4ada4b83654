// Start and the motion: both blocks slide along their planes, the step growing
// with the square of the tick count, until block 1 has gone 50 drawing units.
#include "sim/simulation.h"

#include "sim/physics.h"
#include "scene/scene_model.h"

#include <cmath>

namespace slantor::sim {

/// The motion stops once block 1's centre is this far from where it started [drawing units].
inline constexpr double kStopDistance = 50.0;

void Simulation::cmdStart_Click()
{
    s_.accel = acceleration(s_.F1, s_.F2, s_.M1, s_.M2);
    controls_.setCaption(Caption::lblAccel, format_.fixed2(s_.accel));
    if (isNegligible(s_.accel))
        return;

    s_.tick = 0;
    s_.xM1Start = s_.xM1;
    s_.yM1Start = s_.yM1;
    controls_.setTimerEnabled(true);
    controls_.setTimerInterval(kTickPeriodMs);
    controls_.setEnabled(Lockable::fmrM1, false);
    controls_.setEnabled(Lockable::fmrM2, false);
    controls_.setEnabled(Lockable::cmdStart, false);
    controls_.setCaption(Caption::lblStatus, kMovingText);
}

void Simulation::tmrDeltT_Timer()
{
    // The acceleration in m/s^2 serves as drawing units per tick squared, and
    // the step is added to where the block stands: after n ticks a block has
    // gone ½·accel·(0² + 1² + … + (n − 1)²).
    const double ticksSquared = std::pow(double{s_.tick}, 2);
    const double halfAccel = 0.5f * s_.accel;
    auto alongX = [&](float angle) { return (halfAccel * std::sin(double{angle})) * ticksSquared; };
    auto alongY = [&](float angle) { return (halfAccel * std::cos(double{angle})) * ticksSquared; };
    auto move = [](float& coordinate, double step) {
        coordinate = static_cast<float>(coordinate + step);
    };

    // Block 1 goes up plane 1 when accel is positive.
    scene::LineElement& block1 = scene_.lnM1;
    move(block1.x1, alongX(s_.alpha));
    move(block1.y1, -alongY(s_.alpha));
    move(block1.x2, alongX(s_.alpha));
    move(block1.y2, -alongY(s_.alpha));
    s_.xM1 = (block1.x1 + block1.x2) / 2;
    s_.yM1 = (block1.y1 + block1.y2) / 2;

    // Only block 1 is measured, after its full step; this tick still completes.
    if (distance(s_.xM1, s_.yM1, s_.xM1Start, s_.yM1Start) >= kStopDistance)
        controls_.setTimerEnabled(false);

    drawForcesM1();
    scene_.Line8.x2 = s_.xM1;
    scene_.Line8.y2 = s_.yM1;

    // Block 2 goes down plane 2 by the same length; beta is negated.
    scene::LineElement& block2 = scene_.lnM2;
    move(block2.x1, -alongX(s_.beta));
    move(block2.y1, alongY(s_.beta));
    move(block2.x2, -alongX(s_.beta));
    move(block2.y2, alongY(s_.beta));
    s_.xM2 = (block2.x1 + block2.x2) / 2;
    s_.yM2 = (block2.y1 + block2.y2) / 2;
    drawForcesM2();
    scene_.Line9.x2 = s_.xM2;
    scene_.Line9.y2 = s_.yM2;

    s_.tick = s_.tick + 1;
}

} // namespace slantor::sim
