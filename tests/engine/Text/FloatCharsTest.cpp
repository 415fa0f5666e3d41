/*
 * Holds FloatChars to the results of std::to_chars and std::from_chars, for float and double
 * alike. The tests of the shortest form gather values from EdgeValues and a sweep or seeded random
 * numbers, then pass them to ExpectShortestMatches, which compares the texts of Native and Ours.
 * The precision test runs both writers side by side, and the parsing test sends each text through
 * ExpectSameParse, which compares the error code, the stopping point and the value. Random seeds
 * are constants, so a failure comes back on the next run.
 */
#include "engine/Text/FloatChars.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace rue::engine {
namespace {

// FloatChars stands in for the floating-point <charconv> where the standard
// library has none; here it is held to the desktop library's own results.
// (In the web build std::to_chars is FloatChars itself, so there is nothing
// to compare with.)
#ifdef __EMSCRIPTEN__
#define SKIP_WITHOUT_NATIVE_CHARCONV() \
    GTEST_SKIP() << "std::to_chars is FloatChars itself in this build"
#else
// An expression, so that the semicolon after the macro still ends a statement. In the other branch
// GTEST_SKIP returns from the enclosing function, so the macro has to stand in the test body
// itself; inside a helper it would leave only the helper.
#define SKIP_WITHOUT_NATIVE_CHARCONV() (void)0
#endif

// The shortest form of a double takes at most 24 characters, as in -1.7976931348623157e+308, so
// 400 bytes cannot run out and the error code needs no look.
template <typename T>
std::string Native(T value) {
    char buffer[400];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

// The counterpart of Native, but it does check the error code, since this is the code under test.
// The check does not stop the test: the text is still returned and compared.
template <typename T>
std::string Ours(T value) {
    char buffer[400];
    const auto result = FloatChars::ToChars(buffer, buffer + sizeof buffer, value);
    EXPECT_EQ(result.ec, std::errc{});
    return std::string(buffer, result.ptr);
}

// Every power of two and its neighbours (where the numbers that read back
// reach less far down than up), the limits, and the special values.
template <typename T>
std::vector<T> EdgeValues() {
    // The minus sign has to act on T(0): a plain -0 is the integer 0, and the negative zero would
    // be lost.
    std::vector<T> values = {0,
                             -T(0),
                             std::numeric_limits<T>::infinity(),
                             -std::numeric_limits<T>::infinity(),
                             std::numeric_limits<T>::quiet_NaN(),
                             -std::numeric_limits<T>::quiet_NaN(),
                             std::numeric_limits<T>::max(),
                             std::numeric_limits<T>::min(),
                             std::numeric_limits<T>::denorm_min(),
                             std::numeric_limits<T>::epsilon()};
    // The first exponent is that of the smallest subnormal: -125 - 24 = -149 for float, -1021 - 53
    // = -1074 for double. The last is max_exponent - 1, because 2^max_exponent is already
    // infinite.
    for (int e = std::numeric_limits<T>::min_exponent - std::numeric_limits<T>::digits;
         e < std::numeric_limits<T>::max_exponent; ++e) {
        const T power = std::ldexp(T(1), e);
        // At the smallest subnormal the lower neighbour is 0, so zero and, through the negation
        // below, negative zero come up here again.
        for (T v : {power, std::nextafter(power, T(0)),
                    std::nextafter(power, std::numeric_limits<T>::infinity())}) {
            values.push_back(v);
            values.push_back(-v);
        }
    }
    // Numbers at the edge of what the types hold exactly: 9007199254740993 is 2^53 + 1, which a
    // double rounds to an even neighbour, and 16777216 is 2^24, from where on a float can no
    // longer tell every whole number apart. For float each literal is rounded twice, first to
    // double and then to T.
    for (T v : {T(0.1), T(1e23), T(123456789012345678.0), T(9007199254740993.0), T(1e21), T(1e22),
                T(123456792.0), T(16777216.0), T(3e38), T(1e-5), T(1e-4), T(0.001)}) {
        values.push_back(v);
    }
    return values;
}

// Bits is named by the caller and must be as wide as T, or std::bit_cast does not compile. The
// message shows the bit pattern, because two different NaNs or neighbouring values are hard to
// tell apart by their text.
template <typename Bits, typename T>
void ExpectShortestMatches(const std::vector<T>& values) {
    int failures = 0;
    for (const T v : values) {
        const std::string expected = Native(v);
        const std::string got = Ours(v);
        // The counter moves only on a mismatch, thanks to the order of the two conditions. All
        // mismatches are counted, but only the first ten are printed, so a broken writer does not
        // flood the log.
        if (got != expected && ++failures <= 10) {
            ADD_FAILURE() << "bits " << std::bit_cast<Bits>(v) << ": " << got << " instead of "
                          << expected;
        }
    }
    EXPECT_EQ(failures, 0);
}

TEST(FloatChars, ShortestFloatsMatchTheStandardLibrary) {
    SKIP_WITHOUT_NATIVE_CHARCONV();
    std::vector<float> values = EdgeValues<float>();
    // One bit pattern in 99991 across the whole range, and the whole of two
    // busy stretches: the game's money between 1 and 1000, and small
    // fractions.
    for (std::uint64_t bits = 0; bits <= 0xFFFFFFFFu; bits += 99991) {
        // The counter is 64 bits wide because a 32-bit one would wrap before it passed 0xFFFFFFFF,
        // and the loop would not end. The cast loses nothing, as the loop stops at that limit. The
        // sweep also meets NaNs and negative numbers.
        values.push_back(std::bit_cast<float>(static_cast<std::uint32_t>(bits)));
    }
    // The bit patterns of positive floats rise in the same order as their values, so counting in
    // integers walks from 1 to 1000. With a step of 997 that gives about 84 thousand values.
    for (std::uint32_t bits = std::bit_cast<std::uint32_t>(1.0f);
         bits < std::bit_cast<std::uint32_t>(1000.0f); bits += 997) {
        values.push_back(std::bit_cast<float>(bits));
    }
    ExpectShortestMatches<std::uint32_t>(values);
}

TEST(FloatChars, ShortestDoublesMatchTheStandardLibrary) {
    SKIP_WITHOUT_NATIVE_CHARCONV();
    std::vector<double> values = EdgeValues<double>();
    std::mt19937_64 random(20240611);
    for (int i = 0; i < 20000; ++i) {
        // Random bits spread the values over all exponents, with an occasional NaN. Uniform random
        // numbers would nearly all share the few largest exponents.
        values.push_back(std::bit_cast<double>(random()));
        // Numbers with few significant digits, as money and settings are.
        values.push_back(static_cast<double>(random() % 100000) /
                         std::pow(10.0, static_cast<int>(random() % 12)));
    }
    ExpectShortestMatches<std::uint64_t>(values);
}

TEST(FloatChars, PrecisionFormsMatchTheStandardLibrary) {
    SKIP_WITHOUT_NATIVE_CHARCONV();
    std::mt19937 random(7);
    std::vector<double> values = EdgeValues<double>();
    for (int i = 0; i < 20000; ++i) {
        // Widening a float to double is exact, so the cast back to float below returns the same
        // number and both overloads are tested on it.
        values.push_back(std::bit_cast<float>(static_cast<std::uint32_t>(random())));
    }
    const std::chars_format formats[] = {std::chars_format::fixed, std::chars_format::scientific,
                                         std::chars_format::general};
    int failures = 0;
    for (const double v : values) {
        for (const std::chars_format format : formats) {
            for (const int precision : {0, 1, 4, 6, 9}) {
                // The limit also keeps the texts inside their 200 bytes: the largest double has
                // 309 digits before the point. A NaN compares false here and is still tested.
                if (format == std::chars_format::fixed && std::fabs(v) > 1e30) {
                    continue;  // hundreds of digits: the same code, slowly
                }
                char expected[400];
                char got[400];
                const auto e = std::to_chars(expected, expected + sizeof expected,
                                             static_cast<float>(v), format, precision);
                const auto g = FloatChars::ToChars(got, got + sizeof got, static_cast<float>(v),
                                                   format, precision);
                // The float text stays in the first half of each buffer and the double text goes
                // into the second, so all four can be compared and printed together below. This
                // holds only while a float text is shorter than 200 characters.
                const auto ed =
                    std::to_chars(expected + 200, expected + sizeof expected, v, format, precision);
                const auto gd =
                    FloatChars::ToChars(got + 200, got + sizeof got, v, format, precision);
                if ((std::string(expected, e.ptr) != std::string(got, g.ptr) ||
                     std::string(expected + 200, ed.ptr) != std::string(got + 200, gd.ptr)) &&
                    ++failures <= 10) {
                    ADD_FAILURE() << v << " format " << static_cast<int>(format) << " precision "
                                  << precision << ": " << std::string(got, g.ptr) << " / "
                                  << std::string(got + 200, gd.ptr) << " instead of "
                                  << std::string(expected, e.ptr) << " / "
                                  << std::string(expected + 200, ed.ptr);
                }
            }
        }
    }
    EXPECT_EQ(failures, 0);
    // Too small a buffer says so and writes nothing past it.
    char small[4] = {'x', 'x', 'x', 'x'};
    // "1234.50" needs seven characters and only three are offered. The fourth byte lies outside
    // the range passed in and must keep its 'x'.
    const auto result = FloatChars::ToChars(small, small + 3, 1234.5, std::chars_format::fixed, 2);
    EXPECT_EQ(result.ec, std::errc::value_too_large);
    EXPECT_EQ(small[3], 'x');
    EXPECT_EQ(FloatChars::ToChars(small, small + 3, 1234.5f).ec, std::errc::value_too_large);
}

template <typename T>
void ExpectSameParse(const std::string& text, std::chars_format format) {
    // Both results start from the same number that no text in the list spells. If the library
    // leaves its value alone on an error, FloatChars has to do the same, or the comparison of the
    // bytes fails.
    T expected = T(42);
    T got = T(42);
    const char* first = text.data();
    const char* last = text.data() + text.size();
    const auto e = std::from_chars(first, last, expected, format);
    const auto g = FloatChars::FromChars(first, last, got, format);
    SCOPED_TRACE("'" + text + "' format " + std::to_string(static_cast<int>(format)) + " size " +
                 std::to_string(sizeof(T)));
    EXPECT_EQ(g.ec, e.ec);
    EXPECT_EQ(g.ptr - first, e.ptr - first);
    // A NaN has many bit patterns, so only its sign is compared. Everything else is compared byte
    // by byte, which also tells -0 from 0.
    if (std::isnan(expected)) {
        EXPECT_TRUE(std::isnan(got));
        EXPECT_EQ(std::signbit(got), std::signbit(expected));
    } else {
        EXPECT_EQ(std::memcmp(&got, &expected, sizeof(T)), 0) << got << " instead of " << expected;
    }
}

TEST(FloatChars, ParsingMatchesTheStandardLibrary) {
    SKIP_WITHOUT_NATIVE_CHARCONV();
    // Texts that stop early, fail or sit on a limit. "1e50" overflows a float but not a double,
    // "3.4028236e38" lies just above the point where rounding leaves the float range, and
    // "7.006e-46" just below half the smallest subnormal float. "0e999999" is zero in spite of its
    // exponent.
    const char* texts[] = {"1e50",
                           "1e-50",
                           "1e-40",
                           "-0",
                           "+1",
                           "  1",
                           "inf",
                           "-INFINITY",
                           "infinit",
                           "nan",
                           "nan(123)",
                           "-nan",
                           "nan(",
                           "1.",
                           ".",
                           ".5",
                           "5e",
                           "5e+",
                           "5e-3x",
                           "1e400",
                           "1e-400",
                           "0x10",
                           "0e999999",
                           "00012",
                           "1.5E3x",
                           "-",
                           "",
                           "e5",
                           "3.4028236e38",
                           "1.17549435e-38",
                           "7.006e-46",
                           "0.000000000000000000000000000000001",
                           "123456789012345678901234567890",
                           "2.5",
                           "-2.5e-3",
                           "1,5"};
    for (const char* text : texts) {
        // The format changes how far a text is read: "1.5E3x" is 1500 with "x" left over in the
        // general and scientific forms, but 1.5 with "E3x" left over in the fixed form.
        for (const auto format : {std::chars_format::general, std::chars_format::fixed,
                                  std::chars_format::scientific}) {
            ExpectSameParse<float>(text, format);
            ExpectSameParse<double>(text, format);
        }
    }
    // What is written reads back as the same number.
    std::mt19937 random(3);
    for (int i = 0; i < 20000; ++i) {
        const float v = std::bit_cast<float>(static_cast<std::uint32_t>(random()));
        // The text of a NaN does not carry all its bits, so it cannot be expected to read back bit
        // for bit. Infinities and both zeros stay in.
        if (std::isnan(v)) {
            continue;
        }
        const std::string text = Ours(v);
        float back = 0;
        FloatChars::FromChars(text.data(), text.data() + text.size(), back);
        ASSERT_EQ(std::bit_cast<std::uint32_t>(back), std::bit_cast<std::uint32_t>(v)) << text;
    }
}

}  // namespace
}  // namespace rue::engine
