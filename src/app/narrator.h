// Keeps a screen reader in step with the window: after each user action or
// tick it announces, once each, the values, names and the picture description
// that have changed, and nothing when nothing has.
#pragma once

#include "accessible_interfaces.h"
#include "spoken_text.h"

#include <QString>

#include <array>
#include <string>
#include <utility>
#include <vector>

namespace slantor::scene {
class PictureBox;
}

namespace slantor::sim {
struct SceneState;
}

namespace slantor::app {

class Announcer;
class SliderBar;
class ValueBox;

class Narrator {
public:
    /// `announcer` must outlive the narrator; numbers are read in `format`.
    Narrator(Announcer& announcer, sim::NumberFormat format);

    /// The controls and the picture to follow; each must outlive the narrator.
    void follow(std::vector<SliderBar*> sliders, std::vector<ValueBox*> valueBoxes, scene::PictureBox* picture,
                const sim::SceneState& state);

    /// Takes what every control says now as already heard, announcing nothing:
    /// the texts the window opens with. Nothing is announced before this.
    void settle(sim::Motion motion);

    /// Announces each text that differs from what was last heard: a slider's
    /// value, a value box's name, a number in the picture, the picture's words.
    void announceChanges(sim::Motion motion);

private:
    void catchUp(sim::Motion motion, bool announce);

    Announcer& announcer_;
    sim::PictureDescriber describer_;
    scene::PictureBox* picture_ = nullptr;
    const sim::SceneState* state_ = nullptr;
    bool settled_ = false;

    // What was last heard. Texts are compared as shown, not as spoken, so that
    // a tick that changes nothing builds no words.
    std::vector<std::pair<SliderBar*, int>> sliders_;
    std::vector<std::pair<ValueBox*, QString>> valueBoxes_;
    std::array<std::string, kPictureValues.size()> pictureValues_;
    std::string description_;
};

} // namespace slantor::app
