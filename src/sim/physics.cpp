// SPDX-FileCopyrightText: The Slantor developers
//
// SPDX-License-Identifier: MIT

#include "sim/physics.h"

#include <cmath>
#include <limits>

namespace slantor::sim {

// Stateless formulas that turn masses, angles and forces into tension, acceleration and rounded
// coordinates, handling zero mass and out-of-range input before dividing or converting.
double tension(std::int16_t M1, std::int16_t M2, double g, float alpha, float beta)
{
    const int massSum = M1 + M2;
    if (massSum == 0)
        return 0.0;
    // Cosine is even, so a negated beta gives the same tension; the mass product is formed in int,
    // where 16-bit factors cannot overflow.
    return static_cast<double>(M1 * M2) * g * (std::cos(double{alpha}) + std::cos(double{beta})) / massSum;
}

double acceleration(double F1, double F2, std::int16_t M1, std::int16_t M2)
{
    const int massSum = M1 + M2;
    if (massSum == 0)
        return 0.0;
    return (F2 - F1) / massSum;
}

bool isNegligible(double accel)
{
    return std::abs(accel) <= kAccelerationThreshold;
}

double distance(float xFrom, float yFrom, float xTo, float yTo)
{
    const double dx = double{xFrom} - xTo;
    const double dy = double{yFrom} - yTo;
    return std::sqrt(dx * dx + dy * dy);
}

std::int16_t toInt16(double value)
{
    // NaN fails both range comparisons below and would reach the cast, which is undefined for it.
    if (std::isnan(value))
        return 0;
    constexpr double lowest = std::numeric_limits<std::int16_t>::min();
    constexpr double highest = std::numeric_limits<std::int16_t>::max();
    if (value <= lowest)
        return std::numeric_limits<std::int16_t>::min();
    if (value >= highest)
        return std::numeric_limits<std::int16_t>::max();
    double rounded = std::round(value); // halves away from zero
    // Only exact ties come here: 122.5 halves to 61.25, rounds to 61 and doubles to 122.
    if (std::abs(value - std::trunc(value)) == 0.5)
        rounded = 2.0 * std::round(value / 2.0); // halves to the even neighbour
    return static_cast<std::int16_t>(rounded);
}

} // namespace slantor::sim
