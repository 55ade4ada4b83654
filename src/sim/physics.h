// SPDX-FileCopyrightText: The Slantor developers
//
// SPDX-License-Identifier: MIT

// The formulas of the two-block system, in the order of operations that decides
// the last digit shown.
#pragma once

#include <cstdint>

namespace slantor::sim {

/// Acceleration of gravity, the same on both planes [m/s^2].
inline constexpr double kGravity = 9.81;

/// Below or at this magnitude Start leaves the scene at rest [m/s^2].
inline constexpr double kAccelerationThreshold = 0.0001;

/// Tension of the cord [N] for masses [kg] on planes at angles from the vertical
/// [radians]: (M1·M2)·g·(cos alpha + cos beta) / (M1 + M2). With both masses zero
/// nothing pulls on the cord, so the tension is 0 rather than 0/0.
double tension(std::int16_t M1, std::int16_t M2, double g, float alpha, float beta);

/// Acceleration of the system [m/s^2]: (F2 − F1) / (M1 + M2), positive when block 2
/// slides down its plane. With both masses zero there is nothing to accelerate: 0.
double acceleration(double F1, double F2, std::int16_t M1, std::int16_t M2);

/// True when an acceleration is too small to show a motion.
bool isNegligible(double accel);

/// Straight-line distance between two points [drawing units], in double.
double distance(float xFrom, float yFrom, float xTo, float yTo);

/// Rounds a coordinate [drawing units] to the nearest 16-bit integer, halves to
/// even (122.5 gives 122, 123.5 gives 124). A value outside the 16-bit range is
/// clamped to it and NaN gives 0, so the conversion is always defined.
std::int16_t toInt16(double value);

} // namespace slantor::sim
