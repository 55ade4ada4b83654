// The behaviour of the program: start-up, the force diagrams, turning the
// planes, the inputs, Reset and the motion. The handlers are named after the
// control and event that run them; each takes no arguments and runs to
// completion on the one GUI thread.
#pragma once

#include "sim/block_side.h"
#include "sim/number_format.h"
#include "sim/readout.h"
#include "sim/scene_state.h"
#include "sim/window_controls.h"
#include "i18n/translatable.h"

namespace slantor::scene {
struct SceneModel;
} // namespace slantor::scene

namespace slantor::sim {

/// Period of the motion timer [ms].
inline constexpr int kTickPeriodMs = 40;

/// Where both angle sliders stand at start-up and after Reset [degrees].
inline constexpr int kStartAngleDegrees = 45;
/// Where both mass sliders stand at start-up and after Reset [kg].
inline constexpr int kStartMassKg = 5;
/// The highest angle and mass the sliders reach; both start from 0.
inline constexpr int kMaximumAngleDegrees = 90;
inline constexpr int kMaximumMassKg = 10;

/// The catalogue context of the status-line texts: the window translates them
/// under it when it shows them.
inline constexpr const char* kStatusLineContext = "slantor::sim";
/// The status line at start-up, after Reset, and while the motion runs or has ended.
inline constexpr const char* kStartUpText =
    SLANTOR_TRANSLATE_NOOP("slantor::sim", "Change the values of the masses, and the angles of the inclined planes");
inline constexpr const char* kReadyText =
    SLANTOR_TRANSLATE_NOOP("slantor::sim", "Change the masses and the angles, then press Start.");
inline constexpr const char* kMovingText = SLANTOR_TRANSLATE_NOOP("slantor::sim", "Press Reset to continue...");

class Simulation {
public:
    /// `scene` and `controls` must outlive the simulation.
    Simulation(scene::SceneModel& scene, WindowControls& controls, NumberFormat format = NumberFormat());
    /// Not copied: each side's record refers to this simulation's own state.
    Simulation(const Simulation&) = delete;
    Simulation& operator=(const Simulation&) = delete;

    /// Once, when the window has been created with its design layout and before
    /// it is shown: reads the sliders, captures the blocks' home positions, binds
    /// the arrows and draws both force diagrams.
    void Form_Load();
    /// When the window is first shown, and again inside Reset: reads the sliders,
    /// the apex and the plane lengths, and joins the cords to the blocks' home centres.
    void Form_Activate();

    void hscAlpha_Change(); ///< turns plane 1, block 1 and its cord to the new angle
    void hscBeta_Change();  ///< turns plane 2, block 2 and its cord
    void hscM1_Change();    ///< shows block 1's new mass and redraws both diagrams
    void hscm2_Change();    ///< shows block 2's new mass and redraws both diagrams
    void chkForces_Click(); ///< shows or hides the eight arrows
    void chkLabels_Click(); ///< shows or hides the arrows' names
    void Reset_Click();     ///< stops any motion and puts the start values and the blocks back
    void cmdStart_Click();  ///< shows the acceleration and, unless it is negligible, starts the motion
    void tmrDeltT_Timer();  ///< moves both blocks one step and redraws their diagrams

    const SceneState& state() const { return s_; }
    /// What the window shows now, kept up to date by every handler.
    const Readout& readout() const { return readout_; }

private:
    /// A change on `own`'s side: it is turned or weighed, then its diagram is
    /// drawn before the other side's, whose tension has changed with it.
    void changeAngle(BlockSide& own, BlockSide& other);
    void changeMass(BlockSide& own, BlockSide& other);

    void drawForces(BlockSide& side);
    void showForces();
    void showLabels();
    void turnPlane(BlockSide& side);
    float angleFromSlider(const BlockSide& side);
    void readMass(BlockSide& side);
    void readSliders();
    /// Writes `number` into the box `box` and into `shown`, its place in the readout.
    void show(Caption box, ShownNumber& shown, ShownNumber number);
    void centresFromHome();
    /// Locks or unlocks both sides' frames and Start, in that order.
    void lockInputs(bool locked);

    scene::SceneModel& scene_;
    WindowControls& controls_;
    NumberFormat format_;
    SceneState s_;
    Readout readout_;
    BlockSide side1_; ///< block 1, on plane 1 left of the apex
    BlockSide side2_; ///< block 2, on plane 2 right of the apex
};

} // namespace slantor::sim
