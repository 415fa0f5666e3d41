/*
 * Checks how a BigFloat turns into text and how unit names are formed. GetStrings yields a number
 * and a unit: the exponent divided by 3 picks the name from Units, the remainder scales the
 * mantissa, and exponents from 3003 up give an e-form instead. It has a by-value form and one that
 * refills an existing pair, and both must give the same texts. A comma separator comes out of
 * GetStrings as a point, while ToString keeps it.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/Text/Culture.h"
#include "game/BigFloat/BigFloat.h"
#include "game/BigFloat/Units.h"

namespace rue {
namespace {

struct DisplayCase {
    BigFloat value;
    bool asInt;
    std::string real;
    std::string unit;
};

// 2.5e8 shows the split: 8 = 3 * 2 + 2, so the unit is entry 2, million, and 2.5 * 100 prints as
// 250.000. Exponent 3002 still reaches entry 1000, and 3003 is the first without a name. The float
// 1.005f is slightly below 1.005 yet must print 1.01, so rounding may not use the exact binary
// value. FromFields keeps 9.999999 as given, and its rounding to 1000.000 must not move it on to
// million.
const DisplayCase DisplayCases[] = {
    {BigFloat(250.0f), false, "250.00", ""},
    {BigFloat(250.0f), true, "250", ""},
    {BigFloat(5.0f, -2), false, "0.05", ""},
    {BigFloat(5.0f, -2), true, "0", ""},
    {BigFloat(1.2345f, 4), false, "12.345", "thousand"},
    {BigFloat(1.5f, 6), false, "1.500", "million"},
    {BigFloat(2.5f, 8), false, "250.000", "million"},
    {BigFloat(-1.5f, 3), false, "-1.500", "thousand"},
    {BigFloat(0.0f), false, "0.00", ""},
    {BigFloat(0.0f), true, "0", ""},
    {BigFloat(1.0f, 3000), false, "1.000", "novenonagintanongentillion"},
    {BigFloat(1.0f, 3002), false, "100.000", "novenonagintanongentillion"},
    {BigFloat(1.005f), false, "1.01", ""},
    {BigFloat::FromFields(9.999999f, 5), false, "1000.000", "thousand"},
    {BigFloat(1.5f, 3003), false, "1.500", "e3003"},
    {BigFloat(-2.25f, 2147483647), false, "-2.250", "e2147483647"},
};

TEST(BigFloatStrings, DisplayCasesUnderPointAndCommaCultures) {
    const engine::Culture comma(",");
    for (const auto& c : DisplayCases) {
        // Both cultures share one expected text, so a comma must not reach the number.
        for (const engine::Culture* culture : {&engine::Culture::Invariant(), &comma}) {
            SCOPED_TRACE(c.value.ToString() + " asInt=" + std::to_string(c.asInt) +
                         " separator=" + std::string(culture->DecimalSeparator()));
            const BigFloatStrings strings = c.value.GetStrings(c.asInt, *culture);
            EXPECT_EQ(strings.real, c.real);
            EXPECT_EQ(strings.unit, c.unit);
        }
    }
}

TEST(BigFloatStrings, ToStringKeepsTheCultureSeparator) {
    EXPECT_EQ(BigFloat(1.5f, 3).ToString(), "1.500e3");
    // Zero has no digit before the separator here, unlike the 0.00 of GetStrings.
    EXPECT_EQ(BigFloat(0.0f).ToString(), ".000e0");
    EXPECT_EQ(BigFloat(-2.5f, -1).ToString(), "-2.500e-1");
    EXPECT_EQ(BigFloat(-2.5f, -1).ToString(engine::Culture(",")), "-2,500e-1");
}

}  // namespace
}  // namespace rue

namespace rue {
namespace {

TEST(Units, NamesFollowTheRule) {
    // Entry k names 10^(3k): from entry 2 on it is the (k - 1)th -illion, so vigintillion, the
    // 20th, stands at 21.
    const auto& names = Units::Names();
    ASSERT_EQ(names.size(), 1001u);
    const char* first[] = {"",
                           "thousand",
                           "million",
                           "billion",
                           "trillion",
                           "quadrillion",
                           "quintillion",
                           "sextillion",
                           "septillion",
                           "octillion",
                           "nonillion",
                           "decillion",
                           "undecillion",
                           "duodecillion",
                           "tredecillion",
                           "quattuordecillion",
                           "quindecillion",
                           "sexdecillion",
                           "septendecillion",
                           "octodecillion",
                           "novendecillion"};
    for (std::size_t k = 0; k < std::size(first); ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(names[k], first[k]);
    }
    // These rows pin the joints where a prefix changes with what follows: septe before
    // vigintillion at 28, but septen before sexagintillion at 68 and septe again before
    // octogintillion at 88.
    const struct {
        std::size_t index;
        const char* name;
    } telling[] = {
        {21, "vigintillion"},
        {24, "trevigintillion"},
        {26, "quinvigintillion"},
        {27, "sexvigintillion"},
        {28, "septevigintillion"},
        {31, "trigintillion"},
        {68, "septensexagintillion"},
        {78, "septenseptuagintillion"},
        {88, "septeoctogintillion"},
        {101, "centillion"},
        {108, "septencentillion"},
        {110, "novencentillion"},
        {111, "decicentillion"},
        {112, "undecicentillion"},
        {208, "septeducentillion"},
        {608, "septensescentillion"},
        {708, "septenseptingentillion"},
        {908, "septenongentillion"},
        {1000, "novenonagintanongentillion"},
    };
    for (const auto& row : telling) {
        SCOPED_TRACE(row.index);
        EXPECT_EQ(names[row.index], row.name);
    }
    // The empty name and thousand, entries 0 and 1, do not end in -illion.
    for (std::size_t k = 2; k < names.size(); ++k) {
        SCOPED_TRACE(k);
        EXPECT_TRUE(names[k].ends_with("illion"));
        EXPECT_EQ(names[k], Units::BuildName(k));
    }
    // The rule has no exception, so "tre" + "centi" and "trecenti" meet.
    EXPECT_EQ(names[104], "trecentillion");
    // Entry 104 is the 103rd -illion and 301 the 300th, so a name alone does not identify its
    // entry.
    EXPECT_EQ(names[301], "trecentillion");
    EXPECT_THROW(Units::BuildName(1001), std::out_of_range);
}

TEST(BigFloatStrings, UnitBoundariesAndWholeNumbers) {
    // The unit follows the exponent before rounding. 999.9996e3 has exponent 5, so it stays at
    // thousand although it prints 1000.000, and 9.9996e3005 prints 10.000 with e3005 unchanged.
    const struct {
        BigFloat value;
        bool asInt;
        const char* real;
        const char* unit;
    } cases[] = {
        {BigFloat(999.0f), false, "999.00", ""},
        {BigFloat(999.999f), false, "1000.00", ""},  // no carry into the next unit
        {BigFloat(1000.0f), false, "1.000", "thousand"},
        {BigFloat(999.9996f, 3), false, "1000.000", "thousand"},
        {BigFloat(1.0f, 5), true, "100.000", "thousand"},  // whole form only below 1000
        {BigFloat(999.7f), true, "999", ""},
        {BigFloat(-2.5f), true, "-3", ""},  // floor
        {BigFloat(1.5f, 63), false, "1.500", "vigintillion"},
        {BigFloat(1.0f, -50), false, "0.00", ""},
        {BigFloat(-1.0f, 3003), false, "-1.000", "e3003"},
        {BigFloat(9.9996f, 3005), false, "10.000", "e3005"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value.ToString());
        BigFloatStrings strings = c.value.GetStrings(c.asInt);
        EXPECT_EQ(strings.real, c.real);
        EXPECT_EQ(strings.unit, c.unit);
        // Refilling a used pair gives the same texts.
        BigFloatStrings reused{"previous text that was long", "quattuordecillion"};
        c.value.GetStrings(c.asInt, reused);
        EXPECT_EQ(reused.real, c.real);
        EXPECT_EQ(reused.unit, c.unit);
    }
}

}  // namespace
}  // namespace rue

namespace rue {
namespace {

// The pair returned by value is built along its own path (the number from
// packed bytes, the name from a padded copy of the table); it must give the
// refilled pair's texts for every unit name, every integer digit count, and
// the cultures that take the other path.
TEST(BigFloatStrings, ByValueMatchesTheRefilledPairForEveryUnit) {
    const engine::Culture comma(",");
    const engine::Culture wide("\u066B");  // two bytes: the general path
    // 9.999999 rounds up to 10 in the number (and at the top, to 1000).
    const float mantissas[] = {1.0f, 1.2345f, 9.9999f, -4.5678f, 9.999999f};
    const auto& names = Units::Names();
    // Kept across the iterations, so a refill has to replace the texts of the previous value
    // completely, longer or shorter.
    BigFloatStrings refilled{"previous text that was long", "quattuordecillion"};
    // Exponents run from 3 to 3005; q = 1001 is the step past the last name, where only the two
    // forms are compared.
    for (std::int32_t q = 1; q <= 1001; ++q) {
        for (std::int32_t r = 0; r < 3; ++r) {
            for (const float m : mantissas) {
                for (const engine::Culture* culture :
                     {&engine::Culture::Invariant(), &comma, &wide}) {
                    const BigFloat value(m, 3 * q + r);
                    SCOPED_TRACE(value.ToString() +
                                 " separator=" + std::string(culture->DecimalSeparator()));
                    const BigFloatStrings strings = value.GetStrings(false, *culture);
                    value.GetStrings(false, refilled, *culture);
                    EXPECT_EQ(strings.real, refilled.real);
                    EXPECT_EQ(strings.unit, refilled.unit);
                    // The mantissas already have a size in [1, 10), so the constructor must keep
                    // the exponent; otherwise the name lookup below would use the wrong entry.
                    ASSERT_EQ(value.Exponent(), 3 * q + r);
                    if (q < 1001) {
                        EXPECT_EQ(strings.unit, names[static_cast<std::size_t>(q)]);
                    }
                }
            }
        }
    }
    // 5 = 3 * 1 + 2, so 1.2345 * 100 gives 123.450; the two-byte separator is kept, not turned
    // into a point.
    EXPECT_EQ(BigFloat(1.2345f, 5).GetStrings(false, wide).real, "123\u066B450");
}

TEST(Units, CopyHoldsTheName) {
    const auto& names = Units::Names();
    for (std::size_t k = 0; k < Units::Count; ++k) {
        SCOPED_TRACE(k);
        const std::string copy = Units::Copy(k);
        EXPECT_EQ(copy, names[k]);
        // The length and the terminator must agree, or C-string readers would stop at a different
        // place.
        EXPECT_EQ(copy.c_str()[copy.size()], '\0');
    }
}

}  // namespace
}  // namespace rue
