// SPDX-FileCopyrightText: The Slantor developers
//
// SPDX-License-Identifier: MIT

#include "sim/block_side.h"

#include "scene/scene_model.h"

namespace slantor::sim {

void BlockSide::joinCord()
{
    cord.x2 = xCentre;
    cord.y2 = yCentre;
}

} // namespace slantor::sim
