#include "a11y/spoken_text.h"

#include "scene/scene_model.h"
#include "sim/physics.h"
#include "sim/scene_state.h"

#include <cmath>

namespace slantor::a11y {

using sim::NumberFormat;
using sim::SceneState;

namespace {

struct UnitWords {
    std::string_view singular;
    std::string_view plural;
};

UnitWords wordsFor(Unit unit)
{
    switch (unit) {
    case Unit::Kilograms:
        return {"kilogram", "kilograms"};
    case Unit::Degrees:
        return {"degree", "degrees"};
    case Unit::MetresPerSecondSquared:
        return {"metre per second squared", "metres per second squared"};
    case Unit::Newtons:
        return {"newton", "newtons"};
    case Unit::None:
        break;
    }
    return {};
}

/// One block as the picture shows it.
struct BlockView {
    std::string_view block; ///< "Block 1"
    std::string_view plane; ///< "plane 1"
    std::int16_t mass;
    float angle;  ///< from the vertical, held negated for plane 2 [radians]
    double along; ///< F1 or F2 [N]
    /// Plane 2: its angle is held negated, and so is its normal force.
    bool rightHandSide;
};

class Sentences {
public:
    Sentences(const SceneState& state, const NumberFormat& format)
        : s_(state),
          format_(format),
          zero_(format.fixed2(0.0))
    {
    }

    void motion(Motion motion)
    {
        const bool block1Rises = s_.accel > 0.0;
        const std::string_view way1 = block1Rises ? "up" : "down";
        const std::string_view way2 = block1Rises ? "down" : "up";
        switch (motion) {
        case Motion::AtRest:
            text_ += "The blocks are at rest.";
            return;
        case Motion::Moving:
            append("Block 1 slides ", way1, " plane 1 and block 2 ", way2, " plane 2, accelerating at ",
                   withUnit(format_.fixed2(std::abs(s_.accel)), Unit::MetresPerSecondSquared), ".");
            return;
        case Motion::Stopped:
            append("The motion has ended: block 1 slid ", way1, " plane 1 and block 2 ", way2, " plane 2.");
            return;
        }
    }

    void block(const BlockView& b)
    {
        const double weight = s_.g * b.mass;
        // The same products as the force diagram, so the words match the boxes.
        const double normal = weight * std::sin(double{b.angle});
        const long degrees = std::lround(std::abs(double{b.angle}) * 180.0 / double{s_.pi});

        append(" ", b.block, ", ", withUnit(format_.whole(b.mass), Unit::Kilograms), ", on ", b.plane);
        if (degrees == 0)
            text_ += ", which is vertical";
        else if (degrees == 90)
            text_ += ", which is horizontal";
        else
            append(" at ", withUnit(format_.whole(int(degrees)), Unit::Degrees), " from the vertical");
        text_ += ": ";
        force("weight", weight, "down");
        text_ += ", ";
        force("normal force", b.rightHandSide ? -normal : normal, "away from the plane");
        text_ += ", ";
        force("along-plane force", b.along, "down the slope");
        text_ += ", ";
        force("tension", s_.T, "up the slope towards the pulley");
        text_ += ".";
    }

    void drawing(bool forcesShown, bool labelsShown)
    {
        if (forcesShown && labelsShown)
            text_ += " Each force is drawn as an arrow from its block's centre, named at its tip.";
        else if (forcesShown)
            text_ += " Each force is drawn as an arrow from its block's centre; the names at the tips are hidden.";
        else if (labelsShown)
            text_ += " The force arrows are hidden; only their names are shown.";
        else
            text_ += " The force arrows and their names are hidden.";
    }

    std::string take() { return std::move(text_); }

private:
    template <typename... Parts>
    void append(const Parts&... parts)
    {
        (text_.append(parts), ...);
    }

    /// A force with its value, and its direction unless it shows as zero.
    void force(std::string_view name, double value, std::string_view direction)
    {
        const std::string shown = format_.fixed2(value);
        append(name, " ", withUnit(shown, Unit::Newtons));
        if (shown != zero_)
            append(" ", direction);
    }

    const SceneState& s_;
    const NumberFormat& format_;
    const std::string zero_;
    std::string text_;
};

} // namespace

std::string withUnit(std::string_view shownNumber, Unit unit)
{
    if (shownNumber.empty() || unit == Unit::None)
        return std::string(shownNumber);
    const UnitWords words = wordsFor(unit);
    std::string text(shownNumber);
    text += ' ';
    text += shownNumber == "1" ? words.singular : words.plural;
    return text;
}

std::string valueName(std::string_view what, std::string_view shownNumber, Unit unit)
{
    std::string name(what);
    if (!shownNumber.empty()) {
        name += ": ";
        name += withUnit(shownNumber, unit);
    }
    return name;
}

std::string unitWords(std::string_view shownNumber, Unit unit)
{
    const UnitWords words = wordsFor(unit);
    return std::string(shownNumber == "1" ? words.singular : words.plural);
}

std::string afterSliderMove(std::string_view spokenValue, const Readings& heard, const Readings& now)
{
    std::string text(spokenValue);
    const auto reading = [&](std::string_view name, const std::string& before, const std::string& after) {
        if (after != before && !after.empty()) {
            text += ", ";
            text += name;
            text += ' ';
            text += withUnit(after, Unit::Newtons);
        }
    };
    reading("tension", heard.tension, now.tension);
    reading("normal force on M1", heard.normal1, now.normal1);
    reading("normal force on M2", heard.normal2, now.normal2);
    return text;
}

std::string afterStart(double accel, const NumberFormat& format)
{
    std::string text = withUnit(format.fixed2(std::abs(accel)), Unit::MetresPerSecondSquared);
    if (sim::isNegligible(accel))
        text += ", the blocks stay at rest";
    else
        text += accel > 0.0 ? ", block 1 moves up plane 1" : ", block 1 moves down plane 1";
    return text;
}

std::string afterReset(const SliderValues& values)
{
    std::string text = "Start values restored";
    const auto pair = [&](std::string_view both, std::string_view first, std::string_view second,
                          const std::string& value1, const std::string& value2, Unit unit) {
        text += ", ";
        if (value1 == value2) {
            text += both;
            text += ' ';
            text += withUnit(value1, unit);
            return;
        }
        text += first;
        text += ' ';
        text += withUnit(value1, unit);
        text += ", ";
        text += second;
        text += ' ';
        text += withUnit(value2, unit);
    };
    pair("both masses", "Mass M1", "Mass M2", values.mass1, values.mass2, Unit::Kilograms);
    pair("both angles", "angle of plane 1", "angle of plane 2", values.angle1, values.angle2, Unit::Degrees);
    return text;
}

std::string afterCheckBox(Drawing drawing, bool shown)
{
    std::string text = drawing == Drawing::ForceArrows ? "Force arrows" : "Force names";
    text += shown ? " shown" : " hidden";
    return text;
}

std::vector<std::string_view> sentencesOf(std::string_view text)
{
    // Numbers carry their decimal separator between digits, never before a
    // blank: a full stop and a blank end a sentence.
    std::vector<std::string_view> sentences;
    while (!text.empty()) {
        const std::size_t end = text.find(". ");
        if (end == std::string_view::npos) {
            sentences.push_back(text);
            break;
        }
        sentences.push_back(text.substr(0, end + 1));
        text.remove_prefix(end + 2);
    }
    return sentences;
}

std::string describePicture(const SceneState& state, const scene::SceneModel& scene, Motion motion,
                            const NumberFormat& format)
{
    Sentences words(state, format);
    words.motion(motion);
    words.block({"Block 1", "plane 1", state.M1, state.alpha, state.F1, false});
    words.block({"Block 2", "plane 2", state.M2, state.beta, state.F2, true});
    // Every force line and every name label is shown or hidden together.
    words.drawing(scene.lnM1g.visible, scene.lblPictM1g.visible);
    return words.take();
}

const std::string& PictureDescriber::describe(const SceneState& state, const scene::SceneModel& scene, Motion motion)
{
    const Inputs now{state.M1,
                     state.M2,
                     state.alpha,
                     state.beta,
                     state.g,
                     state.F1,
                     state.F2,
                     state.T,
                     state.accel,
                     scene.lnM1g.visible,
                     scene.lblPictM1g.visible,
                     motion};
    if (described_ != now) {
        text_ = describePicture(state, scene, motion, format_);
        described_ = now;
    }
    return text_;
}

} // namespace slantor::a11y
