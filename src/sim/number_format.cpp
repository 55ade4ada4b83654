// SPDX-FileCopyrightText: The Slantor developers
//
// SPDX-License-Identifier: MIT

#include "sim/number_format.h"

#include <array>
#include <cassert>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string_view>

namespace slantor::sim {

namespace {

/// The code point that `utf8` holds; U+0030 for anything but one
/// well-formed character.
char32_t onlyCodePoint(std::string_view utf8)
{
    std::size_t at = 0;
    const std::optional<char32_t> point = readCodePoint(utf8, at);
    return point && at == utf8.size() ? *point : U'0';
}

/// `value` with two decimals in `buffer`, the exact binary value correctly
/// rounded, as printf writes it in the C locale, whatever locale the program
/// runs in (the locale's writing comes in later); empty if it does not fit.
std::string_view writeFixed2(std::array<char, 32>& buffer, double value)
{
#ifdef __EMSCRIPTEN__
    // The web build's C++ library has no floating-point to_chars; its C library
    // writes the same digits, and its printf knows no locale but C.
    const int length = std::snprintf(buffer.data(), buffer.size(), "%.2f", value);
    return length > 0 && std::size_t(length) < buffer.size() ? std::string_view(buffer.data(), std::size_t(length))
                                                             : std::string_view();
#else
    const auto [end, error] =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed, 2);
    return error == std::errc() ? std::string_view(buffer.data(), std::size_t(end - buffer.data()))
                                : std::string_view();
#endif
}

std::string toUtf8(char32_t point)
{
    std::string text;
    if (point < 0x80) {
        text += char(point);
    } else if (point < 0x800) {
        text += char(0xC0 | (point >> 6));
        text += char(0x80 | (point & 0x3F));
    } else if (point < 0x10000) {
        text += char(0xE0 | (point >> 12));
        text += char(0x80 | ((point >> 6) & 0x3F));
        text += char(0x80 | (point & 0x3F));
    } else {
        text += char(0xF0 | (point >> 18));
        text += char(0x80 | ((point >> 12) & 0x3F));
        text += char(0x80 | ((point >> 6) & 0x3F));
        text += char(0x80 | (point & 0x3F));
    }
    return text;
}

} // namespace

std::optional<char32_t> readCodePoint(std::string_view text, std::size_t& at)
{
    if (at >= text.size())
        return std::nullopt;
    const auto byte = [&text](std::size_t i) { return char32_t(static_cast<unsigned char>(text[i])); };
    const char32_t lead = byte(at);
    std::size_t length = 1;
    char32_t point = lead;
    if (lead >= 0xF8 || (lead >= 0x80 && lead < 0xC0)) {
        return std::nullopt;
    } else if (lead >= 0xF0) {
        length = 4;
        point = lead & 0x07;
    } else if (lead >= 0xE0) {
        length = 3;
        point = lead & 0x0F;
    } else if (lead >= 0xC0) {
        length = 2;
        point = lead & 0x1F;
    }
    if (text.size() - at < length)
        return std::nullopt;
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80)
            return std::nullopt;
        point = (point << 6) | (byte(at + i) & 0x3F);
    }
    at += length;
    return point;
}

NumberFormat::NumberFormat(std::string decimalSeparator, std::string zeroDigit, std::string minusSign)
    : decimalSeparator_(std::move(decimalSeparator)),
      minusSign_(std::move(minusSign))
{
    const char32_t zero = onlyCodePoint(zeroDigit);
    for (std::size_t digit = 0; digit < digits_.size(); ++digit)
        digits_[digit] = toUtf8(zero + char32_t(digit));
}

ShownNumber NumberFormat::shown(std::string_view text) const
{
    ShownNumber number;
    number.text.reserve(text.size() * 2);
    number.zero = text.find_first_of("123456789") == std::string_view::npos;
    bool beforeSeparator = true;
    for (const char c : text) {
        if (c >= '0' && c <= '9') {
            number.text += digits_[std::size_t(c - '0')];
            // No number shown comes near the largest int: the forces stay below 100.
            if (beforeSeparator && number.whole < std::numeric_limits<int>::max() / 10)
                number.whole = number.whole * 10 + (c - '0');
        } else if (c == '-') {
            number.text += minusSign_;
            number.signLength = minusSign_.size();
        } else if (c == '.') {
            number.text += decimalSeparator_;
            beforeSeparator = false;
            number.decimals = true;
        } else {
            number.text += c;
        }
    }
    return number;
}

ShownNumber NumberFormat::fixed2(double value) const
{
    assert(std::isfinite(value));
    std::array<char, 32> buffer{};
    std::string_view text = writeFixed2(buffer, value);
    if (text.empty())
        text = "0.00"; // unreachable: no force exceeds 100
    if (text == "-0.00")
        text.remove_prefix(1);
    return shown(text);
}

ShownNumber NumberFormat::whole(int value) const
{
    return shown(std::to_string(value));
}

} // namespace slantor::sim
