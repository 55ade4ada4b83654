#include "a11y/spoken_text.h"

#include "i18n/translatable.h"

#include "scene/scene_model.h"
#include "sim/physics.h"
#include "sim/scene_state.h"

#include <cmath>

namespace slantor::a11y {

using sim::NumberFormat;
using sim::SceneState;

namespace {

/// A text with a plural form: English in both forms, the plural being what the
/// catalogues list, with the forms of each language.
struct Plural {
    const char* one;
    const char* other;
};

/// The form of `words` for the count `n`, in the listener's language.
std::string pick(const Translate& tr, const Plural& words, int n)
{
    std::string text = tr(kContext, words.other, n);
    // Without a catalogue the English plural comes back: English takes its
    // singular for a count of 1.
    if (n == 1 && text == words.other)
        return words.one;
    return text;
}

/// A number followed by its unit in words: "%1 kilograms".
Plural numberWith(Unit unit)
{
    switch (unit) {
    case Unit::Kilograms:
        return {"%1 kilogram", SLANTOR_TRANSLATE_N_NOOP("slantor::a11y", "%1 kilograms")};
    case Unit::Degrees:
        return {"%1 degree", SLANTOR_TRANSLATE_N_NOOP("slantor::a11y", "%1 degrees")};
    case Unit::MetresPerSecondSquared:
        return {"%1 metre per second squared",
                SLANTOR_TRANSLATE_N_NOOP("slantor::a11y", "%1 metres per second squared")};
    case Unit::Newtons:
        return {"%1 newton", SLANTOR_TRANSLATE_N_NOOP("slantor::a11y", "%1 newtons")};
    case Unit::None:
        break;
    }
    return {"%1", "%1"};
}

/// The unit alone: "kilograms".
Plural unitAlone(Unit unit)
{
    switch (unit) {
    case Unit::Kilograms:
        return {"kilogram", SLANTOR_TRANSLATE_N_NOOP("slantor::a11y", "kilograms")};
    case Unit::Degrees:
        return {"degree", SLANTOR_TRANSLATE_N_NOOP("slantor::a11y", "degrees")};
    case Unit::MetresPerSecondSquared:
        return {"metre per second squared", SLANTOR_TRANSLATE_N_NOOP("slantor::a11y", "metres per second squared")};
    case Unit::Newtons:
        return {"newton", SLANTOR_TRANSLATE_N_NOOP("slantor::a11y", "newtons")};
    case Unit::None:
        break;
    }
    return {"", ""};
}

/// A force as the picture tells it, with its direction, and without one for
/// a force that shows as zero.
struct ForceWords {
    const char* withDirection;
    const char* withoutDirection;
};

/// One block as the picture shows it.
struct BlockView {
    std::string_view number; ///< of the block and of its plane
    std::int16_t mass;
    float angle;  ///< from the vertical, held negated for plane 2 [radians]
    double along; ///< F1 or F2 [N]
    /// Plane 2: its angle is held negated, and so is its normal force.
    bool rightHandSide;
};

class Sentences {
public:
    Sentences(const SceneState& state, const NumberFormat& format, const Translate& tr)
        : s_(state),
          format_(format),
          tr_(tr),
          zero_(format.fixed2(0.0))
    {
    }

    void motion(Motion motion)
    {
        const bool block1Rises = s_.accel > 0.0;
        switch (motion) {
        case Motion::AtRest:
            add(SLANTOR_TRANSLATE_NOOP("slantor::a11y", "The blocks are at rest."), {});
            return;
        case Motion::Moving:
            add(block1Rises
                    ? SLANTOR_TRANSLATE_NOOP("slantor::a11y",
                                             "Block 1 slides up plane 1 and block 2 down plane 2, accelerating at %1.")
                    : SLANTOR_TRANSLATE_NOOP("slantor::a11y",
                                             "Block 1 slides down plane 1 and block 2 up plane 2, accelerating at %1."),
                {withUnit(format_.fixed2(std::abs(s_.accel)), Unit::MetresPerSecondSquared, tr_)});
            return;
        case Motion::Stopped:
            add(block1Rises
                    ? SLANTOR_TRANSLATE_NOOP("slantor::a11y",
                                             "The motion has ended: block 1 slid up plane 1 and block 2 down plane 2.")
                    : SLANTOR_TRANSLATE_NOOP("slantor::a11y",
                                             "The motion has ended: block 1 slid down plane 1 and block 2 up plane 2."),
                {});
            return;
        }
    }

    void block(const BlockView& b)
    {
        const double weight = s_.g * b.mass;
        // The same products as the force diagram, so the words match the boxes.
        const double normal = weight * std::sin(double{b.angle});
        const long degrees = std::lround(std::abs(double{b.angle}) * 180.0 / double{s_.pi});

        const std::string mass = withUnit(format_.whole(b.mass), Unit::Kilograms, tr_);
        const std::string forces[] = {
            force({SLANTOR_TRANSLATE_NOOP("slantor::a11y", "weight %1 down"),
                   SLANTOR_TRANSLATE_NOOP("slantor::a11y", "weight %1")},
                  weight),
            force({SLANTOR_TRANSLATE_NOOP("slantor::a11y", "normal force %1 away from the plane"),
                   SLANTOR_TRANSLATE_NOOP("slantor::a11y", "normal force %1")},
                  b.rightHandSide ? -normal : normal),
            force({SLANTOR_TRANSLATE_NOOP("slantor::a11y", "along-plane force %1 down the slope"),
                   SLANTOR_TRANSLATE_NOOP("slantor::a11y", "along-plane force %1")},
                  b.along),
            force({SLANTOR_TRANSLATE_NOOP("slantor::a11y", "tension %1 up the slope towards the pulley"),
                   SLANTOR_TRANSLATE_NOOP("slantor::a11y", "tension %1")},
                  s_.T),
        };
        if (degrees == 0 || degrees == 90) {
            add(degrees == 0 ? SLANTOR_TRANSLATE_NOOP("slantor::a11y",
                                                      "Block %1, %2, on plane %1, which is vertical: %3, %4, %5, %6.")
                             : SLANTOR_TRANSLATE_NOOP(
                                   "slantor::a11y", "Block %1, %2, on plane %1, which is horizontal: %3, %4, %5, %6."),
                {b.number, mass, forces[0], forces[1], forces[2], forces[3]});
            return;
        }
        add(SLANTOR_TRANSLATE_NOOP("slantor::a11y",
                                   "Block %1, %2, on plane %1 at %3 from the vertical: %4, %5, %6, %7."),
            {b.number, mass, withUnit(format_.whole(int(degrees)), Unit::Degrees, tr_), forces[0], forces[1], forces[2],
             forces[3]});
    }

    void drawing(bool forcesShown, bool labelsShown)
    {
        if (forcesShown && labelsShown)
            add(SLANTOR_TRANSLATE_NOOP("slantor::a11y",
                                       "Each force is drawn as an arrow from its block's centre, named at its tip."),
                {});
        else if (forcesShown)
            add(SLANTOR_TRANSLATE_NOOP(
                    "slantor::a11y",
                    "Each force is drawn as an arrow from its block's centre; the names at the tips are hidden."),
                {});
        else if (labelsShown)
            add(SLANTOR_TRANSLATE_NOOP("slantor::a11y", "The force arrows are hidden; only their names are shown."),
                {});
        else
            add(SLANTOR_TRANSLATE_NOOP("slantor::a11y", "The force arrows and their names are hidden."), {});
    }

    std::string take() { return std::move(text_); }

private:
    /// Adds a sentence, a blank apart from the one before.
    void add(const char* sentence, std::initializer_list<std::string_view> args)
    {
        if (!text_.empty())
            text_ += ' ';
        text_ += fill(tr_(kContext, sentence, -1), args);
    }

    /// A force with its value, and its direction unless it shows as zero.
    std::string force(const ForceWords& words, double value) const
    {
        const std::string shown = format_.fixed2(value);
        const char* text = shown != zero_ ? words.withDirection : words.withoutDirection;
        return fill(tr_(kContext, text, -1), {withUnit(shown, Unit::Newtons, tr_)});
    }

    const SceneState& s_;
    const NumberFormat& format_;
    const Translate& tr_;
    const std::string zero_;
    std::string text_;
};

/// `text` in the listener's language, with `args` filled in.
std::string say(const Translate& tr, const char* text, std::initializer_list<std::string_view> args = {})
{
    return fill(tr(kContext, text, -1), args);
}

} // namespace

std::string untranslated(const char*, const char* text, int)
{
    return text;
}

std::string fill(std::string_view text, std::initializer_list<std::string_view> args)
{
    std::string filled;
    filled.reserve(text.size());
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char c = text[at];
        if (c == '%' && at + 1 < text.size() && text[at + 1] >= '1' && text[at + 1] <= '9') {
            const auto index = std::size_t(text[at + 1] - '1');
            if (index < args.size()) {
                filled += *(args.begin() + index);
                ++at;
                continue;
            }
        }
        filled += c;
    }
    return filled;
}

int countOf(std::string_view shownNumber)
{
    int count = 0;
    if (shownNumber.empty() || shownNumber.size() > 6)
        return 2;
    for (const char c : shownNumber) {
        if (c < '0' || c > '9')
            return 2;
        count = count * 10 + (c - '0');
    }
    return count;
}

std::string withUnit(std::string_view shownNumber, Unit unit, const Translate& tr)
{
    if (shownNumber.empty() || unit == Unit::None)
        return std::string(shownNumber);
    return fill(pick(tr, numberWith(unit), countOf(shownNumber)), {shownNumber});
}

std::string valueName(std::string_view what, std::string_view shownNumber, Unit unit, const Translate& tr)
{
    if (shownNumber.empty())
        return std::string(what);
    return say(tr, SLANTOR_TRANSLATE_NOOP("slantor::a11y", "%1: %2"), {what, withUnit(shownNumber, unit, tr)});
}

std::string unitWords(std::string_view shownNumber, Unit unit, const Translate& tr)
{
    if (unit == Unit::None)
        return {};
    return pick(tr, unitAlone(unit), countOf(shownNumber));
}

std::string afterSliderMove(std::string_view spokenValue, const Readings& heard, const Readings& now,
                            const Translate& tr)
{
    std::string text(spokenValue);
    const auto reading = [&](const char* words, const std::string& before, const std::string& after) {
        if (after != before && !after.empty()) {
            text += ", ";
            text += say(tr, words, {withUnit(after, Unit::Newtons, tr)});
        }
    };
    reading(SLANTOR_TRANSLATE_NOOP("slantor::a11y", "tension %1"), heard.tension, now.tension);
    reading(SLANTOR_TRANSLATE_NOOP("slantor::a11y", "normal force on M1 %1"), heard.normal1, now.normal1);
    reading(SLANTOR_TRANSLATE_NOOP("slantor::a11y", "normal force on M2 %1"), heard.normal2, now.normal2);
    return text;
}

std::string afterStart(double accel, const NumberFormat& format, const Translate& tr)
{
    const std::string value = withUnit(format.fixed2(std::abs(accel)), Unit::MetresPerSecondSquared, tr);
    if (sim::isNegligible(accel))
        return say(tr, SLANTOR_TRANSLATE_NOOP("slantor::a11y", "%1, the blocks stay at rest"), {value});
    return say(tr,
               accel > 0.0 ? SLANTOR_TRANSLATE_NOOP("slantor::a11y", "%1, block 1 moves up plane 1")
                           : SLANTOR_TRANSLATE_NOOP("slantor::a11y", "%1, block 1 moves down plane 1"),
               {value});
}

std::string afterMotionEnded(const Translate& tr)
{
    return say(tr, SLANTOR_TRANSLATE_NOOP("slantor::a11y", "The motion has ended, press Reset to continue"));
}

std::string afterReset(const SliderValues& values, const Translate& tr)
{
    const auto pair = [&](const char* both, const char* each, const std::string& value1, const std::string& value2,
                          Unit unit) {
        if (value1 == value2)
            return say(tr, both, {withUnit(value1, unit, tr)});
        return say(tr, each, {withUnit(value1, unit, tr), withUnit(value2, unit, tr)});
    };
    return say(tr, SLANTOR_TRANSLATE_NOOP("slantor::a11y", "Start values restored, %1, %2"),
               {pair(SLANTOR_TRANSLATE_NOOP("slantor::a11y", "both masses %1"),
                     SLANTOR_TRANSLATE_NOOP("slantor::a11y", "Mass M1 %1, Mass M2 %2"), values.mass1, values.mass2,
                     Unit::Kilograms),
                pair(SLANTOR_TRANSLATE_NOOP("slantor::a11y", "both angles %1"),
                     SLANTOR_TRANSLATE_NOOP("slantor::a11y", "angle of plane 1 %1, angle of plane 2 %2"), values.angle1,
                     values.angle2, Unit::Degrees)});
}

std::string afterCheckBox(Drawing drawing, bool shown, const Translate& tr)
{
    if (drawing == Drawing::ForceArrows)
        return say(tr, shown ? SLANTOR_TRANSLATE_NOOP("slantor::a11y", "Force arrows shown")
                             : SLANTOR_TRANSLATE_NOOP("slantor::a11y", "Force arrows hidden"));
    return say(tr, shown ? SLANTOR_TRANSLATE_NOOP("slantor::a11y", "Force names shown")
                         : SLANTOR_TRANSLATE_NOOP("slantor::a11y", "Force names hidden"));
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
                            const NumberFormat& format, const Translate& tr)
{
    Sentences words(state, format, tr);
    words.motion(motion);
    words.block({"1", state.M1, state.alpha, state.F1, false});
    words.block({"2", state.M2, state.beta, state.F2, true});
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
        text_ = describePicture(state, scene, motion, format_, tr_);
        described_ = now;
    }
    return text_;
}

} // namespace slantor::a11y
