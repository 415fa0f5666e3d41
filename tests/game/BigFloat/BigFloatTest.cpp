/*
 * Pins the arithmetic, comparison, conversion and rounding of BigFloat, a decimal number held as a
 * float mantissa and a 32-bit exponent, and the purchase sums of Incremental built on it. The
 * constructors bring the size of a finite mantissa into [1, 10), or zero to 0e0, while FromFields
 * stores the fields as given; some tests use the second to reach states the first would change.
 * Edge behaviour is fixed too, such as dropped operands, a tolerant comparison, wrapping
 * exponents, and NaN or infinity.
 */
#include "game/BigFloat/BigFloat.h"
#include "game/BigFloat/Incremental.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

namespace rue {
namespace {

// The mantissa may differ by a few units in the last place (EXPECT_FLOAT_EQ allows 4), the
// exponent not at all. A NaN mantissa would fail even when expected, so NaN is tested with isnan
// instead.
void ExpectFields(BigFloat value, float mantissa, std::int32_t exponent) {
    EXPECT_FLOAT_EQ(value.Value(), mantissa);
    EXPECT_EQ(value.Exponent(), exponent);
}

TEST(BigFloat, ConstructorsNormalise) {
    ExpectFields(BigFloat(123.5f), 1.235f, 2);
    ExpectFields(BigFloat(50.0f, 3), 5.0f, 4);
    // Zero gets exponent 0 whatever was passed in, so equal zeros have equal fields.
    ExpectFields(BigFloat(0.0f, 7), 0.0f, 0);
    ExpectFields(BigFloat(0.05f), 5.0f, -2);
    ExpectFields(BigFloat(-2500.0), -2.5f, 3);
    ExpectFields(BigFloat(), 0.0f, 0);
    // A copy keeps a non-normal mantissa as it is.
    const BigFloat ten = BigFloat::FromFields(10.0f, 4);
    const BigFloat copy(ten);
    EXPECT_EQ(copy.Value(), 10.0f);
    EXPECT_EQ(copy.Exponent(), 4);
}

// A damaged save can hold a subnormal mantissa; building from it must give
// the normal form at once, so saving and loading it again changes nothing.
TEST(BigFloat, SubnormalMantissasNormaliseOnce) {
    // The list holds both signs and the smallest and largest positive subnormals.
    for (const float tiny : {9.8e-44f, -9.8e-44f, std::numeric_limits<float>::denorm_min(), 1e-40f,
                             std::nextafter(std::numeric_limits<float>::min(), 0.0f)}) {
        SCOPED_TRACE(tiny);
        const BigFloat once(tiny, -1891237631);
        EXPECT_GE(std::fabs(once.Value()), 1.0f);
        EXPECT_LT(std::fabs(once.Value()), 10.0f);
        // Compared exactly, not within a tolerance: a second build from normal fields must not
        // change a bit.
        const BigFloat twice(once.Value(), once.Exponent());
        EXPECT_EQ(twice.Value(), once.Value());
        EXPECT_EQ(twice.Exponent(), once.Exponent());
    }
    // 1e-40 has no exact subnormal: the nearest is 9.99995e-41.
    EXPECT_EQ(BigFloat(1e-40f).Exponent(), -41);
    EXPECT_NEAR(BigFloat(1e-40f).Value(), 9.99995f, 1e-5f);
}

struct AddCase {
    const char* name;
    BigFloat a;
    BigFloat b;
    float mantissa;
    std::int32_t exponent;
};

TEST(BigFloat, AddDropsOperandsMoreThanTenOrdersApart) {
    // The gap is the difference of the exponents. Zero has exponent 0, so against 1e-11 the gap is
    // 11 and zero counts as the larger operand, which drops the tiny one.
    const AddCase cases[] = {
        {"gap 11 keeps the larger", BigFloat(1.0f, 12), BigFloat(5.0f, 1), 1.0f, 12},
        {"gap 11 from the right", BigFloat(5.0f, 1), BigFloat(1.0f, 12), 1.0f, 12},
        {"gap 10 is added", BigFloat(1.0f, 11), BigFloat(5.0f, 1), 1.0000000005f, 11},
        {"zero plus tiny stays zero", BigFloat(0.0f), BigFloat(1.0f, -11), 0.0f, 0},
        {"tiny plus zero is zero", BigFloat(1.0f, -11), BigFloat(0.0f), 0.0f, 0},
        {"plain sum", BigFloat(250.0f), BigFloat(750.0f), 1.0f, 3},
        {"difference to zero", BigFloat(3.0f, 5), BigFloat(-3.0f, 5), 0.0f, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectFields(c.a + c.b, c.mantissa, c.exponent);
    }
    // The gap of exactly 10 really contributes: 1e11 + 9e1 differs from 1e11
    // only in the last bits, but it is the computed sum, not the operand.
    const BigFloat sum = BigFloat(1.0f, 11) + BigFloat(9.0f, 1);
    EXPECT_EQ(sum.Value(), 1.0f + 9.0f / std::pow(10.0f, 10.0f));
}

TEST(BigFloat, CompareToHasATolerance) {
    // The limit for equality lies between a difference of 5e-10 and one of 5e-9.
    EXPECT_EQ(BigFloat(0.0f).CompareTo(BigFloat(5.0f, -10)), 0);
    EXPECT_EQ(BigFloat(0.0f).CompareTo(BigFloat(5.0f, -9)), -1);
    EXPECT_EQ(BigFloat(5.0f, -9).CompareTo(BigFloat(0.0f)), 1);
    EXPECT_EQ(BigFloat(2.0f).CompareTo(BigFloat(3.0f)), -1);
    EXPECT_EQ(BigFloat(3.0f).CompareTo(BigFloat(2.0f)), 1);
    EXPECT_EQ(BigFloat(3.0f).CompareTo(BigFloat(3.0f)), 0);
    EXPECT_EQ(BigFloat(1.0f, 100).CompareTo(BigFloat(1.0f, 89)), 1);
    EXPECT_TRUE(BigFloat(2.0f) < BigFloat(3.0f));
    EXPECT_TRUE(BigFloat(3.0f) <= BigFloat(3.0f));
    EXPECT_TRUE(BigFloat(3.0f) >= BigFloat(3.0f));
    EXPECT_FALSE(BigFloat(3.0f) > BigFloat(3.0f));
    EXPECT_EQ(BigFloat(3.0f).CompareTo(std::any(BigFloat(2.0f))), 1);
    // An any holding a plain float gives 0 although 3 is not 2, so a 0 from this overload is no
    // proof of equality.
    EXPECT_EQ(BigFloat(3.0f).CompareTo(std::any(2.0f)), 0);
}

TEST(BigFloat, DivideByZeroRaisesOther) {
    try {
        (void)(BigFloat(5.0f) / BigFloat(0.0f));
        FAIL() << "no error";
    } catch (const DivideByZeroError& error) {
        EXPECT_STREQ(error.what(), "other");
    }
    // The negated zero must raise as well; a plain IEEE division would give an infinity.
    EXPECT_THROW((void)(BigFloat(5.0f) / -BigFloat(0.0f)), DivideByZeroError);
    // Mantissas divide and exponents subtract: 5 / 2 = 2.5 and 10 - 3 = 7.
    ExpectFields(BigFloat(5.0f, 10) / BigFloat(2.0f, 3), 2.5f, 7);
}

TEST(BigFloat, PowPaths) {
    const BigFloat x(2.0f);
    ExpectFields(x.Pow(10.0f), 1.024f, 3);
    // A power of 10.5 is split into a tenth power and the rest: 10.5 / 10 = 1.05, so Pow(1.05)
    // comes first and Pow(10) after it. The fields must match exactly, and the order of the two
    // steps can affect rounding.
    const BigFloat nested = x.Pow(1.05f).Pow(10.0f);
    EXPECT_EQ(x.Pow(10.5f).Value(), nested.Value());
    EXPECT_EQ(x.Pow(10.5f).Exponent(), nested.Exponent());
    const BigFloat big(3.7f, 12);
    EXPECT_EQ(big.Pow(0.0f).Value(), 1.0f);
    EXPECT_EQ(big.Pow(0.0f).Exponent(), 0);
    // The exponent is 10 * 1000 = 10000, far beyond what a single float power could hold.
    ExpectFields(BigFloat(1.0f, 10).Pow(1000.0f), 1.0f, 10000);
}

// Runs the callable and requires OverflowError with exactly this text; another exception type
// passes through to the test framework. FAIL returns from the enclosing function, so this helper
// must return void.
void ExpectOverflow(auto convert, const char* message) {
    try {
        convert();
        FAIL() << "no error, expected " << message;
    } catch (const OverflowError& error) {
        EXPECT_STREQ(error.what(), message);
    }
}

TEST(BigFloat, ExplicitConversions) {
    // The limit is that of a signed 64-bit integer, about 9.22e18, although the target is
    // unsigned: 9e18 converts, while 9.5e18 and 1e19 raise even though uint64_t could hold them.
    EXPECT_EQ(static_cast<std::uint64_t>(BigFloat(9.0f, 18)),
              static_cast<std::uint64_t>(std::pow(10.0f, 18.0f) * 9.0f));
    ExpectOverflow([] { (void)static_cast<std::uint64_t>(BigFloat(9.5f, 18)); },
                   "value is greater than long.MaxValue.");
    ExpectOverflow([] { (void)static_cast<std::uint64_t>(BigFloat(1.0f, 19)); },
                   "value is greater than long.MaxValue.");
    // The fraction is cut off, so 0.5 becomes 0.
    EXPECT_EQ(static_cast<std::uint64_t>(BigFloat(5.0f, -1)), 0u);
    EXPECT_EQ(static_cast<std::uint64_t>(BigFloat(1234.0f)), 1234u);
    // The largest float is about 3.4028e38, so 3.5e38 is just past it in either sign; a value too
    // close to zero, such as 1e-60 below, gives 0 instead of an error.
    ExpectOverflow([] { (void)static_cast<float>(BigFloat(3.5f, 38)); },
                   "value is greater than float.MaxValue.");
    ExpectOverflow([] { (void)static_cast<float>(BigFloat(-3.5f, 38)); },
                   "value is less than float.MinValue.");
    EXPECT_EQ(static_cast<float>(BigFloat(1.5f, 3)), 1500.0f);
    EXPECT_EQ(static_cast<float>(BigFloat(1.0f, -60)), 0.0f);
}

TEST(BigFloat, RoundToTwoDecimalsHalvesToEven) {
    // 2.125 and 2.375 are exact in binary, so they are true ties and go to the even digit, 2.12
    // and 2.38. 9.996 becomes 10 and the exponent stays 7: Round does not normalise again.
    const struct {
        float in;
        float out;
    } cases[] = {{1.23456f, 1.23f}, {2.125f, 2.12f}, {2.375f, 2.38f}, {9.996f, 10.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.in);
        BigFloat value = BigFloat::FromFields(c.in, 7);
        value.Round();
        EXPECT_EQ(value.Value(), c.out);
        EXPECT_EQ(value.Exponent(), 7);
    }
}

TEST(BigFloat, LogarithmsOfPositiveValues) {
    // The logarithm is the exponent plus the mantissa's log10: 100 + 0, stored as 1e2.
    ExpectFields(BigFloat(1.0f, 100).Log10(), 1.0f, 2);
    ExpectFields(BigFloat(1.0f).Log10(), 0.0f, 0);
    // 3 x log10(2) = 0.903..., normalised.
    ExpectFields(BigFloat(1.0f, 3).Log(2.0f), 9.0309f, -1);
    // A negative value has no logarithm: NaN, as the mantissa's log10 gives.
    EXPECT_TRUE(std::isnan(BigFloat(-5.0f).Log10().Value()));
}

TEST(BigFloat, ExponentsWrapAsTwosComplement) {
    // FromFields sets the extreme exponent directly. Multiplying adds exponents and dividing
    // subtracts them, so one step past the maximum lands on the minimum, and the reverse. Signed
    // overflow is undefined in standard C++, so the operators need arithmetic with a defined wrap.
    const BigFloat top = BigFloat::FromFields(1.0f, std::numeric_limits<std::int32_t>::max());
    ExpectFields(top * BigFloat(1.0f, 1), 1.0f, std::numeric_limits<std::int32_t>::min());
    const BigFloat bottom = BigFloat::FromFields(1.0f, std::numeric_limits<std::int32_t>::min());
    ExpectFields(bottom / BigFloat(1.0f, 1), 1.0f, std::numeric_limits<std::int32_t>::max());
}

TEST(BigFloat, ImplicitConversionsAndCompoundOperators) {
    BigFloat money = 5;  // whole numbers enter through float
    // The steps: 5 + 2.5 = 7.5, times 2e3 is 1.5e4, minus 15000 is zero with its exponent back at
    // 0.
    money += 2.5;
    ExpectFields(money, 7.5f, 0);
    money *= BigFloat(2.0f, 3);
    ExpectFields(money, 1.5f, 4);
    money -= 15000.0f;
    ExpectFields(money, 0.0f, 0);
    money /= 4.0f;
    EXPECT_TRUE(money <= 0.0f);
    EXPECT_TRUE(BigFloat(0.2f) >= 0.2f);
    // The ^ operator means power here but keeps its low C++ precedence, below + and ==, so mixed
    // expressions need parentheses.
    ExpectFields((BigFloat(3.0f) ^ 2.0f), 9.0f, 0);
}

TEST(BigFloat, NonFiniteMantissasPropagate) {
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Normalisation leaves them and their exponent as they are.
    ExpectFields(BigFloat(inf, 7), inf, 7);
    EXPECT_TRUE(std::isnan(BigFloat(nan, 7).Value()));
    EXPECT_EQ(BigFloat(nan, 7).Exponent(), 7);
    // A NaN difference compares as -1.
    EXPECT_EQ(BigFloat(nan).CompareTo(BigFloat(1.0f)), -1);
    // Both orders give -1, so values that include NaN have no consistent order and must not be
    // sorted with CompareTo.
    EXPECT_EQ(BigFloat(1.0f).CompareTo(BigFloat(nan)), -1);
    // A power by a non-finite exponent is NaN (and never recurses forever).
    EXPECT_TRUE(std::isnan(BigFloat(2.0f).Pow(inf).Value()));
    EXPECT_TRUE(std::isnan(BigFloat(2.0f).Pow(nan).Value()));
    // Infinity passes into float unchanged, while the integer conversion raises for it. NaN and
    // negative values become 0 there without an error.
    EXPECT_EQ(static_cast<float>(BigFloat(inf)), inf);
    ExpectOverflow([&] { (void)static_cast<std::uint64_t>(BigFloat(inf)); },
                   "value is greater than long.MaxValue.");
    EXPECT_EQ(static_cast<std::uint64_t>(BigFloat(nan)), 0u);
    EXPECT_EQ(static_cast<std::uint64_t>(BigFloat(-5.0f, 3)), 0u);
    BigFloat rounded(inf);
    rounded.Round();
    EXPECT_EQ(rounded.Value(), inf);
}

// Near 9e17 floats lie 2^36 apart, about 6.9e10, which is why the integer comes out some 2e10
// above 9e17.
TEST(BigFloat, ConversionsAtTheEdgesOfTheRange) {
    // Within the comparison tolerance of the float maximum, still converted.
    EXPECT_EQ(static_cast<float>(BigFloat(3.4028235f, 38)), std::pow(10.0f, 38.0f) * 3.4028235f);
    ExpectOverflow([] { (void)static_cast<float>(BigFloat(1.0f, 39)); },
                   "value is greater than float.MaxValue.");
    EXPECT_EQ(static_cast<std::uint64_t>(BigFloat(0.0f)), 0u);
    // Single precision on the way: 9e17 as the nearest float.
    EXPECT_EQ(static_cast<std::uint64_t>(BigFloat(9.0f, 17)), 900000020235812864u);
}

TEST(Incremental, PricesAndCounts) {
    const BigFloat cost(4.0f);
    const BigFloat rate(1.07f);
    // Cost takes the number to buy first and the number already owned last; buying none is free
    // even with 25 owned.
    EXPECT_EQ(Incremental::Cost(0, cost, rate, 25).CompareTo(BigFloat(0.0f)), 0);
    ExpectFields(Incremental::Cost(0, cost, rate, 25), 0.0f, 0);
    for (const std::int32_t owned : {0, 1, 10, 11, 250}) {
        SCOPED_TRACE(owned);
        // Buying one unit through Cost must match the price of the next unit; the two may round
        // differently, so a relative tolerance of 1e-4 is allowed.
        const BigFloat next = Incremental::CostNext(cost, rate, owned);
        const BigFloat one = Incremental::Cost(1, cost, rate, owned);
        EXPECT_EQ(one.Exponent(), next.Exponent());
        EXPECT_NEAR(one.Value(), next.Value(), 1e-4f * next.Value());
        EXPECT_EQ(Incremental::MaxToBuy(cost, rate, owned, BigFloat(0.0f)), 0);
        // One percent to either side of the price keeps rounding from deciding the count.
        EXPECT_EQ(Incremental::MaxToBuy(cost, rate, owned, next * BigFloat(0.99f)), 0);
        EXPECT_EQ(Incremental::MaxToBuy(cost, rate, owned, next * BigFloat(1.01f)), 1);
        // Ten units' price buys nine or ten of them (single precision).
        const std::int32_t ten =
            Incremental::MaxToBuy(cost, rate, owned, Incremental::Cost(10, cost, rate, owned));
        EXPECT_TRUE(ten == 9 || ten == 10) << ten;
        // A budget below zero must give 0, however large its size.
        EXPECT_EQ(Incremental::MaxToBuy(cost, rate, owned, BigFloat(-1.0f, 40)), 0);
    }
    ExpectFields(Incremental::CostNext(cost, rate, 0), 4.0f, 0);
    // 1.5 * 10 * 2e3 = 3e4.
    ExpectFields(Incremental::Production(BigFloat(1.5f), 10, BigFloat(2.0f, 3)), 3.0f, 4);
    // The unary plus turns each lambda into a plain function pointer, giving both one type, as the
    // braced list needs. The closed form of a geometric sum divides by rate - 1, which is zero for
    // a rate of 1.
    for (const auto call : {+[] { (void)Incremental::Cost(5, BigFloat(4.0f), BigFloat(1.0f), 3); },
                            +[] {
                                (void)Incremental::MaxToBuy(BigFloat(4.0f), BigFloat(1.0f), 3,
                                                            BigFloat(100.0f));
                            }}) {
        try {
            call();
            // ADD_FAILURE, unlike FAIL, does not return, so the second call is still tried.
            ADD_FAILURE() << "a rate of 1 must raise";
        } catch (const DivideByZeroError& error) {
            EXPECT_STREQ(error.what(), "other");
        }
    }
}

}  // namespace
}  // namespace rue
