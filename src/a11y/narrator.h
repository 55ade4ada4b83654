// Keeps a screen reader in step with the window. After each user action or
// tick it says in a notice what the action did ("Force arrows hidden"), and it
// announces, once each, the names and descriptions that have changed, so that
// a client reads them afresh; nothing when nothing has changed. What it says
// comes from the simulation's readout and the table of control words; it
// works out nothing from the widgets but what they say.
#pragma once

#include "a11y/spoken_text.h"
#include "sim/readout.h"
#include "sim/window_controls.h"

#include <QString>
#include <QTimer>

#include <array>
#include <optional>
#include <string>
#include <vector>

class QAbstractButton;
class QAbstractSlider;
class QLabel;

namespace slantor::scene {
class PictureBox;
struct LabelElement;
} // namespace slantor::scene

namespace slantor::a11y {

class Notices;

class Narrator {
public:
    /// A slider moved within this long of the last slider notice is told with
    /// the moves that follow it, once they pause [ms]: a held key steps about
    /// 30 times a second, faster than any notice is read.
    static constexpr int kGatherMs = 500;

    /// The window's controls that a listener hears about, each named by its
    /// row of kControls; each must outlive the narrator.
    struct Controls {
        std::array<QAbstractSlider*, sim::kSliders.size()> sliders{};       ///< by sim::Slider
        std::array<QAbstractButton*, sim::kCheckBoxes.size()> checkBoxes{}; ///< by sim::CheckBox
        std::array<QLabel*, sim::kCaptions.size()> valueBoxes{};            ///< by sim::Caption
        scene::PictureBox* picture = nullptr;
        /// The numbers drawn in the picture, in the order of its accessible children.
        std::vector<const scene::LabelElement*> pictureValues;
        Notices* notices = nullptr; ///< where the notices appear
    };

    Narrator();

    /// The controls to follow, and the readout of the simulation behind them,
    /// which must outlive the narrator.
    void follow(const Controls& controls, const sim::Readout& readout);

    /// Takes what every control says now as already heard, announcing nothing:
    /// the texts the window opens with. Nothing is told or announced before this.
    void settle();

    // What an action did, told in a notice, when a ListenerTiming has it told:
    // after the action's handlers have run and before the locks that Start and
    // Reset change are applied.

    /// A slider has moved: its value with the unit and what it changed, or,
    /// within kGatherMs of the last such notice, all moves till they pause.
    /// A reader says the focused slider's new number itself: the notice then
    /// starts with the unit alone.
    void sliderMoved(sim::Slider slider);
    /// Start has worked out the acceleration.
    void started();
    /// The motion has moved on by a tick: tells the end of the motion, once.
    void ticked();
    /// Reset has put the start values back.
    void reset();
    /// A check box has shown or hidden part of the drawing; told once the
    /// event loop runs again, after the box's own state change.
    void drawingChanged(sim::CheckBox box);

    /// Announces each name and description that differs from what was last
    /// heard: a value box's name, a number in the picture, the picture's
    /// words, a slider's unit. A slider's new value is announced by the slider
    /// itself, once.
    void announceChanges();

private:
    void catchUp(bool announce);
    /// Shows a notice that says `words`.
    void tell(const std::string& words);
    /// Tells the slider's value and the numbers that differ from those heard.
    void tellSlider(sim::Slider slider);
    /// Tells a gathered slider move now, before the words of another action.
    void tellGathered();

    PictureDescriber describer_;
    Controls controls_;
    const sim::Readout* readout_ = nullptr;
    bool settled_ = false;

    sim::Readout heard_;                    ///< the readout as the last slider notice or Reset left it
    sim::Phase phase_ = sim::Phase::AtRest; ///< as last told
    QTimer gather_;                         ///< runs for kGatherMs after a slider notice
    std::optional<sim::Slider> gathered_;   ///< the slider of moves not yet told

    // What was last announced. Texts are compared as shown, not as spoken, so
    // that a tick that changes nothing builds no words.
    std::array<QString, sim::kSliders.size()> sliderUnits_;
    std::array<QString, sim::kCaptions.size()> boxTexts_;
    std::vector<std::string> pictureValues_;
    std::string description_;
};

} // namespace slantor::a11y
