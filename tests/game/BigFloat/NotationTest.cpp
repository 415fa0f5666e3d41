/*
 * Checks how an amount is written as a number text and a unit in three notations: unit names, a
 * plain power of ten, and a power that is a multiple of three. A fixed table pins exact texts at
 * the edges, then two seeded random runs compare Names with BigFloat::GetStrings and read the
 * power forms back with strtod. The remaining tests cover the notation names, their turning order
 * and the joined text.
 */
#include "game/BigFloat/Notation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <random>
#include <string>

#include "engine/Text/Culture.h"

namespace rue {
namespace {

constexpr std::int32_t kMaxExponent = std::numeric_limits<std::int32_t>::max();

// One amount in the three notations, each as the pair's two texts joined
// by a blank when the unit is not empty.
struct NotationCase {
    BigFloat amount;
    // Drops the decimals below a thousand only: 250 becomes "250", while 1.5e3 still reads 1.500
    // thousand.
    bool asInt;
    std::string names;
    std::string scientific;
    std::string engineering;
};

// Engineering moves the point by the exponent's remainder over three: 2.5e8 has 8 = 6 + 2, so it
// reads 250.0e6. At the top of the range 2147483647 is 2147483646 + 1, which gives
// -22.50e2147483646. There a mantissa of 9.99999 rounds up to 10 and the scientific power becomes
// 2147483648, one more than an int32 holds, so the printed power must be worked out in a wider
// type.
const NotationCase kCases[] = {
    // Below a thousand every notation writes today's display.
    {BigFloat(0.0f), false, "0.00", "0.00", "0.00"},
    {BigFloat(0.0f), true, "0", "0", "0"},
    {BigFloat(5.0f, -2), false, "0.05", "0.05", "0.05"},
    {BigFloat(5.0f, -5), false, "0.00", "0.00", "0.00"},
    {BigFloat(-5.0f, -5), false, "0.00", "0.00", "0.00"},
    {BigFloat(-2.5f, 1), false, "-25.00", "-25.00", "-25.00"},
    {BigFloat(250.0f), false, "250.00", "250.00", "250.00"},
    {BigFloat(250.0f), true, "250", "250", "250"},
    {BigFloat(999.999f), false, "1000.00", "1000.00", "1000.00"},
    // A thousand and up: four significant digits and the power of ten.
    {BigFloat(1000.0f), false, "1.000 thousand", "1.000e3", "1.000e3"},
    {BigFloat(1.5f, 3), true, "1.500 thousand", "1.500e3", "1.500e3"},
    {BigFloat(1.2345f, 4), false, "12.345 thousand", "1.235e4", "12.35e3"},
    {BigFloat(1.5f, 6), false, "1.500 million", "1.500e6", "1.500e6"},
    {BigFloat(2.5f, 8), false, "250.000 million", "2.500e8", "250.0e6"},
    {BigFloat(1.234f, 14), false, "123.400 trillion", "1.234e14", "123.4e12"},
    {BigFloat(1.234f, 15), false, "1.234 quadrillion", "1.234e15", "1.234e15"},
    {BigFloat(-1.5f, 3), false, "-1.500 thousand", "-1.500e3", "-1.500e3"},
    {BigFloat(-4.56f, 7), false, "-45.600 million", "-4.560e7", "-45.60e6"},
    // A mantissa that rounds up to 10 carries into the next power; Names
    // keeps it under the lower unit.
    {BigFloat(9.9996f, 14), false, "999.960 trillion", "1.000e15", "1.000e15"},
    {BigFloat::FromFields(9.999999f, 5), false, "1000.000 thousand", "1.000e6", "1.000e6"},
    {BigFloat::FromFields(0.99999994f, 6), false, "1.000 million", "1.000e6", "1.000e6"},
    // The last unit names, and beyond them.
    {BigFloat(1.0f, 3000), false, "1.000 novenonagintanongentillion", "1.000e3000", "1.000e3000"},
    {BigFloat(1.0f, 3002), false, "100.000 novenonagintanongentillion", "1.000e3002", "100.0e3000"},
    {BigFloat(1.5f, 3003), false, "1.500 e3003", "1.500e3003", "1.500e3003"},
    {BigFloat(1.5f, 3004), false, "1.500 e3004", "1.500e3004", "15.00e3003"},
    {BigFloat(-2.25f, kMaxExponent), false, "-2.250 e2147483647", "-2.250e2147483647",
     "-22.50e2147483646"},
    {BigFloat(9.99999f, kMaxExponent), false, "10.000 e2147483647", "1.000e2147483648",
     "100.0e2147483646"},
};

// One string covers both texts, and an empty unit leaves no trailing blank.
std::string Joined(const BigFloatStrings& strings) {
    return strings.unit.empty() ? strings.real : strings.real + " " + strings.unit;
}

TEST(Notation, AmountsAcrossTheWholeRangeInEveryNotationAndCulture) {
    const engine::Culture comma(",");
    // Both cultures are held to the same texts, so an amount keeps its decimal point even where
    // the culture's separator is a comma.
    for (const NotationCase& c : kCases) {
        for (const engine::Culture* culture : {&engine::Culture::Invariant(), &comma}) {
            const std::pair<Notation, const std::string*> expected[] = {
                {Notation::Names, &c.names},
                {Notation::Scientific, &c.scientific},
                {Notation::Engineering, &c.engineering}};
            for (const auto& [notation, text] : expected) {
                SCOPED_TRACE(c.amount.ToString() + (c.asInt ? " whole" : "") + " in " +
                             std::string(NotationName(notation)) + ", separator " +
                             std::string(culture->DecimalSeparator()));
                const AmountFormat format{notation, culture};
                EXPECT_EQ(Joined(AmountStrings(c.amount, c.asInt, format)), *text);
                // The refilling form leaves nothing of what the pair held.
                BigFloatStrings into{"999.999", "quattuordecillion"};
                AmountStrings(c.amount, c.asInt, format, into);
                EXPECT_EQ(Joined(into), *text);
                if (notation != Notation::Names) {
                    EXPECT_TRUE(into.unit.empty());
                }
            }
        }
    }
}

TEST(Notation, NamesIsTheUnitNameDisplayEverywhere) {
    std::mt19937 random(20);
    std::uniform_real_distribution<float> mantissa(1.0f, 10.0f);
    // The range starts below one, passes through the named units and ends past 3002, the last
    // power with a name, so both kinds of unit text are compared. The sign changes with each
    // exponent.
    for (std::int32_t exponent = -12; exponent <= 3010; ++exponent) {
        const BigFloat amount(mantissa(random) * (exponent % 2 == 0 ? 1.0f : -1.0f), exponent);
        for (const bool asInt : {false, true}) {
            SCOPED_TRACE(amount.ToString());
            const BigFloatStrings names = AmountStrings(amount, asInt);
            const BigFloatStrings today = amount.GetStrings(asInt);
            // ASSERT stops at the first mismatch instead of reporting thousands.
            ASSERT_EQ(names.real, today.real);
            ASSERT_EQ(names.unit, today.unit);
        }
    }
}

// Read back, a power form is the amount to four significant digits, and an
// engineering power is a multiple of three with one to three digits before
// the point.
TEST(Notation, PowerFormsReadBackAsTheAmount) {
    std::mt19937 random(7);
    std::uniform_real_distribution<float> mantissa(1.0f, 10.0f);
    for (int i = 0; i < 3000; ++i) {
        // Powers run from 3 to 302, each ten times. That stays inside a double's range, which ends
        // near 1.8e308, but goes far past a float's, so the comparison is done in double.
        const std::int32_t exponent = 3 + i % 300;
        const BigFloat amount(mantissa(random) * (i % 3 == 0 ? -1.0f : 1.0f), exponent);
        const double value = static_cast<double>(amount.Value()) * std::pow(10.0, exponent);
        for (const Notation notation : {Notation::Scientific, Notation::Engineering}) {
            const std::string text = AmountStrings(amount, false, {notation}).real;
            SCOPED_TRACE(amount.ToString() + " as " + text);
            char* end = nullptr;
            const double read = std::strtod(text.c_str(), &end);
            // strtod stops at the first character it cannot read, so reaching the terminator
            // proves the text is one whole number.
            ASSERT_EQ(*end, '\0');
            // Rounding to four digits moves the value by at most half of the last one: 0.0005 on
            // 1.000, a share of 5e-4. The small extra allows for rounding in double.
            EXPECT_LE(std::fabs(read - value), std::fabs(value) * 5.001e-4);
            const std::size_t e = text.find('e');
            const std::size_t point = text.find('.');
            const std::size_t sign = text[0] == '-' ? 1 : 0;
            EXPECT_EQ(e - sign, 5u) << "four digits and the point";
            if (notation == Notation::Scientific) {
                EXPECT_EQ(point - sign, 1u);
            } else {
                EXPECT_EQ(std::atoi(text.c_str() + e + 1) % 3, 0);
                EXPECT_GE(point - sign, 1u);
                EXPECT_LE(point - sign, 3u);
            }
        }
    }
}

TEST(Notation, NamesReadBackAndTurnInOrder) {
    for (const Notation notation : AllNotations) {
        EXPECT_EQ(ParseNotation(NotationName(notation)), notation);
    }
    EXPECT_EQ(ParseNotation("scientific"), Notation::Scientific);
    EXPECT_EQ(ParseNotation("ENGINEERING"), Notation::Engineering);
    // Case does not matter, but the whole name does: shortened, lengthened or padded names give
    // nullopt.
    for (const char* bad : {"", "name", "Scientifics", "sci", " names"}) {
        EXPECT_EQ(ParseNotation(bad), std::nullopt) << bad;
    }
    // The turn is a ring, so the last notation leads back to the first.
    EXPECT_EQ(NextNotation(Notation::Names), Notation::Scientific);
    EXPECT_EQ(NextNotation(Notation::Scientific), Notation::Engineering);
    EXPECT_EQ(NextNotation(Notation::Engineering), Notation::Names);
}

TEST(Notation, AmountTextJoinsTheUnitWithOneBlank) {
    // Without a format the text uses unit names.
    EXPECT_EQ(AmountText(BigFloat(250.0f)), "250.00");
    EXPECT_EQ(AmountText(BigFloat(1.2345f, 4)), "12.345 thousand");
    EXPECT_EQ(AmountText(BigFloat(1.2345f, 4), {Notation::Engineering}), "12.35e3");
}

}  // namespace
}  // namespace rue
