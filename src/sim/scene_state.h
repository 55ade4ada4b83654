// SPDX-FileCopyrightText: The Slantor developers
//
// SPDX-License-Identifier: MIT

// Every variable of the simulation, in the precision that decides what the user
// sees: coordinates, block centres and angles in single precision, forces,
// lengths and the acceleration in double, the masses as 16-bit integers.
#pragma once

#include "scene/arrow.h"

#include <cstdint>
#include <memory>

namespace slantor::sim {

/// The end points of a block's line, in the order they are read and stored.
struct BlockEnds {
    float X1 = 0.0f;
    float X2 = 0.0f;
    float Y1 = 0.0f;
    float Y2 = 0.0f;
};

/// All start at zero, the arrows empty, until the load sequence fills them.
/// Lengths and coordinates are in drawing units.
struct SceneState {
    double lenPlane1 = 0.0; ///< apex to the far end of plane 1 [drawing units]
    double lenPlane2 = 0.0; ///< apex to the far end of plane 2 [drawing units]
    float xApex = 0.0f;     ///< the apex, common first point of the planes [drawing units]
    float yApex = 0.0f;
    double g = 0.0;       ///< gravitational acceleration [m/s^2]
    float pi = 0.0f;      ///< 4·atan(1) in single precision, for degree-to-radian conversions
    double distM1a = 0.0; ///< apex to end 1 of block 1, measured before each turn of plane 1
    double distM1b = 0.0; ///< apex to end 2 of block 1
    double distM2a = 0.0; ///< apex to end 1 of block 2
    float distM2b = 0.0f; ///< apex to end 2 of block 2 (single precision)
    BlockEnds homeM1;     ///< block 1's end points in the design layout
    BlockEnds homeM2;     ///< block 2's end points in the design layout
    std::int16_t M1 = 0;  ///< mass of block 1 [kg]
    std::int16_t M2 = 0;  ///< mass of block 2 [kg]
    float xM1 = 0.0f;     ///< block 1's centre [drawing units]
    float yM1 = 0.0f;
    float xM2 = 0.0f; ///< block 2's centre [drawing units]
    float yM2 = 0.0f;
    float xM1Start = 0.0f; ///< block 1's centre when the motion started
    float yM1Start = 0.0f;
    float alpha = 0.0f; ///< plane 1 from the downward vertical, to the left [radians]
    float beta = 0.0f;  ///< plane 2 from the downward vertical, held negated [radians]
    double F1 = 0.0;    ///< block 1's weight along plane 1 [N]
    double F2 = 0.0;    ///< block 2's weight along plane 2 [N]
    double T = 0.0;     ///< tension of the cord [N]
    double accel = 0.0; ///< acceleration of the system, positive when block 2 slides down [m/s^2]
    float tick = 0.0f;  ///< motion ticks since Start
    std::unique_ptr<scene::Arrow> arrowF1;
    std::unique_ptr<scene::Arrow> arrowT1;
    std::unique_ptr<scene::Arrow> arrowN1;
    std::unique_ptr<scene::Arrow> arrowW1;
    std::unique_ptr<scene::Arrow> arrowF2;
    std::unique_ptr<scene::Arrow> arrowT2;
    std::unique_ptr<scene::Arrow> arrowN2;
    std::unique_ptr<scene::Arrow> arrowW2;
};

} // namespace slantor::sim
