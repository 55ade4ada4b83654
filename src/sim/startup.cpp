// The load and activate sequences that fill the scene state at start-up.
#include "sim/simulation.h"

#include "sim/physics.h"
#include "scene/scene_model.h"

#include <cmath>

namespace slantor::sim {

namespace {

BlockEnds endsOf(const scene::LineElement& block)
{
    return {block.x1, block.x2, block.y1, block.y2};
}

std::unique_ptr<scene::Arrow> boundArrow(scene::LineElement& shaft, scene::LineElement& firstBarb,
                                         scene::LineElement& secondBarb)
{
    auto arrow = std::make_unique<scene::Arrow>();
    arrow->setLine(shaft, firstBarb, secondBarb);
    return arrow;
}

} // namespace

Simulation::Simulation(scene::SceneModel& scene, WindowControls& controls, NumberFormat format)
    : scene_(scene), controls_(controls), format_(std::move(format))
{
}

void Simulation::Form_Load()
{
    s_.pi = static_cast<float>(4.0 * std::atan(1.0));
    s_.g = 9.81;
    readSliders();
    s_.homeM1 = endsOf(scene_.lnM1);
    s_.homeM2 = endsOf(scene_.lnM2);
    centresFromHome();

    // Each block's arrows are bound just before its first diagram is drawn.
    s_.arrowW1 = boundArrow(scene_.lnM1g, scene_.lnAux1M1g, scene_.lnAux2M1g);
    s_.arrowN1 = boundArrow(scene_.lnN1, scene_.lnAux1N1, scene_.lnAux2N1);
    s_.arrowF1 = boundArrow(scene_.lnF1, scene_.lnAux1F1, scene_.lnAux2F1);
    s_.arrowT1 = boundArrow(scene_.lnT1, scene_.lnAux1T1, scene_.lnAux2T1);
    drawForcesM1();
    s_.arrowW2 = boundArrow(scene_.lnM2g, scene_.lnAux1M2g, scene_.lnAux2M2g);
    s_.arrowN2 = boundArrow(scene_.lnN2, scene_.lnAux1N2, scene_.lnAux2N2);
    s_.arrowF2 = boundArrow(scene_.lnF2, scene_.lnAux1F2, scene_.lnAux2F2);
    s_.arrowT2 = boundArrow(scene_.lnT2, scene_.lnAux1T2, scene_.lnAux2T2);
    drawForcesM2();
}

void Simulation::Form_Activate()
{
    readSliders();
    // From the home records, not from the blocks: Reset has just put them there.
    centresFromHome();

    // The planes keep the design layout until an angle first changes, so at
    // start-up they stand at 45.33 and 44.36 degrees while the sliders say 45.
    s_.xApex = scene_.Line1.x1;
    s_.yApex = scene_.Line1.y1;
    s_.lenPlane1 = distance(s_.xApex, s_.yApex, scene_.Line1.x2, scene_.Line1.y2);
    s_.lenPlane2 = distance(s_.xApex, s_.yApex, scene_.Line2.x2, scene_.Line2.y2);

    scene_.Line8.x2 = s_.xM1;
    scene_.Line8.y2 = s_.yM1;
    scene_.Line9.x2 = s_.xM2;
    scene_.Line9.y2 = s_.yM2;
}

void Simulation::readSliders()
{
    s_.alpha = angleFromSlider(Slider::hscAlpha, Caption::lblAlpha, false);
    s_.beta = angleFromSlider(Slider::hscBeta, Caption::lblBeta, true);
    s_.M1 = static_cast<std::int16_t>(controls_.sliderValue(Slider::hscM1));
    controls_.setCaption(Caption::lblM1, format_.whole(s_.M1));
    s_.M2 = static_cast<std::int16_t>(controls_.sliderValue(Slider::hscM2));
    controls_.setCaption(Caption::lblM2, format_.whole(s_.M2));
}

float Simulation::angleFromSlider(Slider slider, Caption valueBox, bool negated)
{
    const auto degrees = static_cast<std::int16_t>(controls_.sliderValue(slider));
    controls_.setCaption(valueBox, format_.whole(degrees));
    // pi is single precision and so is the result: at 60 degrees cos comes out
    // as 0.49999997, which is why 1 kg there shows 4.90 N and not 4.91.
    const int signedDegrees = negated ? -degrees : degrees;
    return static_cast<float>((double{s_.pi} * signedDegrees) / 180);
}

void Simulation::centresFromHome()
{
    s_.xM1 = (s_.homeM1.X1 + s_.homeM1.X2) / 2;
    s_.yM1 = (s_.homeM1.Y1 + s_.homeM1.Y2) / 2;
    s_.xM2 = (s_.homeM2.X1 + s_.homeM2.X2) / 2;
    s_.yM2 = (s_.homeM2.Y1 + s_.homeM2.Y2) / 2;
}

} // namespace slantor::sim
