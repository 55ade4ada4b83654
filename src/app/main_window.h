// The program's one window: the acceleration row, the two mass frames, the
// check boxes, Start and Reset, the drawing area, the status line and the menus.
// It owns the scene, the simulation and the controls as the simulation sees
// them, and wires every signal to its handler.
#pragma once

#include "a11y/listener_timing.h"
#include "a11y/narrator.h"
#include "app/widget_controls.h"
#include "scene/scene_model.h"
#include "sim/number_format.h"
#include "sim/simulation.h"

#include <QMainWindow>

#include <functional>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;

namespace slantor::scene {
class PictureBox;
}

namespace slantor::a11y {
class Notices;
}

namespace slantor::app {

class SliderBar;
class StatusLine;
class ValueBox;

class VuvaVedIzo1 : public QMainWindow {
    Q_OBJECT

public:
    /// Creates the window at its design layout and runs the load sequence.
    /// The start-up installs the accessible interfaces before (see
    /// accessible_controls.h).
    explicit VuvaVedIzo1(QWidget* parent = nullptr);
    ~VuvaVedIzo1() override;

    const scene::SceneModel& scene() const { return scene_; }
    /// What the simulation shows, as the screen-reader words read it.
    const sim::Readout& readout() const { return simulation_.readout(); }

protected:
    /// Runs the activate sequence once, when the window is first shown.
    void showEvent(QShowEvent* event) override;
    /// Mirrors the controls' places and their texts' alignments when the
    /// layout direction changes: from right to left, each control shows at
    /// the mirror image of its design place.
    void changeEvent(QEvent* event) override;

private:
    using Handler = void (sim::Simulation::*)();

    struct AccelerationRow {
        QLabel* caption;
        ValueBox* value;
        QLabel* unit;
    };

    /// The controls that lie in the client area itself, as built: the window
    /// stacks them, orders them for the keyboard and wires them afterwards.
    struct ClientArea {
        QLabel* title;
        StatusLine* status;
        AccelerationRow acceleration;
        QPushButton* start;
        QGroupBox* frameM1;
        QGroupBox* frame3;
        QGroupBox* frameM2;
        QPushButton* reset;
    };

    // The steps of the constructor, in the order it takes them.
    ClientArea buildControls();
    void stackControls(const ClientArea& area);
    void setFocusOrder(const ClientArea& area);
    void buildMenus();
    void wireHandlers(const ClientArea& area);
    /// Sizes the window to the client area and the menu bar, in the middle of its screen.
    void centreOnScreen();
    /// Runs the load sequence, then has the screen reader follow the controls
    /// from what they show at its end.
    void load();

    AccelerationRow buildAccelerationRow(QWidget* client);
    QGroupBox* buildMassFrame(QWidget* client, int side);
    QGroupBox* buildForcesFrame(QWidget* client);
    /// Hands a value box to the simulation and binds it to the number it shows.
    void attach(sim::Caption caption, ValueBox* box);

    /// Runs a handler of the simulation and repaints the drawing area; once
    /// the outermost handler has finished, the narrator tells what it did
    /// (`tell`), as a listener's timing needs it.
    void run(Handler handler, const std::function<void()>& tell = {});

    sim::NumberFormat format_; ///< in the user's locale
    scene::SceneModel scene_;
    WidgetControls controls_; ///< before simulation_, which holds on to it
    sim::Simulation simulation_;
    a11y::Narrator narrator_;
    a11y::ListenerTiming timing_{controls_, narrator_};
    scene::PictureBox* picture_ = nullptr;
    a11y::Notices* notices_ = nullptr; ///< in the status line
    bool activated_ = false;
};

} // namespace slantor::app
