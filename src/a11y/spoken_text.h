// What a screen reader says for the window: numbers with their units in words,
// what each action did, and the picture told as sentences. Plain C++, so the
// words can be checked without a window. They read the simulation's readout and
// work nothing out again: every number comes as the window shows it, with the
// whole part and the decimals that pick its unit's form.
#pragma once

#include "a11y/control_words.h"
#include "sim/number_format.h"
#include "sim/readout.h"

#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace slantor::a11y {

/// Puts a marked English text into the listener's language: `context` and
/// `text` as marked, `n` the count that picks a plural form, or -1 for a text
/// without one. Placeholders %1, %2 stay in, to be filled after. The window
/// passes QCoreApplication::translate; without one, the words stay English.
using Translate = std::function<std::string(const char* context, const char* text, int n)>;

/// The text as the code writes it: English.
std::string untranslated(const char* context, const char* text, int n);

/// `text` with %1, %2, ... replaced by `args` in turn; a placeholder may stand
/// more than once, or in another order, as a language's word order needs.
std::string fill(std::string_view text, std::initializer_list<std::string_view> args);

/// A marked text of kContext in the listener's language.
std::string say(const Translate& tr, const char* text, std::initializer_list<std::string_view> args = {});

/// A number as the window shows it, followed by its unit in words: "34.68
/// newtons", "1 kilogram", "45 degrees". A whole number picks the form by
/// itself, in whichever digits the locale writes it ("٥" is 5); a number with
/// decimals by its whole part from the unit's words for decimals ("1,00
/// Newton"); a number with a sign takes the form of 2, the plural in every
/// language. In English only a plain "1" takes the singular. An empty box
/// stays silent; with Unit::None the text comes back unchanged.
std::string withUnit(const sim::ShownNumber& shown, Unit unit, const Translate& tr = untranslated);

/// The name a listener hears for a box that shows a number: what it is, then
/// its value with the unit ("Tension on M1: 34.68 newtons"), or only what it is
/// while the box is empty ("Acceleration").
/// `what` comes already in the listener's language.
std::string valueName(std::string_view what, const sim::ShownNumber& shown, Unit unit,
                      const Translate& tr = untranslated);

/// The unit alone, agreeing with the shown number: "kilograms", "kilogram"
/// for a plain "1". A slider's description: Orca reads it after the slider's
/// name and number when the slider takes the focus ("Mass M1 slider 5.
/// kilograms"), and it can read no unit from anywhere else.
std::string unitWords(const sim::ShownNumber& shown, Unit unit, const Translate& tr = untranslated);

// What a notice says after an action. Each is short and tells only what the
// action changed, most important first. Commas and full stops alone separate
// the parts: at Orca's default punctuation level ("most") a colon, a semicolon
// or a minus sign is read out as a word.

/// After a slider has moved: `lead`, then each number of the window's boxes
/// that differs between `heard` and `now`, in the order of kControls, each
/// wording once: "10 kilograms, tension 46.24 newtons, normal force on M2
/// 69.37 newtons". `lead` is the slider's value with its unit, or only the
/// unit when the slider has the focus, as a reader says its number itself
/// then. The picture's own numbers are left to its description, to keep the
/// notice of a key press short.
std::string afterSliderMove(std::string_view lead, const sim::Readout& heard, const sim::Readout& now,
                            const Translate& tr = untranslated);

/// After Start: the size of the acceleration as the window shows it, with the
/// unit, and what the blocks do: "2.31 metres per second squared, block 1
/// moves up plane 1", or "0.00 metres per second squared, the blocks stay at
/// rest" when Start leaves them at rest. The direction is told in words, so no
/// minus sign is read.
std::string afterStart(const sim::Readout& now, const Translate& tr = untranslated);

/// When the blocks have stopped and the inputs wait for Reset: "The motion has
/// ended, press Reset to continue".
std::string afterMotionEnded(const Translate& tr = untranslated);

/// After Reset: "Start values restored, both masses 5 kilograms, both angles
/// 45 degrees"; each value by its own when the two sides differ.
std::string afterReset(const sim::Readout& now, const Translate& tr = untranslated);

/// After the check box `row` has changed: what its state now shows or hides
/// in the picture, "Force arrows hidden".
std::string afterCheckBox(const ControlWords& row, bool checked, const Translate& tr = untranslated);

/// The sentences of a text made of whole sentences, each but the last ending
/// in a full stop and a blank (a danda in Hindi; an ideographic full stop, with
/// or without a blank, in Chinese and Japanese), without that blank: the
/// picture's description, one sentence to a line for a reader's review commands.
std::vector<std::string_view> sentencesOf(std::string_view text);

/// The picture in sentences: which way the blocks move, each block's mass,
/// plane and four forces with their directions, and which arrows and names are
/// drawn. Forces that show as zero are given without a direction.
std::string describePicture(const sim::Readout& now, const Translate& tr = untranslated);

/// describePicture with a memory: the motion redraws the diagrams every 40 ms
/// with unchanged forces, so the words are built again only when the readout
/// has changed.
class PictureDescriber {
public:
    explicit PictureDescriber(Translate tr = untranslated) : tr_(std::move(tr)) {}

    /// The words for the picture as it stands now.
    const std::string& describe(const sim::Readout& now);

private:
    Translate tr_;
    std::optional<sim::Readout> described_;
    std::string text_;
};

} // namespace slantor::a11y
