// The one way numbers are shown to the user.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace slantor::sim {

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
    std::string fixed2(double value) const;

    /// A whole number as plain decimal text: "45".
    std::string whole(int value) const;

private:
    /// `text`, made of ASCII digits, '-' and '.', in the locale's writing.
    std::string localized(std::string_view text) const;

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
