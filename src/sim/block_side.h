// One block's side of the scene, described once: the scene-state fields, the
// drawing elements and the window's controls that belong to block 1 or to
// block 2. The simulation binds one record per side when it is built, naming
// each field where it is bound, and the handlers work on a side through it.
#pragma once

#include "scene/scene_model.h"
#include "sim/readout.h"
#include "sim/scene_state.h"
#include "sim/window_controls.h"

#include <array>
#include <cstdint>
#include <memory>

namespace slantor::scene {
class Arrow;
} // namespace slantor::scene

namespace slantor::sim {

/// The window's controls and the picture's boxes that show one block's side.
struct SideControls {
    Slider massSlider;                                 ///< the block's mass [kg]
    Caption massBox;                                   ///< shows the mass slider's value [kg]
    Slider angleSlider;                                ///< the plane's angle from the vertical [degrees]
    Caption angleBox;                                  ///< shows the angle slider's value [degrees]
    Lockable frame;                                    ///< holds both sliders of the side; locked while a motion runs
    Caption normalBox;                                 ///< the normal force's value in the window [N]
    Caption tensionBox;                                ///< the cord's tension, shown on the block's side [N]
    scene::LabelElement scene::SceneModel::*weightBox; ///< the weight's value in the picture [N]
    scene::LabelElement scene::SceneModel::*alongBox;  ///< the along-plane force's value in the picture [N]
};

/// Block 1's controls, then block 2's, in the order of the readout's sides:
/// the side records, the readout's look-ups and so the screen-reader words
/// all take a side's controls from here.
inline constexpr std::array kSideControls{
    SideControls{.massSlider = Slider::hscM1,
                 .massBox = Caption::lblM1,
                 .angleSlider = Slider::hscAlpha,
                 .angleBox = Caption::lblAlpha,
                 .frame = Lockable::fmrM1,
                 .normalBox = Caption::lblN1,
                 .tensionBox = Caption::lblRedT,
                 .weightBox = &scene::SceneModel::lblW1,
                 .alongBox = &scene::SceneModel::lblF1},
    SideControls{.massSlider = Slider::hscM2,
                 .massBox = Caption::lblM2,
                 .angleSlider = Slider::hscBeta,
                 .angleBox = Caption::lblBeta,
                 .frame = Lockable::fmrM2,
                 .normalBox = Caption::lblN2,
                 .tensionBox = Caption::lblBlueT,
                 .weightBox = &scene::SceneModel::lblW2,
                 .alongBox = &scene::SceneModel::lblF2},
};

/// A length field of the scene state, double or single precision [drawing units].
/// Block 2's second end distance is held in single precision, and the rounded
/// value is what places the block: keep() hands back what was stored.
class KeptLength {
public:
    /// Implicit, so that a record binds it as `.field = s_.distM1a`.
    KeptLength(double& field) : double_(&field) {}
    KeptLength(float& field) : float_(&field) {}

    /// Stores `value` in the field and returns the field's value.
    double keep(double value) const
    {
        if (float_ != nullptr) {
            *float_ = static_cast<float>(value);
            return *float_;
        }
        *double_ = value;
        return value;
    }

private:
    double* double_ = nullptr;
    float* float_ = nullptr;
};

/// One force of a block's diagram: the arrow in the scene state and the three
/// lines it is bound to at load, and the force's name at the tip.
struct ForceArrow {
    std::unique_ptr<scene::Arrow>& arrow; ///< the slot in the scene state, empty until load
    scene::LineElement& shaft;            ///< from the block's centre (end 1) to the tip (end 2)
    scene::LineElement& firstBarb;        ///< the head's barb left of the direction of travel
    scene::LineElement& secondBarb;       ///< the head's other barb
    scene::LabelElement& name;            ///< the force's name, placed at the tip
};

/// Everything of one block's side that the handlers read or write.
struct BlockSide {
    const SideControls& controls; ///< the side's controls and the picture's boxes of its forces

    std::int16_t& mass;        ///< [kg]
    float& angle;              ///< from the downward vertical; plane 2's held negated [radians]
    double& lenPlane;          ///< apex to the plane's far end [drawing units]
    KeptLength endOneDistance; ///< apex to the block's end 1, kept from the last turn of the plane
    KeptLength endTwoDistance; ///< apex to the block's end 2
    BlockEnds& home;           ///< the block's end points in the design layout
    float& xCentre;            ///< the block's centre [drawing units]
    float& yCentre;            ///< [drawing units]
    double& alongForce;        ///< the weight's component down the plane, F1 or F2 [N]

    scene::LineElement& plane; ///< from the apex (end 1) to the far end (end 2)
    scene::LineElement& block; ///< the block, whose midpoint is its centre
    scene::LineElement& cord;  ///< from the pulley's rim (end 1) to the block's centre (end 2)
    ForceArrow weightArrow;
    ForceArrow normalArrow;
    ForceArrow alongArrow;
    ForceArrow tensionArrow;
    SideReadout& shown; ///< the side's numbers as the boxes and sliders show them

    /// Ends the cord on the block's centre, where the block now stands.
    void joinCord();

    /// Block 2's side, right of the vertical: its angle is held negated, the
    /// block's ends lie at the offsets subtracted from the plane's direction,
    /// the cord leaves the pulley on the right, the names sit with their lower
    /// left corner on the tips, its box shows the normal force's magnitude, and
    /// a positive acceleration carries the block down its plane, not up.
    bool rightHandSide;
};

} // namespace slantor::sim
