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
    s_.M1 = static_cast<std::int16_t>(controls_.sliderValue(Slider::hscM1));
    controls_.setCaption(Caption::lblM1, format_.whole(s_.M1));
    drawForcesM1();
    drawForcesM2();
}

void Simulation::hscm2_Change()
{
    s_.M2 = static_cast<std::int16_t>(controls_.sliderValue(Slider::hscM2));
    controls_.setCaption(Caption::lblM2, format_.whole(s_.M2));
    drawForcesM2();
    drawForcesM1();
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

    // Each assignment that changes a slider runs its change handler right here.
    controls_.setSliderValue(Slider::hscAlpha, kStartAngleDegrees);
    controls_.setSliderValue(Slider::hscBeta, kStartAngleDegrees);
    controls_.setSliderValue(Slider::hscM1, kStartMassKg);
    controls_.setSliderValue(Slider::hscM2, kStartMassKg);
    controls_.setCaption(Caption::lblAccel, "");

    putHome(scene_.lnM1, s_.homeM1);
    putHome(scene_.lnM2, s_.homeM2);
    Form_Activate();
    drawForcesM1();
    drawForcesM2();

    controls_.setEnabled(Lockable::fmrM1, true);
    controls_.setEnabled(Lockable::fmrM2, true);
    controls_.setEnabled(Lockable::cmdStart, true);
    controls_.setCaption(Caption::lblStatus, kReadyText);
}

} // namespace slantor::sim
