#pragma once

#include <array>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/Text/Culture.h"

// Number and duration texts shown to the player. Everything here is a pure
// function of its arguments and the culture handed in.
namespace rue::engine::Format {

// A fixed numeric pattern such as "0.00", "0.000" or "#.000": a minimum count
// of integer digits (the '0's before the point; '#' alone means none, so 0.5
// shows as ".500") and an exact count of decimals (the '0's after it).
struct NumberPattern {
    int minIntegerDigits = 1;
    int decimals = 0;
};

inline constexpr NumberPattern TwoDecimals{1, 2};             // "0.00"
inline constexpr NumberPattern ThreeDecimals{1, 3};           // "0.000"
inline constexpr NumberPattern ThreeDecimalsNoInteger{0, 3};  // "#.000"

// Reads a pattern made of optional '#'s, then '0's, then optionally '.' and
// '0's: "0.00", "#.000", "0", "00.0". At most 9 of each kind of digit.
// Anything else raises std::invalid_argument.
NumberPattern ParsePattern(std::string_view pattern);

// A formatted number kept on the stack, for callers that must not allocate.
struct FixedText {
    static constexpr std::size_t Capacity = 96;
    std::array<char, Capacity> chars;  // the first `size` are written
    std::size_t size = 0;

    std::string_view View() const { return {chars.data(), size}; }
};

namespace detail {

// "000" to "999" as the bytes of little-endian words.
inline constexpr std::array<std::uint32_t, 1000> ThreeDigits = [] {
    std::array<std::uint32_t, 1000> table{};
    for (std::uint32_t v = 0; v < 1000; ++v) {
        table[v] = (0x30 + v / 100) | ((0x30 + v / 10 % 10) << 8) | ((0x30 + v % 10) << 16);
    }
    return table;
}();

// Just above 0.5 x 10^(c - 6): how close to a half the fraction of
// |value| x 10^decimals may come, when that product has c + 1 digits before
// the point, before the rounding to 7 significant digits could change the
// pattern's rounding.
inline constexpr std::array<double, 6> HalfWindows = {5.000001e-7, 5.000001e-6, 5.000001e-5,
                                                      5.000001e-4, 5.000001e-3, 5.000001e-2};

inline constexpr std::array<double, 4> DecimalScales = {1.0, 10.0, 100.0, 1000.0};

// The texts of at most 8 bytes ("-999.999") that round the same with and
// without the 7-digit step, written without a loop or a call: the common
// display case. Returns false for anything else.
template <int Decimals>
bool TryWriteShort(FixedText& text, float value, int minIntegerDigits,
                   std::string_view decimalSeparator) {
    static_assert(Decimals >= 1 && Decimals <= 3);
    if (std::endian::native != std::endian::little || decimalSeparator.size() != 1 ||
        minIntegerDigits > 3) {
        return false;
    }
    // Exact: 24 bits times at most 10 more.
    const double y = static_cast<double>(std::fabs(value)) * DecimalScales[Decimals];
    if (!(y < 1e6)) {
        return false;  // also NaN and infinities
    }
    const auto whole = static_cast<std::int64_t>(y);
    const double fraction = y - static_cast<double>(whole);
    const int c = (y >= 1e1) + (y >= 1e2) + (y >= 1e3) + (y >= 1e4) + (y >= 1e5);
    if (!(std::fabs(fraction - 0.5) > HalfWindows[static_cast<std::size_t>(c)])) {
        return false;
    }
    constexpr std::uint32_t Scale = Decimals == 1 ? 10 : (Decimals == 2 ? 100 : 1000);
    const auto m = static_cast<std::uint32_t>(whole) + (fraction > 0.5 ? 1u : 0u);
    const std::uint32_t integer = m / Scale;
    if (integer >= 1000) {
        return false;
    }
    const std::uint32_t decimals = m % Scale;
    int integerDigits = integer == 0 ? 0 : 1 + (integer >= 10) + (integer >= 100);
    integerDigits = integerDigits > minIntegerDigits ? integerDigits : minIntegerDigits;
    const int sign = std::signbit(value) && m != 0 ? 1 : 0;
    // Assembled in a register and stored at once, so that reading the text
    // back can take it straight from the store.
    std::uint64_t word = sign ? '-' : 0;
    int at = 8 * sign;
    word |= std::uint64_t{ThreeDigits[integer] >> (8 * (3 - integerDigits))} << at;
    at += 8 * integerDigits;
    word |= std::uint64_t{static_cast<unsigned char>(decimalSeparator[0])} << at;
    at += 8;
    word |= std::uint64_t{ThreeDigits[decimals] >> (8 * (3 - Decimals))} << at;
    at += 8 * Decimals;
    std::memcpy(text.chars.data(), &word, sizeof word);
    text.size = static_cast<std::size_t>(at / 8);
    return true;
}

void WriteFixedGeneral(FixedText& text, float value, NumberPattern pattern,
                       std::string_view decimalSeparator);

}  // namespace detail

// `value` written with `pattern`, rounded in two steps: first to 7
// significant decimal digits, correctly rounded (what a float can be trusted
// to hold), then to the pattern's decimals with halves away from zero on
// those digits. So 1.005f, stored as 1.00499999..., shows "1.01" under
// "0.00". No digit grouping. A value that rounds to zero shows without a
// minus sign. NaN shows "NaN" and infinities "Infinity" / "-Infinity".
inline FixedText WriteFixed(float value, NumberPattern pattern, std::string_view decimalSeparator) {
    FixedText text;
    bool done = false;
    switch (pattern.decimals) {
        case 2:
            done =
                detail::TryWriteShort<2>(text, value, pattern.minIntegerDigits, decimalSeparator);
            break;
        case 3:
            done =
                detail::TryWriteShort<3>(text, value, pattern.minIntegerDigits, decimalSeparator);
            break;
        default:
            break;
    }
    if (!done) {
        detail::WriteFixedGeneral(text, value, pattern, decimalSeparator);
    }
    return text;
}

std::string Fixed(float value, NumberPattern pattern,
                  const Culture& culture = Culture::Invariant());
std::string Fixed(float value, std::string_view pattern,
                  const Culture& culture = Culture::Invariant());

// The shortest text that reads back as the same float ("3", "1.5", "1e+20"),
// with the culture's decimal separator.
std::string Shortest(float value, const Culture& culture = Culture::Invariant());

// A duration of `ticks` (100 ns each) in the standard form
// [-][d.]hh:mm:ss[.fffffff]: the day part only when non-zero, the seven-digit
// fraction only when non-zero ("00:01:30", "1.02:03:04", "-00:00:00.5000000").
std::string Duration(std::int64_t ticks);

// A duration written with a custom pattern of day, hour, minute, second and
// fraction fields: "d" to "dddddddd" (whole days, at least that many digits),
// "h"/"hh", "m"/"mm", "s"/"ss" (the component within its day, hour or
// minute; the doubled form has two digits), "f" to "fffffff" (that many
// digits of the fraction, truncated) and "F" to "FFFFFFF" (the same without
// trailing zeros). A backslash makes the next character literal and text in
// single or double quotes is literal; any other character raises
// std::invalid_argument. No sign is written. Example: "m\m\ ss\s" gives
// "2m 05s".
std::string Duration(std::int64_t ticks, std::string_view pattern);

// `pattern` with every "{n}" replaced by args[n]; "{{" and "}}" stand for
// single braces. A bad index or an unmatched brace raises
// std::invalid_argument. Example: Composite("{0}h {1}m", {"1", "5"}) is
// "1h 5m".
std::string Composite(std::string_view pattern, std::initializer_list<std::string_view> args);

}  // namespace rue::engine::Format
