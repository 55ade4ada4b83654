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
    for (std::size_t side = 0; side < kSideControls.size(); ++side) {
        if (slider == kSideControls[side].massSlider)
            return readout.sides[side].mass;
        if (slider == kSideControls[side].angleSlider)
            return readout.sides[side].angleDegrees;
    }
    return readout.sides[1].angleDegrees; // unreachable: each slider sets a number of its side
}

bool drawnBy(const Readout& readout, CheckBox box)
{
    return box == CheckBox::chkForces ? readout.forcesShown : readout.labelsShown;
}

} // namespace slantor::sim
