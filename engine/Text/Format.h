#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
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

// `value` written with `pattern`, rounded in two steps: first to 7
// significant decimal digits, correctly rounded (what a float can be trusted
// to hold), then to the pattern's decimals with halves away from zero on
// those digits. So 1.005f, stored as 1.00499999..., shows "1.01" under
// "0.00". No digit grouping. A value that rounds to zero shows without a
// minus sign. NaN shows "NaN" and infinities "Infinity" / "-Infinity".
FixedText WriteFixed(float value, NumberPattern pattern, std::string_view decimalSeparator);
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
