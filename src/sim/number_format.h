// The one way numbers are shown to the user.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace slantor::sim {

/// A number as the window shows it: the text of its box, and what the words
/// said with it need to agree with it. Arabic in Egypt shows -2.31 as
/// "\u061c-\u0662\u066b\u0663\u0661": its whole part is 2, it shows decimals, and its
/// sign takes the first four bytes.
struct ShownNumber {
    std::string text;           ///< in the locale's digits and separator; empty in an empty box
    std::size_t signLength = 0; ///< the bytes of the minus sign that begins `text`, none without one
    int whole = 0;              ///< its whole part as shown, without the sign: 34 for "-34.68"
    bool decimals = false;      ///< shown with decimals: "1.00" is not a count of one, as "1" is
    bool zero = false;          ///< every digit shown is 0, as in "0.00": a force said without a direction

    /// The number without its sign: a size whose direction is told in words.
    ShownNumber withoutSign() const { return {text.substr(signLength), 0, whole, decimals, zero}; }

    friend bool operator==(const ShownNumber&, const ShownNumber&) = default;
};

class NumberFormat {
public:
    /// How the user's locale writes a number, each part in UTF-8: its decimal
    /// separator, its digit zero (the other nine follow it, as in every set of
    /// decimal digits Unicode has) and its minus sign. Arabic in Egypt writes
    /// 34.68 as "٣٤٫٦٨": zero U+0660, separator U+066B.
    explicit NumberFormat(std::string decimalSeparator = ".", std::string zeroDigit = "0", std::string minusSign = "-");

    /// Two decimals, at least one digit before the separator, no digit grouping,
    /// a leading minus only for a value that does not round to zero: 0.5 shows
    /// "0.50", -2.3077 "-2.31", -0.001 "0.00". `value` must be finite.
    ShownNumber fixed2(double value) const;

    /// A whole number as plain decimal text: "45".
    ShownNumber whole(int value) const;

private:
    /// `text`, made of ASCII digits, an optional leading '-' and an optional
    /// '.', in the locale's writing.
    ShownNumber shown(std::string_view text) const;

    std::string decimalSeparator_;
    std::string minusSign_;
    std::array<std::string, 10> digits_;
};

/// The code point of the UTF-8 character that starts at `at` in `text`, with
/// `at` moved past it; nothing, and `at` left where it was, where no
/// well-formed character starts there (the end, a stray continuation byte, a
/// character cut short).
std::optional<char32_t> readCodePoint(std::string_view text, std::size_t& at);

} // namespace slantor::sim
