// Keeps a screen reader in step with the window. After each user action or
// tick it says in a notice what the action did ("Force arrows hidden"), and it
// announces, once each, the names and descriptions that have changed, so that
// a client reads them afresh; nothing when nothing has changed.
#pragma once

#include "a11y/accessible_interfaces.h"
#include "a11y/spoken_text.h"
#include "sim/window_controls.h"

#include <QString>
#include <QTimer>

#include <array>
#include <optional>
#include <string>

class QAbstractSlider;
class QLabel;

namespace slantor::scene {
class PictureBox;
}

namespace slantor::sim {
struct SceneState;
}

namespace slantor::a11y {

class Announcer;
class Notices;

class Narrator {
public:
    /// A slider moved within this long of the last slider notice is told with
    /// the moves that follow it, once they pause [ms]: a held key steps about
    /// 30 times a second, faster than any notice is read.
    static constexpr int kGatherMs = 500;

    /// The window's controls that a listener hears about; each must outlive
    /// the narrator.
    struct Controls {
        std::array<QAbstractSlider*, 4> sliders{}; ///< by sim::Slider
        std::array<QLabel*, 10> valueBoxes{};      ///< by sim::Caption
        scene::PictureBox* picture = nullptr;
        Notices* notices = nullptr; ///< where the notices appear
    };

    /// `announcer` must outlive the narrator; numbers are read in `format`.
    Narrator(Announcer& announcer, sim::NumberFormat format);

    /// The controls and the simulation's state to follow.
    void follow(const Controls& controls, const sim::SceneState& state);

    /// Takes what every control says now as already heard, announcing nothing:
    /// the texts the window opens with. Nothing is told or announced before this.
    void settle(a11y::Motion motion);

    // What an action did, told in a notice. The window tells it after the
    // action's handler has run and before it applies the locks that Start and
    // Reset change: Orca handles each of those dozens of state events before
    // it reads on, and what must be heard first is sent first.

    /// A slider has moved: its value with the unit and what it changed, or,
    /// within kGatherMs of the last such notice, all moves till they pause.
    void sliderMoved(sim::Slider slider);
    /// Start has worked out the acceleration.
    void started();
    /// The motion has ended.
    void motionEnded();
    /// Reset has put the start values back.
    void reset();
    /// A check box has shown or hidden part of the drawing; told once the
    /// event loop runs again, after the box's own state change.
    void drawingChanged(Drawing drawing);

    /// Announces each name and description that differs from what was last
    /// heard: a value box's name, a number in the picture, the picture's
    /// words, a slider's unit. A slider's new value is announced by the slider
    /// itself, once.
    void announceChanges(a11y::Motion motion);

private:
    void catchUp(a11y::Motion motion, bool announce);
    /// Shows a notice that says `words`.
    void tell(const std::string& words);
    /// Tells the slider's value and the readings that differ from those heard.
    void tellSlider(sim::Slider slider);
    /// Tells a gathered slider move now, before the words of another action.
    void tellGathered();
    Readings readings() const;
    QLabel* box(sim::Caption caption) const { return controls_.valueBoxes[std::size_t(caption)]; }

    Announcer& announcer_;
    sim::NumberFormat format_;
    a11y::PictureDescriber describer_;
    Controls controls_;
    const sim::SceneState* state_ = nullptr;
    bool settled_ = false;

    Readings heard_;                      ///< the readings as the last notice left them
    QTimer gather_;                       ///< runs for kGatherMs after a slider notice
    std::optional<sim::Slider> gathered_; ///< the slider of moves not yet told

    // What was last announced. Texts are compared as shown, not as spoken, so
    // that a tick that changes nothing builds no words.
    std::array<QString, 4> sliderUnits_;
    std::array<QString, 10> boxTexts_;
    std::array<std::string, kPictureValues.size()> pictureValues_;
    std::string description_;
};

} // namespace slantor::a11y
