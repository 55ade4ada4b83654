// SPDX-FileCopyrightText: The Slantor developers
//
// SPDX-License-Identifier: MIT

// Turning a plane about the apex when its angle changes, carrying its block and
// laying its cord again from the pulley.
#include "sim/simulation.h"

#include "scene/scene_model.h"
#include "sim/physics.h"

#include <cmath>

namespace slantor::sim {

/// Angular offsets of a block's end 1 and end 2 from its plane's direction,
/// seen from the apex [radians]. They lift the block's axis about 15 units off
/// the plane, half the block's width on screen, so the block rests on it.
inline constexpr double kEnd1Offset = 0.2;
inline constexpr double kEnd2Offset = 0.15;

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
    changeAngle(side1_, side2_);
}

void Simulation::hscBeta_Change()
{
    changeAngle(side2_, side1_);
}

void Simulation::changeAngle(BlockSide& own, BlockSide& other)
{
    turnPlane(own);
    drawForces(own);
    drawForces(other);
}

void Simulation::turnPlane(BlockSide& side)
{
    side.angle = angleFromSlider(side);
    const double angle = side.angle;

    const Point farEnd = fromApex(s_.xApex, s_.yApex, angle, side.lenPlane);
    side.plane.x2 = farEnd.x;
    side.plane.y2 = farEnd.y;

    // The block keeps the distances of its two ends from the apex, measured
    // where it stands now and placed as the scene state holds them (block 2's
    // end 2 rounded to single precision).
    const double distA = side.endOneDistance.keep(distance(s_.xApex, s_.yApex, side.block.x1, side.block.y1));
    const double distB = side.endTwoDistance.keep(distance(s_.xApex, s_.yApex, side.block.x2, side.block.y2));
    const double offsetSign = side.rightHandSide ? -1.0 : 1.0;
    const Point end1 = fromApex(s_.xApex, s_.yApex, angle + offsetSign * kEnd1Offset, distA);
    side.block.x1 = end1.x;
    side.block.y1 = end1.y;
    const Point end2 = fromApex(s_.xApex, s_.yApex, angle + offsetSign * kEnd2Offset, distB);
    side.block.x2 = end2.x;
    side.block.y2 = end2.y;

    side.xCentre = (side.block.x2 + side.block.x1) / 2;
    side.yCentre = (side.block.y2 + side.block.y1) / 2;
    side.joinCord();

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
