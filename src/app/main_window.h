// The program's one window: the acceleration row, the two mass frames, the
// check boxes, Start and Reset, the drawing area, the status line and the menus.
// It owns the scene and the simulation and wires every signal to its handler.
#pragma once

#include "app/motion_timer.h"
#include "a11y/narrator.h"
#include "sim/number_format.h"
#include "scene/scene_model.h"
#include "sim/simulation.h"
#include "sim/window_controls.h"

#include <QMainWindow>

#include <array>
#include <memory>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;

namespace slantor::scene {
class PictureBox;
}

namespace slantor::a11y {
class Announcer;
}

namespace slantor::app {

class SliderBar;
class ValueBox;

class VuvaVedIzo1 : public QMainWindow, private sim::WindowControls {
    Q_OBJECT

public:
    /// Creates the window at its design layout and runs the load sequence.
    explicit VuvaVedIzo1(QWidget* parent = nullptr);
    /// The same window, handing its accessibility events to `announcer`,
    /// which must outlive it.
    explicit VuvaVedIzo1(a11y::Announcer& announcer, QWidget* parent = nullptr);
    ~VuvaVedIzo1() override;

    const scene::SceneModel& scene() const { return scene_; }

protected:
    /// Runs the activate sequence once, when the window is first shown.
    void showEvent(QShowEvent* event) override;

private:
    using Handler = void (sim::Simulation::*)();

    VuvaVedIzo1(std::unique_ptr<a11y::Announcer> ownAnnouncer, a11y::Announcer* announcer, QWidget* parent);

    struct AccelerationRow {
        QLabel* caption;
        ValueBox* value;
        QLabel* unit;
    };

    AccelerationRow buildAccelerationRow(QWidget* client);
    QGroupBox* buildMassFrame(QWidget* client, int side);
    QGroupBox* buildForcesFrame(QWidget* client);
    void buildMenus();

    /// Runs a handler of the simulation, then repaints the drawing area and,
    /// once the outermost handler has finished, announces what has changed.
    void run(Handler handler);
    /// How the blocks stand, as the picture's words tell it.
    a11y::Motion motion() const;

    // sim::WindowControls
    int sliderValue(sim::Slider slider) const override;
    void setSliderValue(sim::Slider slider, int value) override;
    bool isChecked(sim::CheckBox box) const override;
    void setCaption(sim::Caption caption, std::string_view text) override;
    void setEnabled(sim::Lockable control, bool enabled) override;
    void setTimerEnabled(bool enabled) override;
    void setTimerInterval(int milliseconds) override;

    sim::NumberFormat format_; ///< in the user's locale
    scene::SceneModel scene_;
    sim::Simulation simulation_;
    MotionTimer tmrDeltT_;
    std::unique_ptr<a11y::Announcer> ownAnnouncer_;
    a11y::Narrator narrator_;
    scene::PictureBox* picture_ = nullptr;
    std::array<SliderBar*, 4> sliders_{};    ///< by sim::Slider
    std::array<QCheckBox*, 2> checkBoxes_{}; ///< by sim::CheckBox
    std::array<ValueBox*, 10> captions_{};   ///< by sim::Caption
    std::array<QWidget*, 3> lockables_{};    ///< by sim::Lockable
    bool activated_ = false;
    int running_ = 0; ///< handlers running, counting those nested in another
};

} // namespace slantor::app
