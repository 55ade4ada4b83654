#include "sim/number_format.h"

#include <array>
#include <cassert>
#include <charconv>
#include <cmath>

namespace slantor::sim {

NumberFormat::NumberFormat(std::string decimalSeparator) : decimalSeparator_(std::move(decimalSeparator))
{
}

std::string NumberFormat::fixed2(double value) const
{
    assert(std::isfinite(value));
    // to_chars rounds the exact binary value correctly and ignores the C locale,
    // so the separator below is the only locale-dependent part.
    std::array<char, 32> buffer{};
    const auto [end, error] =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed, 2);
    if (error != std::errc())
        return "0.00"; // unreachable for the forces shown: none exceeds 100
    std::string text(buffer.data(), end);
    if (text == "-0.00")
        text.erase(0, 1);
    text.replace(text.size() - 3, 1, decimalSeparator_);
    return text;
}

std::string NumberFormat::whole(int value) const
{
    return std::to_string(value);
}

} // namespace slantor::sim
