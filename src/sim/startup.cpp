// The load and activate sequences that fill the scene state at start-up, and
// the binding of each block's side to its fields, elements and controls.
#include "sim/simulation.h"

#include "scene/scene_model.h"
#include "sim/physics.h"

#include <cmath>

namespace slantor::sim {

namespace {

/// The sliders' angles are converted through a half turn [degrees].
constexpr int kDegreesPerHalfTurn = 180;

/// Pi as the program holds it: 4·atan(1) rounded to single precision. Every
/// plane angle is converted through it, and the rounding shows in the last digit.
float singlePrecisionPi()
{
    return static_cast<float>(4.0 * std::atan(1.0));
}

BlockEnds endsOf(const scene::LineElement& block)
{
    return {block.x1, block.x2, block.y1, block.y2};
}

void bindArrow(ForceArrow& force)
{
    force.arrow = std::make_unique<scene::Arrow>();
    force.arrow->setLine(force.shaft, force.firstBarb, force.secondBarb);
}

} // namespace

Simulation::Simulation(scene::SceneModel& scene, WindowControls& controls, NumberFormat format)
    : scene_(scene),
      controls_(controls),
      format_(std::move(format)),
      side1_{.controls = kSideControls[0],
             .mass = s_.M1,
             .angle = s_.alpha,
             .lenPlane = s_.lenPlane1,
             .endOneDistance = s_.distM1a,
             .endTwoDistance = s_.distM1b,
             .home = s_.homeM1,
             .xCentre = s_.xM1,
             .yCentre = s_.yM1,
             .alongForce = s_.F1,
             .plane = scene_.Line1,
             .block = scene_.lnM1,
             .cord = scene_.Line8,
             .weightArrow = {.arrow = s_.arrowW1,
                             .shaft = scene_.lnM1g,
                             .firstBarb = scene_.lnAux1M1g,
                             .secondBarb = scene_.lnAux2M1g,
                             .name = scene_.lblPictM1g},
             .normalArrow = {.arrow = s_.arrowN1,
                             .shaft = scene_.lnN1,
                             .firstBarb = scene_.lnAux1N1,
                             .secondBarb = scene_.lnAux2N1,
                             .name = scene_.lblPictN1},
             .alongArrow = {.arrow = s_.arrowF1,
                            .shaft = scene_.lnF1,
                            .firstBarb = scene_.lnAux1F1,
                            .secondBarb = scene_.lnAux2F1,
                            .name = scene_.lblPictF1},
             .tensionArrow = {.arrow = s_.arrowT1,
                              .shaft = scene_.lnT1,
                              .firstBarb = scene_.lnAux1T1,
                              .secondBarb = scene_.lnAux2T1,
                              .name = scene_.lblPictT1},
             .shown = readout_.sides[0],
             .rightHandSide = false},
      side2_{.controls = kSideControls[1],
             .mass = s_.M2,
             .angle = s_.beta,
             .lenPlane = s_.lenPlane2,
             .endOneDistance = s_.distM2a,
             .endTwoDistance = s_.distM2b,
             .home = s_.homeM2,
             .xCentre = s_.xM2,
             .yCentre = s_.yM2,
             .alongForce = s_.F2,
             .plane = scene_.Line2,
             .block = scene_.lnM2,
             .cord = scene_.Line9,
             .weightArrow = {.arrow = s_.arrowW2,
                             .shaft = scene_.lnM2g,
                             .firstBarb = scene_.lnAux1M2g,
                             .secondBarb = scene_.lnAux2M2g,
                             .name = scene_.lblPictM2g},
             .normalArrow = {.arrow = s_.arrowN2,
                             .shaft = scene_.lnN2,
                             .firstBarb = scene_.lnAux1N2,
                             .secondBarb = scene_.lnAux2N2,
                             .name = scene_.lblPictN2},
             .alongArrow = {.arrow = s_.arrowF2,
                            .shaft = scene_.lnF2,
                            .firstBarb = scene_.lnAux1F2,
                            .secondBarb = scene_.lnAux2F2,
                            .name = scene_.lblPictF2},
             .tensionArrow = {.arrow = s_.arrowT2,
                              .shaft = scene_.lnT2,
                              .firstBarb = scene_.lnAux1T2,
                              .secondBarb = scene_.lnAux2T2,
                              .name = scene_.lblPictT2},
             .shown = readout_.sides[1],
             .rightHandSide = true}
{
}

void Simulation::Form_Load()
{
    s_.pi = singlePrecisionPi();
    s_.g = kGravity;
    readSliders();
    for (BlockSide* side : {&side1_, &side2_})
        side->home = endsOf(side->block);
    centresFromHome();

    // Each block's arrows are bound just before its first diagram is drawn.
    for (BlockSide* side : {&side1_, &side2_}) {
        for (ForceArrow* force : {&side->weightArrow, &side->normalArrow, &side->alongArrow, &side->tensionArrow})
            bindArrow(*force);
        drawForces(*side);
    }
}

void Simulation::Form_Activate()
{
    readSliders();
    // From the home records, not from the blocks: Reset has just put them there.
    centresFromHome();

    // The planes keep the design layout until an angle first changes, so at
    // start-up they stand at 45.33 and 44.36 degrees while the sliders say 45.
    s_.xApex = side1_.plane.x1;
    s_.yApex = side1_.plane.y1;
    for (BlockSide* side : {&side1_, &side2_})
        side->lenPlane = distance(s_.xApex, s_.yApex, side->plane.x2, side->plane.y2);

    for (BlockSide* side : {&side1_, &side2_})
        side->joinCord();
}

void Simulation::readSliders()
{
    for (BlockSide* side : {&side1_, &side2_})
        side->angle = angleFromSlider(*side);
    for (BlockSide* side : {&side1_, &side2_})
        readMass(*side);
}

void Simulation::readMass(BlockSide& side)
{
    side.mass = static_cast<std::int16_t>(controls_.sliderValue(side.controls.massSlider));
    show(side.controls.massBox, side.shown.mass, format_.whole(side.mass));
}

float Simulation::angleFromSlider(const BlockSide& side)
{
    const auto degrees = static_cast<std::int16_t>(controls_.sliderValue(side.controls.angleSlider));
    show(side.controls.angleBox, side.shown.angleDegrees, format_.whole(degrees));
    // pi is single precision and so is the result: at 60 degrees cos comes out
    // as 0.49999997, which is why 1 kg there shows 4.90 N and not 4.91.
    const int signedDegrees = side.rightHandSide ? -degrees : degrees;
    return static_cast<float>((double{s_.pi} * signedDegrees) / kDegreesPerHalfTurn);
}

void Simulation::show(Caption box, ShownNumber& shown, ShownNumber number)
{
    controls_.setCaption(box, number.text);
    shown = std::move(number);
}

void Simulation::centresFromHome()
{
    for (BlockSide* side : {&side1_, &side2_}) {
        side->xCentre = (side->home.X1 + side->home.X2) / 2;
        side->yCentre = (side->home.Y1 + side->home.Y2) / 2;
    }
}

} // namespace slantor::sim
