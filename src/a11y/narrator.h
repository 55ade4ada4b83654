// Keeps a screen reader in step with the window: after each user action or
// tick it announces, once each, the values, names and the picture description
// that have changed, and nothing when nothing has.
#pragma once

#include "a11y/accessible_interfaces.h"
#include "a11y/spoken_text.h"

#include <QString>

#include <array>
#include <string>
#include <utility>
#include <vector>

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

class Narrator {
public:
    /// `announcer` must outlive the narrator; numbers are read in `format`.
    Narrator(Announcer& announcer, sim::NumberFormat format);

    /// The controls and the picture to follow; each must outlive the narrator.
    void follow(std::vector<QAbstractSlider*> sliders, std::vector<QLabel*> valueBoxes, scene::PictureBox* picture,
                const sim::SceneState& state);

    /// Takes what every control says now as already heard, announcing nothing:
    /// the texts the window opens with. Nothing is announced before this.
    void settle(a11y::Motion motion);

    /// Announces each text that differs from what was last heard: a slider's
    /// value, a value box's name, a number in the picture, the picture's words.
    void announceChanges(a11y::Motion motion);

private:
    void catchUp(a11y::Motion motion, bool announce);

    Announcer& announcer_;
    a11y::PictureDescriber describer_;
    scene::PictureBox* picture_ = nullptr;
    const sim::SceneState* state_ = nullptr;
    bool settled_ = false;

    // What was last heard. Texts are compared as shown, not as spoken, so that
    // a tick that changes nothing builds no words.
    std::vector<std::pair<QAbstractSlider*, int>> sliders_;
    std::vector<std::pair<QLabel*, QString>> valueBoxes_;
    std::array<std::string, kPictureValues.size()> pictureValues_;
    std::string description_;
};

} // namespace slantor::a11y
