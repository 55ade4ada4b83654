// The one way numbers are shown to the user.
#pragma once

#include <string>

namespace slantor::sim {

class NumberFormat {
public:
    /// `decimalSeparator` is the user's locale's, UTF-8.
    explicit NumberFormat(std::string decimalSeparator = ".");

    /// Two decimals, at least one digit before the separator, no digit grouping,
    /// a leading minus only for a value that does not round to zero: 0.5 shows
    /// "0.50", -2.3077 "-2.31", -0.001 "0.00". `value` must be finite.
    std::string fixed2(double value) const;

    /// A whole number as plain decimal text: "45".
    std::string whole(int value) const;

private:
    std::string decimalSeparator_;
};

} // namespace slantor::sim
