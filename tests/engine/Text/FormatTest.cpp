/*
 * Checks the texts Format writes for fixed-point numbers, shortest floats, durations and numbered
 * placeholders, and that it throws on malformed patterns. Fixed-point numbers are rounded twice,
 * first to seven significant digits and then to the decimals of the pattern. Tables of cases show
 * this on chosen numbers; ReferenceFixed repeats it on a string of digits and ExactDisplayText in
 * 64-bit integers, and two tests compare Format with them over large sets of floats. The larger of
 * the two divides its range among threads, which count their failures in one atomic.
 */
#include "engine/Text/Format.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Text/Culture.h"
#include "tests/support/Exhaustive.h"

namespace rue::engine {
namespace {

// Durations are counted in ticks of 100 nanoseconds, ten million to the second.
constexpr std::int64_t Second = 10'000'000;
constexpr std::int64_t Millisecond = 10'000;

struct FixedCase {
    float value;
    const char* pattern;
    const char* expected;
};

TEST(FormatFixed, PatternsRoundInTwoSteps) {
    const float inf = std::numeric_limits<float>::infinity();
    // The first rounding can decide the second. 2.675f is really 2.67499995..., which would give
    // 2.67 in one step; seven digits make it 2.675000, and the half then goes away from zero to
    // 2.68. 0.00049999f keeps its digits in the first step and so stays below the half.
    const FixedCase cases[] = {
        {250.0f, "0.00", "250.00"},
        {0.05f, "0.00", "0.05"},
        {1.005f, "0.00", "1.01"},  // 1.00499999... -> 1.005000 -> 1.01
        {2.675f, "0.00", "2.68"},
        {0.125f, "0.00", "0.13"},  // halves away from zero
        {-0.125f, "0.00", "-0.13"},
        {0.124999f, "0.00", "0.12"},
        {-0.001f, "0.00", "0.00"},  // rounds to zero: no minus sign
        {-0.0f, "0.00", "0.00"},
        {12.345f, "0.000", "12.345"},
        {999.9996f, "0.000", "1000.000"},
        {1.2345675f, "0.000", "1.235"},
        {1.0f / 3.0f, "0.000", "0.333"},
        {0.5f, "#.000", ".500"},
        {0.0f, "#.000", ".000"},
        {-2.5f, "#.000", "-2.500"},
        {1.5f, "#.000", "1.500"},
        {2.5f, "0", "3"},
        {5.25f, "00.0", "05.3"},
        {7.0f, "000", "007"},
        {1234566.5f, "0.00", "1234566.00"},  // 7 digits: the tie goes to even
        {1234567.5f, "0.00", "1234568.00"},
        {123456789.0f, "0.00", "123456800.00"},
        {3.4028235e38f, "0.00", "340282300000000000000000000000000000000.00"},
        {-1e20f, "#.000", "-100000000000000000000.000"},
        {1e-7f, "0.000", "0.000"},
        {0.0005f, "0.000", "0.001"},
        {0.00049999f, "0.000", "0.000"},
        {std::numeric_limits<float>::denorm_min(), "0.00", "0.00"},
        {std::numeric_limits<float>::quiet_NaN(), "0.00", "NaN"},
        {inf, "0.00", "Infinity"},
        {-inf, "0.000", "-Infinity"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.pattern) + " of " + std::to_string(c.value));
        EXPECT_EQ(Format::Fixed(c.value, c.pattern), c.expected);
    }
}

TEST(FormatFixed, UsesTheCultureSeparator) {
    EXPECT_EQ(Format::Fixed(1.5f, "0.00", Culture(",")), "1,50");
    // The '#' drops a lone zero before the separator, but the minus sign stays.
    EXPECT_EQ(Format::Fixed(-0.5f, "#.000", Culture(",")), "-,500");
    // The separator may be longer than one byte. The expected text is split into two literals
    // because a hex escape takes in all the hex digits that follow it: written in one piece, the
    // 500 would become part of the last escape.
    EXPECT_EQ(Format::Fixed(1.5f, "0.000", Culture("\xD9\xAB")),
              "1\xD9\xAB"
              "500");
    EXPECT_EQ(Format::Fixed(42.0f, "0", Culture(",")), "42");
}

TEST(FormatFixed, RefusesUnknownPatterns) {
    // The point in a pattern is '.' whatever the culture, so "0,00" is refused. So are a point
    // with no decimals after it, a '#' anywhere but at the front, and a run of ten zeros.
    for (const char* pattern : {"", "0.", "0.0#", "abc", "0,00", "#0#", "0000000000"}) {
        SCOPED_TRACE(pattern);
        EXPECT_THROW(Format::ParsePattern(pattern), std::invalid_argument);
    }
    const Format::NumberPattern parsed = Format::ParsePattern("#.000");
    EXPECT_EQ(parsed.minIntegerDigits, 0);
    EXPECT_EQ(parsed.decimals, 3);
}

// An independent way to the same text: the library's 7-digit scientific
// form, then decimal rounding on the digit string.
std::string ReferenceFixed(float value, int decimals) {
    // Negative zero equals zero and ends here too, so it gets no minus sign.
    if (value == 0.0f) {
        return "0" + (decimals ? "." + std::string(static_cast<std::size_t>(decimals), '0') : "");
    }
    char buffer[32];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                                   std::chars_format::scientific, 6)
                         .ptr;
    // The text has the shape d.dddddde+XX: one digit, the point, six digits at 2 to 7, the 'e' at
    // 8 and the signed exponent from 9 on. An infinity or NaN has no such shape, so callers must
    // pass finite values only.
    std::string digits = std::string(1, buffer[0]) + std::string(buffer + 2, buffer + 8);
    int exponent = std::stoi(std::string(buffer + 9, end));
    // digits x 10^(exponent - 6): place the point.
    int point = exponent + 1;  // digits before the point
    // Small numbers get zeros in front until one digit stands before the point. 0.0125 has the
    // digits 1250000 and point = -1; two zeros make it 001250000 with point = 1.
    if (point <= 0) {
        digits = std::string(static_cast<std::size_t>(1 - point), '0') + digits;
        point = 1;
    }
    // There must be at least one digit after the last one kept, as the rounding below reads it.
    // 123456800 with two decimals has seven digits and point = 9, so five zeros are added to make
    // twelve.
    if (static_cast<int>(digits.size()) < point + decimals + 1) {
        digits += std::string(static_cast<std::size_t>(point + decimals + 1 - digits.size()), '0');
    }
    // Round half away at position point + decimals.
    const bool up = digits[static_cast<std::size_t>(point + decimals)] >= '5';
    // The digit that decides the rounding lies just behind this cut, so it had to be read first.
    digits.resize(static_cast<std::size_t>(point + decimals));
    if (up) {
        // Adds one to the last digit and carries through the nines. For 999.9996 with three
        // decimals the digits 999999 turn into 000000, a 1 goes in front and the point moves from
        // 3 to 4, which gives 1000.000.
        int i = static_cast<int>(digits.size()) - 1;
        while (i >= 0 && digits[static_cast<std::size_t>(i)] == '9') {
            digits[static_cast<std::size_t>(i--)] = '0';
        }
        if (i < 0) {
            digits.insert(digits.begin(), '1');
            ++point;
        } else {
            ++digits[static_cast<std::size_t>(i)];
        }
    }
    std::string integer = digits.substr(0, static_cast<std::size_t>(point));
    const std::string fraction = digits.substr(static_cast<std::size_t>(point));
    // Leading zeros go, but one digit has to stay. If all are zeros the search returns npos, and
    // std::min falls back to size - 1.
    integer.erase(0, std::min(integer.find_first_not_of('0'), integer.size() - 1));
    const bool zero = integer == "0" && fraction.find_first_not_of('0') == std::string::npos;
    return (value < 0 && !zero ? "-" : "") + integer + (decimals ? "." + fraction : "");
}

TEST(FormatFixed, MatchesAnIndependentReferenceOnManyFloats) {
    std::mt19937 rng(5);
    int failures = 0;
    const auto check = [&](float x) {
        for (int decimals : {2, 3}) {
            // One digit at least before the point, the same as the pattern "0.00" or "0.000".
            const Format::NumberPattern pattern{1, decimals};
            const std::string got = Format::Fixed(x, pattern);
            const std::string want = ReferenceFixed(x, decimals);
            if (got != want && ++failures <= 10) {
                ADD_FAILURE() << std::bit_cast<std::uint32_t>(x) << " (" << x << "): " << got
                              << ", reference " << want;
            }
        }
    };
    // Every float from 1 to 1000 in steps of 61 bit patterns, the display
    // range, and random floats of every size.
    for (std::uint32_t bits = std::bit_cast<std::uint32_t>(1.0f);
         bits < std::bit_cast<std::uint32_t>(1000.0f); bits += 61) {
        check(std::bit_cast<float>(bits));
    }
    for (int i = 0; i < 1'000'000; ++i) {
        const float x = std::bit_cast<float>(static_cast<std::uint32_t>(rng()));
        // ReferenceFixed cannot take infinities and NaNs apart into digits; the table of cases
        // above covers those.
        if (std::isfinite(x)) {
            check(x);
        }
    }
    EXPECT_EQ(failures, 0);
}

// The two-step rounding done exactly in integers, for 2^-16 <= |x| < 1000:
// |x| = M / 2^q, its 7 significant digits (halves to even), then the
// pattern's decimals (halves away from zero).
std::string ExactDisplayText(float x, int decimals) {
    const std::uint32_t magnitude = std::bit_cast<std::uint32_t>(x) & 0x7FFFFFFFu;
    // Puts back the leading 1 bit that the float format does not store. This is right for normal
    // numbers only, which holds from 2^-16 up.
    const std::uint64_t significand = (magnitude & 0x7FFFFFu) | 0x800000u;
    // The significand counts as a whole number of 24 bits, so the stored exponent e stands for a
    // factor of 2^(e - 150). For 1.0f, e is 127 and q is 23.
    const int q = 150 - static_cast<int>(magnitude >> 23);  // 14 to 39
    const auto power = [](int n) {
        std::uint64_t p = 1;
        for (int i = 0; i < n; ++i) {
            p *= 10;
        }
        return p;
    };
    // k = floor(log10 |x|), from -5 to 2: the largest k with 10^k <= |x|.
    int k = 2;
    // Compares |x| with 10^k without dividing. For a negative k the power multiplies the other
    // side, so both sides stay whole numbers. 0.05f steps down from k = 2 to k = -2, as it is at
    // least 0.01 but below 0.1.
    while (k >= 0 ? significand < (power(k) << q)
                  : significand * power(-k) < (std::uint64_t{1} << q)) {
        --k;
    }
    // Fits in 64 bits: the significand is below 2^24 and the largest factor, 10^11 at k = -5, is
    // below 2^37.
    const std::uint64_t scaled = significand * power(6 - k);  // |x| x 10^(6 - k) x 2^q
    std::uint64_t digits = scaled >> q;
    const std::uint64_t rest = scaled & ((std::uint64_t{1} << q) - 1);
    const std::uint64_t half = std::uint64_t{1} << (q - 1);
    // The increment may carry to 10000000, an eighth digit. That needs no correction, since drop
    // counts decimal places from the unchanged k.
    if (rest > half || (rest == half && digits % 2 == 1)) {
        ++digits;
    }
    const int drop = 6 - k - decimals;  // 1 to 9
    // Adding half of the divisor before the division rounds halves up, and as the sign is kept
    // apart this means away from zero. 1.005f has the digits 1005000 and with two decimals drop =
    // 4: (1005000 + 5000) / 10000 = 101, shown as 1.01.
    const std::uint64_t m = (digits + power(drop) / 2) / power(drop);
    char text[48];
    // The fraction is padded to its full width, so 105 with two decimals becomes 1.05 and not 1.5.
    // The sign depends on m, because a negative number that rounds to zero is shown without one.
    std::snprintf(text, sizeof text, "%s%llu.%0*llu", std::signbit(x) && m != 0 ? "-" : "",
                  static_cast<unsigned long long>(m / power(decimals)), decimals,
                  static_cast<unsigned long long>(m % power(decimals)));
    return text;
}

// The display texts, the shortcut of the number before a unit name and the
// general path, against the exact two-step rounding on every float a display
// shows: all of them from 2^-16 to 1000 (below, every text is zero; a stride
// checks it), negative twins on a stride.
TEST(FormatFixed, DisplayTextsMatchTheExactRoundingOnEveryDisplayFloat) {
    const std::uint32_t first = std::bit_cast<std::uint32_t>(0x1p-16f);
    const std::uint32_t end = std::bit_cast<std::uint32_t>(1000.0f);
    const unsigned threads = testing::ExhaustiveParts();
    std::atomic<int> failures{0};
    const auto report = [&](float x, std::string_view got, const std::string& want) {
        // Each mismatch takes its own number from the atomic counter, so the threads together
        // print at most ten. A match does not touch the counter.
        if (got != want && failures++ < 10) {
            ADD_FAILURE() << "bits " << std::bit_cast<std::uint32_t>(x) << ": " << got
                          << ", exactly " << want;
        }
    };
    const auto check = [&](float x, const std::string& two, const std::string& three) {
        report(x, Format::WriteFixed(x, Format::TwoDecimals, ".").View(), two);
        report(x, Format::WriteFixed(x, Format::ThreeDecimals, ".").View(), three);
        // WriteFixedGeneral is called directly as well, so that the general path is held to the
        // same text even where WriteFixed would take its shortcut.
        Format::FixedText general;
        Format::detail::WriteFixedGeneral(general, x, Format::ThreeDecimals, ".");
        report(x, general.View(), three);
    };
    auto work = [&](unsigned index) {
        // 64 bits, because the span is about 218 million and its product with the part number
        // would overflow 32 bits from 20 parts on. Each part ends where the next begins, so no
        // pattern is left out or tested twice between them.
        const std::uint64_t span = end - first;
        const auto from = static_cast<std::uint32_t>(first + span * index / threads);
        const auto to = static_cast<std::uint32_t>(first + span * (index + 1) / threads);
        for (std::uint32_t bits = from; bits < to; bits += testing::ExhaustiveStride) {
            const float x = std::bit_cast<float>(bits);
            check(x, ExactDisplayText(x, 2), ExactDisplayText(x, 3));
            if (bits % 16 == 0) {
                check(-x, ExactDisplayText(-x, 2), ExactDisplayText(-x, 3));
            }
        }
    };
    testing::RunParts(threads, work);
    // Starts at the bit pattern of zero and passes through the subnormals. 2^-16 is about
    // 0.000015, far below the 0.0005 that would show in the third decimal, and the negative twins
    // must come out without a minus sign.
    for (std::uint32_t bits = 0; bits < first; bits += 4099) {
        check(std::bit_cast<float>(bits), "0.00", "0.000");
        check(-std::bit_cast<float>(bits), "0.00", "0.000");
    }
    EXPECT_EQ(failures.load(), 0);
}

TEST(FormatShortest, ReadsBackTheSameFloat) {
    EXPECT_EQ(Format::Shortest(3.0f), "3");
    EXPECT_EQ(Format::Shortest(1.5f), "1.5");
    EXPECT_EQ(Format::Shortest(0.1f), "0.1");
    EXPECT_EQ(Format::Shortest(-2.25f), "-2.25");
    // The scientific form is used where it is shorter: five characters here against 21 digits
    // written out.
    EXPECT_EQ(Format::Shortest(1e20f), "1e+20");
    EXPECT_EQ(Format::Shortest(1.5f, Culture(",")), "1,5");
    EXPECT_EQ(Format::Shortest(std::numeric_limits<float>::quiet_NaN()), "NaN");
}

TEST(FormatDuration, StandardForm) {
    // Days appear only when there are any, and the fraction is either left out or written with all
    // seven digits. The smallest value has no positive counterpart in 64 bits: its text has to end
    // in 808, one tick more than the largest.
    const struct {
        std::int64_t ticks;
        const char* expected;
    } cases[] = {
        {0, "00:00:00"},
        {90 * Second, "00:01:30"},
        {((26 * 60 + 3) * 60 + 4) * Second, "1.02:03:04"},
        {Second / 2, "00:00:00.5000000"},
        {1, "00:00:00.0000001"},
        {-(3 * Second + Second / 2), "-00:00:03.5000000"},
        {-1, "-00:00:00.0000001"},
        {std::numeric_limits<std::int64_t>::max(), "10675199.02:48:05.4775807"},
        {std::numeric_limits<std::int64_t>::min(), "-10675199.02:48:05.4775808"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ticks);
        EXPECT_EQ(Format::Duration(c.ticks), c.expected);
    }
}

TEST(FormatDuration, CustomPatterns) {
    // A backslash or a pair of quotes makes the text behind it literal. "f" keeps zeros at the end
    // and "F" drops them, so half a second is "500" with fff and "5" with FFF, and "F" writes
    // nothing for zero.
    const struct {
        std::int64_t ticks;
        const char* pattern;
        const char* expected;
    } cases[] = {
        {(3600 + 2 * 60 + 3) * Second, "h\\h\\ mm\\m\\ ss\\s", "1h 02m 03s"},
        {25 * 3600 * Second, "h\\h\\ mm\\m\\ ss\\s", "1h 00m 00s"},  // days are not shown
        {125 * Second, "m\\m\\ ss\\s", "2m 05s"},
        {60 * Second, "m\\m\\ ss\\s", "1m 00s"},
        {7 * Second, "s\\s", "7s"},
        {4960 * Millisecond, "s\\.f\\s", "4.9s"},  // tenths are truncated
        {-40 * Millisecond, "s\\.f\\s", "0.0s"},   // no sign
        {3 * 24 * 3600 * Second, "dd", "03"},
        {Second / 2, "fff", "500"},
        {Second / 2, "FFF", "5"},
        {0, "'t='F", "t="},
        {61 * Second, "\"min \"m", "min 1"},
        {(2 * 24 * 3600 + 5) * Second, "d\\.hh\\:mm\\:ss", "2.00:00:05"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pattern);
        EXPECT_EQ(Format::Duration(c.ticks, c.pattern), c.expected);
    }
    // The duration is zero throughout, so it is the pattern alone that is refused: a letter
    // repeated too often, an unknown letter, a backslash with nothing after it, an open quote, or
    // a space that is not escaped.
    for (const char* bad : {"hhh", "mmm", "x", "s\\", "'open", "fffffffff", "h h"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(Format::Duration(0, bad), std::invalid_argument);
    }
}

TEST(FormatComposite, ReplacesNumberedPlaceholders) {
    EXPECT_EQ(Format::Composite("{0}h {1}m {2}s", {"1", "2", "5"}), "1h 2m 5s");
    EXPECT_EQ(Format::Composite("{1}-{0}-{1}", {"a", "b"}), "b-a-b");
    EXPECT_EQ(Format::Composite("{{0}} is {0}", {"x"}), "{0} is x");
    EXPECT_EQ(Format::Composite("no fields", {}), "no fields");
    // One argument is given, so index 3 is out of range. A single closing brace is refused too; as
    // text it has to be doubled, like the opening one.
    for (const char* bad : {"{3}", "{a}", "{0", "}", "{}"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(Format::Composite(bad, {"x"}), std::invalid_argument);
    }
}

}  // namespace
}  // namespace rue::engine
