// The behaviour of the program: start-up, the force diagrams, turning the
// planes, the inputs, Reset and the motion. The handlers are named after the
// control and event that run them; each takes no arguments and runs to
// completion on the one GUI thread.
#pragma once

#include "sim/number_format.h"
#include "sim/scene_state.h"
#include "sim/window_controls.h"

namespace slantor::scene {
struct SceneModel;
struct LineElement;
struct LabelElement;
class Arrow;
} // namespace slantor::scene

namespace slantor::sim {

/// Period of the motion timer [ms].
inline constexpr int kTickPeriodMs = 40;

/// Where the sliders stand at start-up and after Reset.
inline constexpr int kStartAngleDegrees = 45;
inline constexpr int kStartMassKg = 5;

/// The status line at start-up, after Reset, and while the motion runs or has ended.
inline constexpr const char* kStartUpText = "Change the values of the masses, and the angles of the inclined planes";
inline constexpr const char* kReadyText = "Change the masses and the angles, then press Start.";
inline constexpr const char* kMovingText = "Press Reset to continue...";

class Simulation {
public:
    /// `scene` and `controls` must outlive the simulation.
    Simulation(scene::SceneModel& scene, WindowControls& controls, NumberFormat format = NumberFormat());

    /// Once, when the window has been created with its design layout and before
    /// it is shown: reads the sliders, captures the blocks' home positions, binds
    /// the arrows and draws both force diagrams.
    void Form_Load();
    /// When the window is first shown, and again inside Reset: reads the sliders,
    /// the apex and the plane lengths, and joins the cords to the blocks' home centres.
    void Form_Activate();

    void hscAlpha_Change(); ///< turns plane 1, block 1 and its cord to the new angle
    void hscBeta_Change();  ///< turns plane 2, block 2 and its cord
    void hscM1_Change();
    void hscm2_Change();
    void chkForces_Click();
    void chkLabels_Click();
    void Reset_Click();
    void cmdStart_Click();
    void tmrDeltT_Timer();

    const SceneState& state() const { return s_; }

private:
    /// The elements, arrows and boxes of one block's force diagram.
    struct Diagram;
    /// What differs between turning plane 1 and plane 2.
    struct PlaneSide;

    void drawForcesM1();
    void drawForcesM2();
    void drawForces(const Diagram& d);
    void showForces();
    void showLabels();
    void turnPlane(const PlaneSide& side);
    float angleFromSlider(Slider slider, Caption valueBox, bool negated);
    void readSliders();
    void centresFromHome();

    scene::SceneModel& scene_;
    WindowControls& controls_;
    NumberFormat format_;
    SceneState s_;
};

} // namespace slantor::sim
