#include "a11y/spoken_text.h"

#include "i18n/translatable.h"

#include <algorithm>
#include <array>
#include <utility>

namespace slantor::a11y {

using sim::Phase;
using sim::Readout;
using sim::ShownNumber;
using sim::SideReadout;

namespace {

/// The form of `words` for the count `n`, in the listener's language.
std::string pick(const Translate& tr, const Plural& words, int n, const char* context = kContext)
{
    std::string text = tr(context, words.other, n);
    // Without a catalogue the English plural comes back: English takes its
    // singular for a count of 1.
    if (n == 1 && text == words.other)
        return words.one;
    return text;
}

/// A force as the picture tells it, with its direction, and without one for
/// a force that shows as zero.
struct ForceWords {
    const char* withDirection;
    const char* withoutDirection;
};

class Sentences {
public:
    Sentences(const Readout& now, const Translate& tr) : now_(now), tr_(tr) {}

    void motion()
    {
        const bool block1Rises = now_.block1Rises;
        switch (now_.phase) {
        case Phase::AtRest:
            add(SLANTOR_TRANSLATE_NOOP("slantor::a11y", "The blocks are at rest."), {});
            return;
        case Phase::Moving:
            add(block1Rises
                    ? SLANTOR_TRANSLATE_NOOP("slantor::a11y",
                                             "Block 1 slides up plane 1 and block 2 down plane 2, accelerating at %1.")
                    : SLANTOR_TRANSLATE_NOOP("slantor::a11y",
                                             "Block 1 slides down plane 1 and block 2 up plane 2, accelerating at %1."),
                {withUnit(now_.acceleration.withoutSign(), Unit::MetresPerSecondSquared, tr_)});
            return;
        case Phase::Ended:
            add(block1Rises
                    ? SLANTOR_TRANSLATE_NOOP("slantor::a11y",
                                             "The motion has ended: block 1 slid up plane 1 and block 2 down plane 2.")
                    : SLANTOR_TRANSLATE_NOOP("slantor::a11y",
                                             "The motion has ended: block 1 slid down plane 1 and block 2 up plane 2."),
                {});
            return;
        }
    }

    /// Block `number` ("1" or "2") on its plane of the same number.
    void block(std::string_view number, const SideReadout& side)
    {
        const std::string mass = withUnit(side.mass, Unit::Kilograms, tr_);
        const std::string forces[] = {
            force({SLANTOR_TRANSLATE_NOOP("slantor::a11y", "weight %1 down"),
                   SLANTOR_TRANSLATE_NOOP("slantor::a11y", "weight %1")},
                  side.weight),
            force({SLANTOR_TRANSLATE_NOOP("slantor::a11y", "normal force %1 away from the plane"),
                   SLANTOR_TRANSLATE_NOOP("slantor::a11y", "normal force %1")},
                  side.normal),
            force({SLANTOR_TRANSLATE_NOOP("slantor::a11y", "along-plane force %1 down the slope"),
                   SLANTOR_TRANSLATE_NOOP("slantor::a11y", "along-plane force %1")},
                  side.along),
            force({SLANTOR_TRANSLATE_NOOP("slantor::a11y", "tension %1 up the slope towards the pulley"), kTension},
                  side.tension),
        };
        const int degrees = side.angleDegrees.whole;
        if (degrees == 0 || degrees == 90) {
            add(degrees == 0 ? SLANTOR_TRANSLATE_NOOP("slantor::a11y",
                                                      "Block %1, %2, on plane %1, which is vertical: %3, %4, %5, %6.")
                             : SLANTOR_TRANSLATE_NOOP(
                                   "slantor::a11y", "Block %1, %2, on plane %1, which is horizontal: %3, %4, %5, %6."),
                {number, mass, forces[0], forces[1], forces[2], forces[3]});
            return;
        }
        add(SLANTOR_TRANSLATE_NOOP("slantor::a11y",
                                   "Block %1, %2, on plane %1 at %3 from the vertical: %4, %5, %6, %7."),
            {number, mass, withUnit(side.angleDegrees, Unit::Degrees, tr_), forces[0], forces[1], forces[2],
             forces[3]});
    }

    void drawing()
    {
        if (now_.forcesShown && now_.labelsShown)
            add(SLANTOR_TRANSLATE_NOOP("slantor::a11y",
                                       "Each force is drawn as an arrow from its block's centre, named at its tip."),
                {});
        else if (now_.forcesShown)
            add(SLANTOR_TRANSLATE_NOOP(
                    "slantor::a11y",
                    "Each force is drawn as an arrow from its block's centre; the names at the tips are hidden."),
                {});
        else if (now_.labelsShown)
            add(SLANTOR_TRANSLATE_NOOP("slantor::a11y", "The force arrows are hidden; only their names are shown."),
                {});
        else
            add(SLANTOR_TRANSLATE_NOOP("slantor::a11y", "The force arrows and their names are hidden."), {});
    }

    std::string take() { return std::move(text_); }

private:
    /// Adds a sentence, a blank apart from the one before; none after an
    /// ideographic full stop, as Chinese and Japanese write.
    void add(const char* sentence, std::initializer_list<std::string_view> args)
    {
        if (!text_.empty() && !text_.ends_with("\u3002"))
            text_ += ' ';
        text_ += fill(tr_(kContext, sentence, -1), args);
    }

    /// A force with its value, and its direction unless it shows as zero.
    std::string force(const ForceWords& words, const ShownNumber& shown) const
    {
        const char* text = shown.zero ? words.withoutDirection : words.withDirection;
        return fill(tr_(kContext, text, -1), {withUnit(shown, Unit::Newtons, tr_)});
    }

    const Readout& now_;
    const Translate& tr_;
    std::string text_;
};

} // namespace

std::string untranslated(const char*, const char* text, int)
{
    return text;
}

std::string say(const Translate& tr, const char* text, std::initializer_list<std::string_view> args)
{
    return fill(tr(kContext, text, -1), args);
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

namespace {

/// The count that picks the plural form of a number as shown: a plain whole
/// number counts as itself; a number with decimals or a sign counts as 2, so
/// that it takes the plural in every language ("1.00 newtons").
int countOf(const ShownNumber& shown)
{
    return shown.decimals || shown.signLength > 0 ? 2 : shown.whole;
}

/// The number that the value box of `row` shows in `readout`, or null for a
/// row of another control.
const ShownNumber* shownIn(const Readout& readout, const ControlWords& row)
{
    for (const auto& [caption, objectName] : sim::kCaptions) {
        if (objectName == row.objectName)
            return sim::shownIn(readout, caption);
    }
    return nullptr;
}

} // namespace

std::string withUnit(const ShownNumber& shown, Unit unit, const Translate& tr)
{
    if (shown.text.empty() || unit == Unit::None)
        return shown.text;
    const UnitWords& words = wordsOf(unit);
    // A number with decimals takes the form its language gives decimals, by
    // its whole part: French "0,50 newton", Polish "34,68 niutona".
    if (shown.decimals && words.withDecimals.other != nullptr)
        return fill(pick(tr, words.withDecimals, shown.whole, kDecimalsContext), {shown.text});
    return fill(pick(tr, words.withNumber, countOf(shown)), {shown.text});
}

std::string valueName(std::string_view what, const ShownNumber& shown, Unit unit, const Translate& tr)
{
    if (shown.text.empty())
        return std::string(what);
    return say(tr, SLANTOR_TRANSLATE_NOOP("slantor::a11y", "%1: %2"), {what, withUnit(shown, unit, tr)});
}

std::string unitWords(const ShownNumber& shown, Unit unit, const Translate& tr)
{
    if (unit == Unit::None)
        return {};
    return pick(tr, wordsOf(unit).alone, countOf(shown));
}

std::string afterSliderMove(std::string_view lead, const Readout& heard, const Readout& now, const Translate& tr)
{
    std::string text(lead);
    std::vector<std::string> told;
    for (const ControlWords& row : kControls) {
        const ShownNumber* after = row.notice ? shownIn(now, row) : nullptr;
        if (after == nullptr || *after == *shownIn(heard, row))
            continue;
        std::string words = say(tr, row.notice, {withUnit(*after, row.unit, tr)});
        // Both frames show the tension: it is told once.
        if (std::find(told.begin(), told.end(), words) != told.end())
            continue;
        // The notice's parts are joined as the language writes a list: a comma
        // and a blank in English, an Arabic comma, an ideographic one.
        text = text.empty() ? words : say(tr, SLANTOR_TRANSLATE_NOOP("slantor::a11y", "%1, %2"), {text, words});
        told.push_back(std::move(words));
    }
    return text;
}

std::string afterStart(const Readout& now, const Translate& tr)
{
    const std::string value = withUnit(now.acceleration.withoutSign(), Unit::MetresPerSecondSquared, tr);
    if (now.phase != Phase::Moving)
        return say(tr, SLANTOR_TRANSLATE_NOOP("slantor::a11y", "%1, the blocks stay at rest"), {value});
    return say(tr,
               now.block1Rises ? SLANTOR_TRANSLATE_NOOP("slantor::a11y", "%1, block 1 moves up plane 1")
                               : SLANTOR_TRANSLATE_NOOP("slantor::a11y", "%1, block 1 moves down plane 1"),
               {value});
}

std::string afterMotionEnded(const Translate& tr)
{
    return say(tr, SLANTOR_TRANSLATE_NOOP("slantor::a11y", "The motion has ended, press Reset to continue"));
}

std::string afterReset(const Readout& now, const Translate& tr)
{
    const auto pair = [&](const char* both, const char* each, const ShownNumber& value1, const ShownNumber& value2,
                          Unit unit) {
        const std::string said1 = withUnit(value1, unit, tr);
        if (value1 == value2)
            return say(tr, both, {said1});
        return say(tr, each, {said1, withUnit(value2, unit, tr)});
    };
    const SideReadout& side1 = now.sides[0];
    const SideReadout& side2 = now.sides[1];
    return say(tr, SLANTOR_TRANSLATE_NOOP("slantor::a11y", "Start values restored, %1, %2"),
               {pair(SLANTOR_TRANSLATE_NOOP("slantor::a11y", "both masses %1"),
                     SLANTOR_TRANSLATE_NOOP("slantor::a11y", "Mass M1 %1, Mass M2 %2"), side1.mass, side2.mass,
                     Unit::Kilograms),
                pair(SLANTOR_TRANSLATE_NOOP("slantor::a11y", "both angles %1"),
                     SLANTOR_TRANSLATE_NOOP("slantor::a11y", "angle of plane 1 %1, angle of plane 2 %2"),
                     side1.angleDegrees, side2.angleDegrees, Unit::Degrees)});
}

std::string afterCheckBox(const ControlWords& row, bool checked, const Translate& tr)
{
    const char* words = checked ? row.notice : row.noticeCleared;
    return words ? say(tr, words) : std::string();
}

std::vector<std::string_view> sentencesOf(std::string_view text)
{
    // Numbers carry their decimal separator between digits, never before a
    // blank: a full stop and a blank end a sentence, as a danda and a blank do
    // in Hindi; Chinese and Japanese end one with an ideographic full stop,
    // with or without a blank after it.
    static constexpr std::array<std::string_view, 3> kEnds{". ", "\u0964 ", "\u3002"};
    std::vector<std::string_view> sentences;
    std::size_t from = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
        for (const std::string_view end : kEnds) {
            if (text.substr(at, end.size()) != end)
                continue;
            const std::size_t stop = end.back() == ' ' ? at + end.size() - 1 : at + end.size();
            sentences.push_back(text.substr(from, stop - from));
            from = stop < text.size() && text[stop] == ' ' ? stop + 1 : stop;
            at = from - 1;
            break;
        }
    }
    if (from < text.size())
        sentences.push_back(text.substr(from));
    return sentences;
}

std::string describePicture(const Readout& now, const Translate& tr)
{
    Sentences words(now, tr);
    words.motion();
    words.block("1", now.sides[0]);
    words.block("2", now.sides[1]);
    words.drawing();
    return words.take();
}

const std::string& PictureDescriber::describe(const Readout& now)
{
    if (described_ != now) {
        text_ = describePicture(now, tr_);
        described_ = now;
    }
    return text_;
}

} // namespace slantor::a11y
