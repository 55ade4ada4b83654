#include "a11y/spoken_text.h"

#include "i18n/translatable.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace slantor::a11y {

using sim::NumberFormat;
using sim::Phase;
using sim::Readout;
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
    Sentences(const Readout& now, const NumberFormat& format, const Translate& tr)
        : now_(now),
          format_(format),
          tr_(tr),
          zero_(format.fixed2(0.0))
    {
    }

    void motion()
    {
        const bool block1Rises = now_.acceleration > 0.0;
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
                {withUnit(format_.fixed2(std::abs(now_.acceleration)), Unit::MetresPerSecondSquared, tr_)});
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
        const std::string mass = withUnit(format_.whole(side.mass), Unit::Kilograms, tr_);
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
        if (side.angleDegrees == 0 || side.angleDegrees == 90) {
            add(side.angleDegrees == 0
                    ? SLANTOR_TRANSLATE_NOOP("slantor::a11y",
                                             "Block %1, %2, on plane %1, which is vertical: %3, %4, %5, %6.")
                    : SLANTOR_TRANSLATE_NOOP("slantor::a11y",
                                             "Block %1, %2, on plane %1, which is horizontal: %3, %4, %5, %6."),
                {number, mass, forces[0], forces[1], forces[2], forces[3]});
            return;
        }
        add(SLANTOR_TRANSLATE_NOOP("slantor::a11y",
                                   "Block %1, %2, on plane %1 at %3 from the vertical: %4, %5, %6, %7."),
            {number, mass, withUnit(format_.whole(side.angleDegrees), Unit::Degrees, tr_), forces[0], forces[1],
             forces[2], forces[3]});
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
    std::string force(const ForceWords& words, double value) const
    {
        const std::string shown = format_.fixed2(value);
        const char* text = shown != zero_ ? words.withDirection : words.withoutDirection;
        return fill(tr_(kContext, text, -1), {withUnit(shown, Unit::Newtons, tr_)});
    }

    const Readout& now_;
    const NumberFormat& format_;
    const Translate& tr_;
    const std::string zero_;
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

std::string shownNumber(double value, Unit unit, const NumberFormat& format)
{
    return wordsOf(unit).wholeNumbers ? format.whole(int(std::lround(value))) : format.fixed2(value);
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

/// A number as shown, read back: the whole number before its separator, and
/// whether anything but digits stands in it.
struct ShownCount {
    int whole = 0;
    int digits = 0;
    bool decimals = false; ///< a separator, with digits before it
    bool other = false;    ///< a sign, or anything but a digit or a separator
};

ShownCount readShown(std::string_view shownNumber)
{
    // The digit zero of each set of decimal digits a locale may show numbers
    // in: Western, Arabic-Indic, Persian, Devanagari, Bengali, Thai, full-width.
    static constexpr std::array<char32_t, 7> kZeros{U'0', 0x0660, 0x06F0, 0x0966, 0x09E6, 0x0E50, 0xFF10};
    ShownCount read;
    for (std::size_t at = 0; at < shownNumber.size();) {
        const std::optional<char32_t> point = sim::readCodePoint(shownNumber, at);
        if (!point) {
            read.other = true;
            return read;
        }
        const auto zero =
            std::find_if(kZeros.begin(), kZeros.end(), [&point](char32_t z) { return *point >= z && *point <= z + 9; });
        if (zero != kZeros.end()) {
            if (!read.decimals && ++read.digits <= 6)
                read.whole = read.whole * 10 + int(*point - *zero);
        } else if (read.digits > 0 && !read.decimals) {
            read.decimals = true;
        } else {
            read.other = true;
        }
    }
    return read;
}

/// The count that picks the plural form of a number read back: a separator or
/// a sign, and the number takes the plural.
int countOf(const ShownCount& read)
{
    return read.digits == 0 || read.digits > 6 || read.decimals || read.other ? 2 : read.whole;
}

} // namespace

int countOf(std::string_view shownNumber)
{
    return countOf(readShown(shownNumber));
}

std::string withUnit(std::string_view shownNumber, Unit unit, const Translate& tr)
{
    if (shownNumber.empty() || unit == Unit::None)
        return std::string(shownNumber);
    const UnitWords& words = wordsOf(unit);
    const ShownCount read = readShown(shownNumber);
    // A number with decimals takes the form its language gives decimals, by
    // its whole part: French "0,50 newton", Polish "34,68 niutona".
    if (read.decimals && words.withDecimals.other != nullptr && read.digits <= 6)
        return fill(pick(tr, words.withDecimals, read.whole, kDecimalsContext), {shownNumber});
    return fill(pick(tr, words.withNumber, countOf(read)), {shownNumber});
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
    return pick(tr, wordsOf(unit).alone, countOf(shownNumber));
}

std::string afterSliderMove(std::string_view lead, const Readout& heard, const Readout& now, const NumberFormat& format,
                            const Translate& tr)
{
    std::string text(lead);
    std::vector<std::string> told;
    for (const ControlWords& row : kControls) {
        if (row.notice == nullptr || row.reading == nullptr)
            continue;
        const std::string after = shownNumber(row.reading(now), row.unit, format);
        if (after == shownNumber(row.reading(heard), row.unit, format))
            continue;
        std::string words = say(tr, row.notice, {withUnit(after, row.unit, tr)});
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

std::string afterStart(const Readout& now, const NumberFormat& format, const Translate& tr)
{
    const std::string value = withUnit(format.fixed2(std::abs(now.acceleration)), Unit::MetresPerSecondSquared, tr);
    if (now.phase != Phase::Moving)
        return say(tr, SLANTOR_TRANSLATE_NOOP("slantor::a11y", "%1, the blocks stay at rest"), {value});
    return say(tr,
               now.acceleration > 0.0 ? SLANTOR_TRANSLATE_NOOP("slantor::a11y", "%1, block 1 moves up plane 1")
                                      : SLANTOR_TRANSLATE_NOOP("slantor::a11y", "%1, block 1 moves down plane 1"),
               {value});
}

std::string afterMotionEnded(const Translate& tr)
{
    return say(tr, SLANTOR_TRANSLATE_NOOP("slantor::a11y", "The motion has ended, press Reset to continue"));
}

std::string afterReset(const Readout& now, const NumberFormat& format, const Translate& tr)
{
    const auto pair = [&](const char* both, const char* each, int value1, int value2, Unit unit) {
        const std::string said1 = withUnit(format.whole(value1), unit, tr);
        if (value1 == value2)
            return say(tr, both, {said1});
        return say(tr, each, {said1, withUnit(format.whole(value2), unit, tr)});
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

std::string describePicture(const Readout& now, const NumberFormat& format, const Translate& tr)
{
    Sentences words(now, format, tr);
    words.motion();
    words.block("1", now.sides[0]);
    words.block("2", now.sides[1]);
    words.drawing();
    return words.take();
}

const std::string& PictureDescriber::describe(const Readout& now)
{
    if (described_ != now) {
        text_ = describePicture(now, format_, tr_);
        described_ = now;
    }
    return text_;
}

} // namespace slantor::a11y
