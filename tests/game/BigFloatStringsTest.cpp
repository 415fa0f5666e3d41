/*
 * Pins the texts BigFloat gives for display. GetStrings returns a number text and a separate unit,
 * a name up to the power 3002 and an e-form from 3003 on, while ToString writes mantissa and power
 * in one string. Of the two, just ToString follows the culture's decimal separator.
 */
#include <gtest/gtest.h>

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

// 1.2345e4 is 12.345 times 10^3, hence the unit thousand. The last row sits at the largest int32
// exponent.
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
    // Each row expects the same text under both cultures, so GetStrings must write a point even
    // when handed the comma.
    for (const auto& c : DisplayCases) {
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
