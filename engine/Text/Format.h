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

// A text of at most 8 bytes held in a little-endian word, first character in
// the lowest byte, the bytes past `size` zero: a caller can copy it with one
// fixed-size move instead of a length-dependent one.
struct PackedText {
    std::uint64_t bytes = 0;
    std::size_t size = 0;
};

namespace detail {

// 10^0 to 10^19.
inline constexpr std::array<std::uint64_t, 20> Pow10U = [] {
    std::array<std::uint64_t, 20> powers{};
    std::uint64_t power = 1;
    for (auto& p : powers) {
        p = power;
        power *= 10;
    }
    return powers;
}();

// Division of n < 2^25 by 10^d for d < 8 as a multiplication and a shift:
// with S = 25 + ceil(log2(10^d)) and R = ceil(2^S / 10^d), floor(n R / 2^S)
// = floor(n / 10^d), and n R stays below 2^51.
struct Reciprocal {
    std::uint64_t multiplier;
    int shift;
};

inline constexpr std::array<Reciprocal, 8> Reciprocals = [] {
    std::array<Reciprocal, 8> table{};
    for (std::size_t d = 0; d < table.size(); ++d) {
        const std::uint64_t divisor = Pow10U[d];
        int log2 = 0;
        while ((std::uint64_t{1} << log2) < divisor) {
            ++log2;
        }
        const int shift = 25 + log2;
        table[d] = {((std::uint64_t{1} << shift) + divisor - 1) / divisor, shift};
    }
    return table;
}();

// round(digits / 10^places) with halves away from zero, for digits up to
// 1.5 x 10^7 (7 significant digits, or 8 after a carry); 0 when places >= 8.
// The one rounding division of every fixed-decimal text.
inline std::uint64_t RoundedQuotient(std::uint64_t digits, int places) {
    if (places >= static_cast<int>(Reciprocals.size())) {
        return 0;  // below a tenth of a unit
    }
    const Reciprocal& r = Reciprocals[static_cast<std::size_t>(places)];
    const std::uint64_t halfUp = digits + Pow10U[static_cast<std::size_t>(places)] / 2;
    return (halfUp * r.multiplier) >> r.shift;
}

// "000" to "999" as the bytes of little-endian words.
inline constexpr std::array<std::uint32_t, 1000> ThreeDigits = [] {
    std::array<std::uint32_t, 1000> table{};
    for (std::uint32_t v = 0; v < 1000; ++v) {
        table[v] = (0x30 + v / 100) | ((0x30 + v / 10 % 10) << 8) | ((0x30 + v % 10) << 16);
    }
    return table;
}();

// 0 to 999 without leading zeros, as the bytes of a little-endian word, with
// the count of digits in the top byte.
inline constexpr std::array<std::uint32_t, 1000> LeadingDigits = [] {
    std::array<std::uint32_t, 1000> table{};
    for (std::uint32_t v = 0; v < 1000; ++v) {
        const std::uint32_t count = v >= 100 ? 3 : (v >= 10 ? 2 : 1);
        table[v] = (ThreeDigits[v] >> (8 * (3 - count))) | (count << 24);
    }
    return table;
}();

// How close to a half the fraction of y = |value| x 1000 may come, for
// 1 <= |value| < 1000, before the rounding of |value| to 7 significant
// digits (which moves y by at most 0.5 x 10^(c - 6) when y has c + 1
// digits before the point) could change the rounding to three decimals: a
// little above that bound, by binade of |value| (2^b to 2^(b+1)), in units
// of the binade's last significand bit (2^(b-23)). A binade that crosses 10
// or 100 takes the wider window of its upper part.
inline constexpr std::array<std::uint64_t, 10> BinadeWindows = [] {
    // The bound for c = 0 to 5 in units of 2^-40.
    std::array<std::uint64_t, 6> halfWindows{};
    double bound = 0.5000001e-6 * 1099511627776.0;  // 2^40
    for (auto& window : halfWindows) {
        window = static_cast<std::uint64_t>(bound) + 1;
        bound *= 10.0;
    }
    std::array<std::uint64_t, 10> windows{};
    for (int b = 0; b < 10; ++b) {
        const int c = b < 3 ? 3 : (b < 6 ? 4 : 5);  // integer digits of y, less one
        windows[static_cast<std::size_t>(b)] =
            (halfWindows[static_cast<std::size_t>(c)] >> (17 + b)) + 1;
    }
    return windows;
}();

// The two-step rounding of y = |value| x 1000 to a whole number, spelt out:
// |value| to 7 significant digits, halves to even, then to three decimals,
// halves away from zero. `significand` is |value| times 2^shift.
inline std::uint32_t RoundThreeDecimals(std::uint32_t significand, int shift, float magnitude) {
    // |value| has 1 + c integer digits, so its 7 digits are |value| x 10^(6 - c)
    // rounded, and dropping the last 3 - c of them leaves three decimals.
    const int c = (magnitude >= 10.0f ? 1 : 0) + (magnitude >= 100.0f ? 1 : 0);
    const std::uint64_t product = significand * Pow10U[static_cast<std::size_t>(6 - c)];
    const std::uint64_t low = std::uint64_t{1} << shift;
    // Round to nearest with halves to even: add just under a half, and the
    // last bit of the result rounds a tie up exactly when it is odd.
    const std::uint64_t digits = (product + (low / 2 - 1) + ((product >> shift) & 1)) >> shift;
    return static_cast<std::uint32_t>(RoundedQuotient(digits, 3 - c));
}

// The general path of WriteFixed, for every value and pattern.
void WriteFixedGeneral(FixedText& text, float value, NumberPattern pattern,
                       std::string_view decimalSeparator);

}  // namespace detail

// The number before a unit name: WriteFixed(value, ThreeDecimals, separator)
// for 1 <= |value| < 1000 and a one-byte separator, packed ("-999.999" is 8
// bytes). Returns false for anything else, and for the values that round up
// to 1000 (whose text is longer); WriteFixed handles those.
//
// It takes the shortest path from the float to the digits: |value| x 1000 in
// exact fixed point, one rounding, one division by 1000, no branch on the
// digits. Display code calls it every frame, and each step of it waits on
// the one before. Only where the rounding to 7 significant digits could
// move y across a half does it take the two steps one after the other.
inline bool TryPackThreeDecimals(float value, char separator, PackedText& text) {
    if constexpr (std::endian::native != std::endian::little) {
        return false;
    }
    constexpr std::uint32_t One = std::bit_cast<std::uint32_t>(1.0f);
    constexpr std::uint32_t Thousand = std::bit_cast<std::uint32_t>(1000.0f);
    const std::uint32_t bits = std::bit_cast<std::uint32_t>(value);
    const std::uint32_t magnitude = bits & 0x7FFFFFFFu;
    if (magnitude - One >= Thousand - One) {
        return false;  // below 1 (the difference wraps), 1000 and up, NaN and infinities
    }
    // |value| is the 24-bit significand over 2^shift, shift 14 to 23, so
    // y = |value| x 1000 is `product` with `shift` bits after the point.
    const int binade = static_cast<int>(magnitude >> 23) - 127;
    const int shift = 23 - binade;
    const std::uint32_t significand = (magnitude & 0x7FFFFFu) | 0x800000u;
    const std::uint64_t product = significand * std::uint64_t{1000};
    const std::uint64_t half = std::uint64_t{1} << (shift - 1);
    const std::uint64_t fraction = product & ((half << 1) - 1);
    const std::uint64_t distance = fraction > half ? fraction - half : half - fraction;
    std::uint32_t m = static_cast<std::uint32_t>((product + half) >> shift);  // below 10^6
    if (distance <= detail::BinadeWindows[static_cast<std::size_t>(binade)]) [[unlikely]] {
        m = detail::RoundThreeDecimals(significand, shift, std::bit_cast<float>(magnitude));
    }
    const std::uint32_t integer = m / 1000;
    if (integer >= 1000) [[unlikely]] {
        return false;
    }
    const std::uint32_t decimals = m - integer * 1000;
    const std::uint32_t leading = detail::LeadingDigits[integer];
    const int at = 8 * static_cast<int>(leading >> 24);
    std::uint64_t word = leading & 0xFFFFFFu;
    word |= std::uint64_t{static_cast<unsigned char>(separator)} << at;
    word |= std::uint64_t{detail::ThreeDigits[decimals]} << (at + 8);
    const auto sign = bits >> 31;
    text.bytes = (word << (8 * sign)) | (std::uint64_t{'-'} & (0 - std::uint64_t{sign}));
    text.size = static_cast<std::size_t>(at / 8 + 4) + sign;
    return true;
}

// `value` written with `pattern`, rounded in two steps: first to 7
// significant decimal digits, correctly rounded (what a float can be trusted
// to hold), then to the pattern's decimals with halves away from zero on
// those digits. So 1.005f, stored as 1.00499999..., shows "1.01" under
// "0.00". No digit grouping. A value that rounds to zero shows without a
// minus sign. NaN shows "NaN" and infinities "Infinity" / "-Infinity".
// The number before a unit name takes TryPackThreeDecimals, about three
// times quicker (bench/FormatBench.cpp); everything else the general path.
inline FixedText WriteFixed(float value, NumberPattern pattern, std::string_view decimalSeparator) {
    FixedText text;
    PackedText packed;
    // From 1 up the integer digit is there whatever the minimum.
    if (pattern.decimals == 3 && pattern.minIntegerDigits <= 1 && decimalSeparator.size() == 1 &&
        TryPackThreeDecimals(value, decimalSeparator[0], packed)) {
        std::memcpy(text.chars.data(), &packed.bytes, sizeof packed.bytes);
        text.size = packed.size;
        return text;
    }
    detail::WriteFixedGeneral(text, value, pattern, decimalSeparator);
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
