// SPDX-FileCopyrightText: The Slantor developers
//
// SPDX-License-Identifier: MIT

#include "scene/arrow.h"

#include "scene/scene_model.h"

namespace slantor::scene {

void Arrow::Draw(std::int16_t x1, std::int16_t y1, std::int16_t x2, std::int16_t y2)
{
    mainLine->x1 = x1;
    mainLine->y1 = y1;
    mainLine->x2 = x2;
    mainLine->y2 = y2;

    // The base of the head lies 80 % of the way from the tail to the tip. The
    // differences of whole coordinates are exact; the rest is double.
    const int dx = x2 - x1;
    const int dy = y2 - y1;
    const double xb = dx * 0.8 + x1;
    double yb;
    if (x1 == x2)
        yb = dy * 0.8 + y1;
    else
        yb = ((xb - x1) * dy) / dx + y1; // along the shaft's line through the tail

    // The barbs end half the head's length to either side of its base, at right
    // angles to the shaft.
    const double headX = x2 - xb;
    const double headY = y2 - yb;

    aux1Line->x1 = x2;
    aux1Line->y1 = y2;
    aux1Line->x2 = static_cast<float>(xb + 0.5 * headY);
    aux1Line->y2 = static_cast<float>(yb - 0.5 * headX);

    aux2Line->x1 = x2;
    aux2Line->y1 = y2;
    aux2Line->x2 = static_cast<float>(-0.5 * headY + xb);
    aux2Line->y2 = static_cast<float>(yb + 0.5 * headX);
}

void Arrow::setLine(LineElement& shaft, LineElement& firstBarb, LineElement& secondBarb)
{
    mainLine = &shaft;
    aux1Line = &firstBarb;
    aux2Line = &secondBarb;
}

} // namespace slantor::scene
