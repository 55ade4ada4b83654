// The mass sliders, the two check boxes and Reset.
#include "sim/simulation.h"

#include "scene/scene_model.h"

namespace slantor::sim {

namespace {

void putHome(scene::LineElement& block, const BlockEnds& home)
{
    block.x1 = home.X1;
    block.y1 = home.Y1;
    block.x2 = home.X2;
    block.y2 = home.Y2;
}

} // namespace

void Simulation::hscM1_Change()
{
    changeMass(side1_, side2_);
}

void Simulation::hscm2_Change()
{
    changeMass(side2_, side1_);
}

void Simulation::changeMass(BlockSide& own, BlockSide& other)
{
    readMass(own);
    drawForces(own);
    drawForces(other);
}

void Simulation::chkForces_Click()
{
    showForces();
}

void Simulation::chkLabels_Click()
{
    showLabels();
}

void Simulation::Reset_Click()
{
    // A motion must not go on from the home positions while every box claims
    // the start state.
    controls_.setTimerEnabled(false);
    readout_.phase = Phase::AtRest;

    // Each assignment that changes a slider runs its change handler right here.
    controls_.setSliderValue(Slider::hscAlpha, kStartAngleDegrees);
    controls_.setSliderValue(Slider::hscBeta, kStartAngleDegrees);
    controls_.setSliderValue(Slider::hscM1, kStartMassKg);
    controls_.setSliderValue(Slider::hscM2, kStartMassKg);
    show(Caption::lblAccel, readout_.acceleration, {});

    for (BlockSide* side : {&side1_, &side2_})
        putHome(side->block, side->home);
    Form_Activate();
    drawForces(side1_);
    drawForces(side2_);

    lockInputs(false);
    controls_.setCaption(Caption::lblStatus, kReadyText);
}

void Simulation::lockInputs(bool locked)
{
    for (const BlockSide* side : {&side1_, &side2_})
        controls_.setEnabled(side->controls.frame, !locked);
    controls_.setEnabled(Lockable::cmdStart, !locked);
}

} // namespace slantor::sim
