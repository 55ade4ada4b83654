// Turning a plane about the apex when its angle changes, carrying its block and
// laying its cord again from the pulley.
#include "sim/simulation.h"

#include "sim/physics.h"
#include "scene/scene_model.h"

#include <cmath>

namespace slantor::sim {

using scene::LineElement;

/// Angular offsets of a block's end 1 and end 2 from its plane's direction,
/// seen from the apex [radians]. They lift the block's axis about 15 units off
/// the plane, half the block's width on screen, so the block rests on it.
inline constexpr double kEnd1Offset = 0.2;
inline constexpr double kEnd2Offset = 0.15;

struct Simulation::PlaneSide {
    Slider slider;
    Caption valueBox;
    /// Plane 2 lies right of the vertical: its angle is held negated, the block
    /// offsets are subtracted and the cord leaves the pulley on the other side.
    bool rightHandSide;
    float& angle;
    double lenPlane;
    LineElement& plane;
    LineElement& block;
    LineElement& cord;
    float& xCentre;
    float& yCentre;
};

namespace {

struct Point {
    float x;
    float y;
};

/// The point at `angle` from the downward vertical and `distance` from the apex.
Point fromApex(float xApex, float yApex, double angle, double distance)
{
    return {static_cast<float>(xApex - std::sin(angle) * distance),
            static_cast<float>(yApex + std::cos(angle) * distance)};
}

} // namespace

void Simulation::hscAlpha_Change()
{
    turnPlane({Slider::hscAlpha, Caption::lblAlpha, false, s_.alpha, s_.lenPlane1,
               scene_.Line1, scene_.lnM1, scene_.Line8, s_.xM1, s_.yM1});
    drawForcesM1();
    drawForcesM2();
}

void Simulation::hscBeta_Change()
{
    turnPlane({Slider::hscBeta, Caption::lblBeta, true, s_.beta, s_.lenPlane2,
               scene_.Line2, scene_.lnM2, scene_.Line9, s_.xM2, s_.yM2});
    drawForcesM2();
    drawForcesM1();
}

void Simulation::turnPlane(const PlaneSide& side)
{
    side.angle = angleFromSlider(side.slider, side.valueBox, side.rightHandSide);
    const double angle = side.angle;

    const Point farEnd = fromApex(s_.xApex, s_.yApex, angle, side.lenPlane);
    side.plane.x2 = farEnd.x;
    side.plane.y2 = farEnd.y;

    // The block keeps the distances of its two ends from the apex, measured
    // where it stands now.
    double distA = distance(s_.xApex, s_.yApex, side.block.x1, side.block.y1);
    double distB = distance(s_.xApex, s_.yApex, side.block.x2, side.block.y2);
    if (side.rightHandSide) {
        s_.distM2a = distA;
        s_.distM2b = static_cast<float>(distB);
        distB = s_.distM2b;
    } else {
        s_.distM1a = distA;
        s_.distM1b = distB;
    }
    const double offsetSign = side.rightHandSide ? -1.0 : 1.0;
    const Point end1 = fromApex(s_.xApex, s_.yApex, angle + offsetSign * kEnd1Offset, distA);
    side.block.x1 = end1.x;
    side.block.y1 = end1.y;
    const Point end2 = fromApex(s_.xApex, s_.yApex, angle + offsetSign * kEnd2Offset, distB);
    side.block.x2 = end2.x;
    side.block.y2 = end2.y;

    side.xCentre = (side.block.x2 + side.block.x1) / 2;
    side.yCentre = (side.block.y2 + side.block.y1) / 2;
    side.cord.x2 = side.xCentre;
    side.cord.y2 = side.yCentre;

    // The cord leaves the pulley's rim where a line parallel to the plane
    // touches it on the block's side. The width serves as the diameter on both axes.
    const scene::EllipseElement& pulley = scene_.Pulley;
    const double r = double{pulley.width} / 2;
    const double cx = pulley.left + r;
    const double cy = pulley.top + r;
    const double rimSign = side.rightHandSide ? 1.0 : -1.0;
    side.cord.x1 = static_cast<float>(cx + rimSign * std::cos(angle) * r);
    side.cord.y1 = static_cast<float>(cy + rimSign * std::sin(angle) * r);
}

} // namespace slantor::sim
