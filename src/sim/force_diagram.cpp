// The four forces on each block: their values in the boxes, their arrows from
// the block's centre and the name at each arrow's tip.
#include "sim/simulation.h"

#include "scene/scene_model.h"
#include "sim/physics.h"

#include <cmath>

namespace slantor::sim {

using scene::LabelElement;
using scene::LineElement;

/// Weight arrows are drawn at 10 drawing units per kilogram (not at g per
/// kilogram), the other arrows at 1 drawing unit per newton.
inline constexpr int kWeightUnitsPerKg = 10;

void Simulation::drawForces(BlockSide& side)
{
    showForces();
    showLabels();

    const float x = side.xCentre;
    const float y = side.yCentre;
    LineElement& weightShaft = side.weightArrow.shaft;
    weightShaft.x1 = x;
    weightShaft.y1 = static_cast<float>(y + kWeightUnitsPerKg * side.mass);
    const double weight = s_.g * side.mass;
    side.shown.weight = format_.fixed2(weight);
    (scene_.*side.controls.weightBox).caption = side.shown.weight.text;

    const double cosAngle = std::cos(double{side.angle});
    const double sinAngle = std::sin(double{side.angle});
    side.alongForce = weight * cosAngle;
    const double along = side.alongForce;
    const double normal = weight * sinAngle; // never positive on plane 2, where the angle is negated
    side.shown.along = format_.fixed2(along);
    (scene_.*side.controls.alongBox).caption = side.shown.along.text;
    show(side.controls.normalBox, side.shown.normal, format_.fixed2(side.rightHandSide ? -normal : normal));

    // Tips: the normal force away from the plane, the along-plane force down
    // the slope, the tension up the slope towards the pulley.
    side.normalArrow.shaft.x2 = static_cast<float>(x - cosAngle * normal);
    side.normalArrow.shaft.y2 = static_cast<float>(y - sinAngle * normal);
    side.alongArrow.shaft.x2 = static_cast<float>(x - sinAngle * along);
    side.alongArrow.shaft.y2 = static_cast<float>(y + cosAngle * along);
    s_.T = tension(s_.M1, s_.M2, s_.g, s_.alpha, s_.beta);
    side.tensionArrow.shaft.x2 = static_cast<float>(x + sinAngle * s_.T);
    side.tensionArrow.shaft.y2 = static_cast<float>(y - cosAngle * s_.T);
    show(side.controls.tensionBox, side.shown.tension, format_.fixed2(s_.T));

    const std::int16_t tailX = toInt16(x);
    const std::int16_t tailY = toInt16(y);
    side.weightArrow.arrow->Draw(tailX, tailY, toInt16(weightShaft.x1), toInt16(weightShaft.y1));
    // The weight's name hangs centred just below the tip; the shaft now runs
    // from the centre (end 1) to the tip (end 2).
    LabelElement& weightName = side.weightArrow.name;
    weightName.left = weightShaft.x1 - weightName.width / 2;
    weightName.top = weightShaft.y2;

    // The other names sit on the rounded tip, beside it on the block's outer side.
    for (ForceArrow* force : {&side.normalArrow, &side.alongArrow, &side.tensionArrow}) {
        const LineElement& shaft = force->shaft;
        LabelElement& name = force->name;
        force->arrow->Draw(tailX, tailY, toInt16(shaft.x2), toInt16(shaft.y2));
        name.left = side.rightHandSide ? shaft.x2 : shaft.x2 - name.width;
        name.top = shaft.y2 - name.height;
    }
}

void Simulation::showForces()
{
    const bool visible = controls_.isChecked(CheckBox::chkForces);
    readout_.forcesShown = visible;
    for (auto line : scene::kForceArrowLines)
        (scene_.*line).visible = visible;
}

void Simulation::showLabels()
{
    const bool visible = controls_.isChecked(CheckBox::chkLabels);
    readout_.labelsShown = visible;
    for (auto name : scene::kForceNameLabels)
        (scene_.*name).visible = visible;
}

} // namespace slantor::sim
