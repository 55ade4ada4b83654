// What a screen reader says for the window: numbers with their units in words,
// and the picture told as sentences. Plain C++, so the words can be checked
// without a window; every number comes through the window's NumberFormat.
#pragma once

#include "sim/number_format.h"

#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace slantor::scene {
struct SceneModel;
}

namespace slantor::sim {
struct SceneState;
}

namespace slantor::a11y {

/// The context of every marked text here, as lupdate lists them.
inline constexpr const char* kContext = "slantor::a11y";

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

/// The count that picks the plural form of a number as shown: a whole number
/// counts as itself; a number with decimals or a sign counts as 2, so that it
/// takes the plural in every language ("1.00 newtons", "1,00 Newton"), as only
/// a plain "1" takes the singular in English.
int countOf(std::string_view shownNumber);

/// The unit a shown number is read with.
enum class Unit {
    None, ///< the text is read as it stands (the status line)
    Kilograms,
    Degrees,
    MetresPerSecondSquared,
    Newtons,
};

/// A number as the window shows it, followed by its unit in words: "34.68
/// newtons", "1 kilogram", "45 degrees". Only a plain "1" takes the singular.
/// An empty text stays empty; with Unit::None the text comes back unchanged.
std::string withUnit(std::string_view shownNumber, Unit unit, const Translate& tr = untranslated);

/// The name a listener hears for a box that shows a number: what it is, then
/// its value with the unit ("Tension on M1: 34.68 newtons"), or only what it is
/// while the box is empty ("Acceleration").
/// `what` comes already in the listener's language.
std::string valueName(std::string_view what, std::string_view shownNumber, Unit unit,
                      const Translate& tr = untranslated);

/// The unit alone, agreeing with the shown number: "kilograms", "kilogram"
/// for a plain "1". A slider's description: Orca reads it after the slider's
/// name and number when the slider takes the focus ("Mass M1 slider 5.
/// kilograms"), and it can read no unit from anywhere else.
std::string unitWords(std::string_view shownNumber, Unit unit, const Translate& tr = untranslated);

// What a notice says after an action. Each is short and tells only what the
// action changed, most important first. Commas and full stops alone separate
// the parts: at Orca's default punctuation level ("most") a colon, a semicolon
// or a minus sign is read out as a word.

/// The numbers beside the sliders that moving a slider can change, as the
/// window shows them.
struct Readings {
    std::string tension; ///< T, shown in both mass frames [N]
    std::string normal1; ///< N1 [N]
    std::string normal2; ///< N2 [N]
};

/// After a slider has moved: its value with the unit, then each reading that
/// differs from what was heard before, the tension first, as it pulls on both
/// blocks: "10 kilograms, tension 46.24 newtons, normal force on M2 69.37
/// newtons". The picture's own numbers are left to its description, to keep
/// the notice of a key press short.
std::string afterSliderMove(std::string_view spokenValue, const Readings& heard, const Readings& now,
                            const Translate& tr = untranslated);

/// After Start: the size of the acceleration as the window shows it, with the
/// unit, and what the blocks do: "2.31 metres per second squared, block 1
/// moves up plane 1", or "0.00 metres per second squared, the blocks stay at
/// rest" when the acceleration is too small to move them. The direction is
/// told in words, so no minus sign is read.
std::string afterStart(double accel, const sim::NumberFormat& format, const Translate& tr = untranslated);

/// When the blocks have stopped and the inputs wait for Reset: "The motion has
/// ended, press Reset to continue".
std::string afterMotionEnded(const Translate& tr = untranslated);

/// The four sliders' values as the window shows them ("5", "45").
struct SliderValues {
    std::string mass1;
    std::string angle1;
    std::string mass2;
    std::string angle2;
};

/// After Reset: "Start values restored, both masses 5 kilograms, both angles
/// 45 degrees"; each value by its own when the two sides differ.
std::string afterReset(const SliderValues& values, const Translate& tr = untranslated);

/// What a check box shows or hides in the picture.
enum class Drawing {
    ForceArrows, ///< Show Forces
    ForceNames,  ///< Show Labels
};

/// After a check box has changed: "Force arrows hidden", "Force names shown".
std::string afterCheckBox(Drawing drawing, bool shown, const Translate& tr = untranslated);

/// The sentences of a text made of whole sentences, each but the last ending
/// in a full stop and a blank, without that blank: the picture's description,
/// one sentence to a line for a reader's review commands.
std::vector<std::string_view> sentencesOf(std::string_view text);

/// How the blocks stand, as far as the picture's words go.
enum class Motion {
    AtRest,  ///< before Start, after Reset, or after a Start too weak to move them
    Moving,  ///< the motion timer is ticking
    Stopped, ///< the motion has ended and the inputs wait for Reset
};

/// The picture in sentences: which way the blocks move, each block's mass,
/// plane and four forces with their directions, and which arrows and names are
/// drawn. Forces that show as zero are given without a direction.
std::string describePicture(const sim::SceneState& state, const scene::SceneModel& scene, Motion motion,
                            const sim::NumberFormat& format, const Translate& tr = untranslated);

/// describePicture with a memory: the motion redraws the diagrams every 40 ms
/// with unchanged forces, so the words are built again only when something
/// they mention has changed.
class PictureDescriber {
public:
    explicit PictureDescriber(sim::NumberFormat format, Translate tr = untranslated)
        : format_(std::move(format)),
          tr_(std::move(tr))
    {
    }

    /// The words for the picture as it stands now.
    const std::string& describe(const sim::SceneState& state, const scene::SceneModel& scene, Motion motion);

private:
    /// Everything describePicture reads.
    struct Inputs {
        int M1, M2;
        float alpha, beta;
        double g, F1, F2, T, accel;
        bool forcesShown, labelsShown;
        Motion motion;
        friend bool operator==(const Inputs&, const Inputs&) = default;
    };

    sim::NumberFormat format_;
    Translate tr_;
    std::optional<Inputs> described_;
    std::string text_;
};

} // namespace slantor::a11y
