// The four forces on each block: their values in the boxes, their arrows from
// the block's centre and the name at each arrow's tip.
#include "sim/simulation.h"

#include "sim/physics.h"
#include "scene/scene_model.h"

#include <array>
#include <cmath>

namespace slantor::sim {

using scene::LabelElement;
using scene::LineElement;

/// Weight arrows are drawn at 10 drawing units per kilogram (not at g per
/// kilogram), the other arrows at 1 drawing unit per newton.
inline constexpr int kWeightUnitsPerKg = 10;

struct Simulation::Diagram {
    std::int16_t mass;
    float angle;           ///< alpha, or the negated beta
    float x, y;            ///< the block's centre
    double& along;         ///< F1 or F2 in the scene state
    scene::Arrow& arrowW, &arrowN, &arrowF, &arrowT;
    LineElement& lnW, &lnN, &lnF, &lnT;
    LabelElement& nameW, &nameN, &nameF, &nameT;
    LabelElement& boxW, &boxF;
    Caption boxN, boxT;
    /// Block 2: the box shows the normal force's magnitude, and the names sit
    /// with their lower left corner on the tip rather than their lower right.
    bool rightHandSide;
};

void Simulation::drawForcesM1()
{
    drawForces({s_.M1, s_.alpha, s_.xM1, s_.yM1, s_.F1,
                *s_.arrowW1, *s_.arrowN1, *s_.arrowF1, *s_.arrowT1,
                scene_.lnM1g, scene_.lnN1, scene_.lnF1, scene_.lnT1,
                scene_.lblPictM1g, scene_.lblPictN1, scene_.lblPictF1, scene_.lblPictT1,
                scene_.lblW1, scene_.lblF1, Caption::lblN1, Caption::lblRedT, false});
}

void Simulation::drawForcesM2()
{
    drawForces({s_.M2, s_.beta, s_.xM2, s_.yM2, s_.F2,
                *s_.arrowW2, *s_.arrowN2, *s_.arrowF2, *s_.arrowT2,
                scene_.lnM2g, scene_.lnN2, scene_.lnF2, scene_.lnT2,
                scene_.lblPictM2g, scene_.lblPictN2, scene_.lblPictF2, scene_.lblPictT2,
                scene_.lblW2, scene_.lblF2, Caption::lblN2, Caption::lblBlueT, true});
}

void Simulation::drawForces(const Diagram& d)
{
    showForces();
    showLabels();

    d.lnW.x1 = d.x;
    d.lnW.y1 = static_cast<float>(d.y + kWeightUnitsPerKg * d.mass);
    const double weight = s_.g * d.mass;
    d.boxW.caption = format_.fixed2(weight);

    const double cosAngle = std::cos(double{d.angle});
    const double sinAngle = std::sin(double{d.angle});
    d.along = weight * cosAngle;
    const double normal = weight * sinAngle; // never positive on plane 2, where the angle is negated
    d.boxF.caption = format_.fixed2(d.along);
    controls_.setCaption(d.boxN, format_.fixed2(d.rightHandSide ? -normal : normal));

    // Tips: the normal force away from the plane, the along-plane force down
    // the slope, the tension up the slope towards the pulley.
    d.lnN.x2 = static_cast<float>(d.x - cosAngle * normal);
    d.lnN.y2 = static_cast<float>(d.y - sinAngle * normal);
    d.lnF.x2 = static_cast<float>(d.x - sinAngle * d.along);
    d.lnF.y2 = static_cast<float>(d.y + cosAngle * d.along);
    s_.T = tension(s_.M1, s_.M2, s_.g, s_.alpha, s_.beta);
    d.lnT.x2 = static_cast<float>(d.x + sinAngle * s_.T);
    d.lnT.y2 = static_cast<float>(d.y - cosAngle * s_.T);
    controls_.setCaption(d.boxT, format_.fixed2(s_.T));

    const std::int16_t tailX = toInt16(d.x);
    const std::int16_t tailY = toInt16(d.y);
    d.arrowW.Draw(tailX, tailY, toInt16(d.lnW.x1), toInt16(d.lnW.y1));
    // The weight's name hangs centred just below the tip; the shaft now runs
    // from the centre (end 1) to the tip (end 2).
    d.nameW.left = d.lnW.x1 - d.nameW.width / 2;
    d.nameW.top = d.lnW.y2;

    // The other names sit on the rounded tip, beside it on the block's outer side.
    auto drawToTip = [&](scene::Arrow& arrow, const LineElement& shaft, LabelElement& name) {
        arrow.Draw(tailX, tailY, toInt16(shaft.x2), toInt16(shaft.y2));
        name.left = d.rightHandSide ? shaft.x2 : shaft.x2 - name.width;
        name.top = shaft.y2 - name.height;
    };
    drawToTip(d.arrowN, d.lnN, d.nameN);
    drawToTip(d.arrowF, d.lnF, d.nameF);
    drawToTip(d.arrowT, d.lnT, d.nameT);
}

void Simulation::showForces()
{
    const bool visible = controls_.isChecked(CheckBox::chkForces);
    for (auto line : scene::kForceArrowLines)
        (scene_.*line).visible = visible;
}

void Simulation::showLabels()
{
    const bool visible = controls_.isChecked(CheckBox::chkLabels);
    for (auto name : scene::kForceNameLabels)
        (scene_.*name).visible = visible;
}

} // namespace slantor::sim
