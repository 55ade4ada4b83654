// The look-ups from a control to the number it shows in a readout, through
// the one binding of each block's side to its controls.
#include "sim/readout.h"

#include "sim/block_side.h"

namespace slantor::sim {

const ShownNumber* shownIn(const Readout& readout, Caption caption)
{
    if (caption == Caption::lblAccel)
        return &readout.acceleration;
    for (std::size_t side = 0; side < kSideControls.size(); ++side) {
        const SideControls& controls = kSideControls[side];
        const SideReadout& shown = readout.sides[side];
        if (caption == controls.massBox)
            return &shown.mass;
        if (caption == controls.angleBox)
            return &shown.angleDegrees;
        if (caption == controls.normalBox)
            return &shown.normal;
        if (caption == controls.tensionBox)
            return &shown.tension;
    }
    return nullptr;
}

const ShownNumber* shownIn(const Readout& readout, scene::LabelElement scene::SceneModel::*box)
{
    for (std::size_t side = 0; side < kSideControls.size(); ++side) {
        if (box == kSideControls[side].weightBox)
            return &readout.sides[side].weight;
        if (box == kSideControls[side].alongBox)
            return &readout.sides[side].along;
    }
    return nullptr;
}

const ShownNumber& shownOn(const Readout& readout, Slider slider)
{
    std::size_t side = 0;
    while (side + 1 < kSideControls.size() && slider != kSideControls[side].massSlider &&
           slider != kSideControls[side].angleSlider)
        ++side;
    return slider == kSideControls[side].massSlider ? readout.sides[side].mass : readout.sides[side].angleDegrees;
}

bool drawnBy(const Readout& readout, CheckBox box)
{
    return box == CheckBox::chkForces ? readout.forcesShown : readout.labelsShown;
}

} // namespace slantor::sim
