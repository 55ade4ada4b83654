// SPDX-FileCopyrightText: The Slantor developers
//
// SPDX-License-Identifier: MIT

// An arrow made of three line elements: a shaft and the two barbs of its head.
#pragma once

#include <cstdint>

namespace slantor::scene {

struct LineElement;

/// Places a shaft and a head one fifth of the shaft long on three line
/// elements that it does not own. A new arrow is unbound.
class Arrow {
public:
    /// Puts the shaft from the tail (x1, y1) to the tip (x2, y2) [drawing units]
    /// and both barbs of the head at the tip, each making 26.57 degrees (the arc
    /// tangent of 0.5) with the shaft. The arrow must be bound.
    void Draw(std::int16_t x1, std::int16_t y1, std::int16_t x2, std::int16_t y2);

    /// Binds the arrow to its shaft and its first and second barb, replacing any
    /// earlier binding. Changes no element.
    void setLine(LineElement& shaft, LineElement& firstBarb, LineElement& secondBarb);

    LineElement* mainLine = nullptr; ///< the shaft
    LineElement* aux1Line = nullptr; ///< the first barb, left of the direction of travel on screen
    LineElement* aux2Line = nullptr; ///< the second barb
};

} // namespace slantor::scene
