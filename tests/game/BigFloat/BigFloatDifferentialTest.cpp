// The game's arithmetic against the step-by-step reference, bit for bit, on
// millions of random and boundary operands.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <sstream>
#include <string>

#include "game/BigFloat/BigFloat.h"
#include "game/BigFloat/Incremental.h"
#include "game/BigFloat/PowersOfTen.h"
#include "tests/game/BigFloat/LiteralBigFloat.h"

namespace rue {
namespace {

using literal::Number;

// Nine significant digits are enough to tell any two floats apart, and the bit pattern also shows
// the sign of a zero. The stream stays in hex until told otherwise, so it is set back to decimal
// before the exponent.
std::string Describe(BigFloat x) {
    std::ostringstream out;
    out.precision(9);
    out << "(" << x.Value() << " [0x" << std::hex << std::bit_cast<std::uint32_t>(x.Value())
        << std::dec << "], " << x.Exponent() << ")";
    return out.str();
}

// Operands of every shape the game can produce or a caller can build.
class OperandSource {
public:
    // A fixed seed makes a run repeatable, so a reported failure comes up again at the same pair.
    explicit OperandSource(std::uint32_t seed) : _rng(seed) {}

    // Draws one of twelve shapes. Seven of them are ordinary signed mantissas from 1 to 10, and
    // the other five are zeros, boundary values, rounded numbers and raw floats, which plain
    // random draws would hardly produce.
    BigFloat Next() {
        const std::int32_t exponent = Exponent();
        switch (Pick(12)) {
            case 0:
                // Gives both 0.0 and -0.0, which compare equal but differ in their bits.
                return BigFloat::FromFields(Sign(0.0f), 0);
            case 1:
                return BigFloat::FromFields(Sign(Boundary()), exponent);
            case 2: {
                // What Round leaves: two decimals, possibly 10.00.
                BigFloat rounded(Sign(Mantissa()), exponent);
                rounded.Round();
                return rounded;
            }
            case 3:
                // Any float at all as the mantissa, normalised or not.
                return BigFloat::FromFields(AnyFiniteFloat(), exponent);
            case 4:
                // The same raw floats, this time through the constructor, so its treatment of odd
                // mantissas is tested as well.
                return BigFloat(AnyFiniteFloat(), exponent);
            default:
                return BigFloat(Sign(Mantissa()), exponent);
        }
    }

    // A second operand near the first in magnitude, or anywhere.
    BigFloat NextNear(BigFloat first) {
        BigFloat second = Next();
        if (Pick(4) != 0) {
            // Three times in four the exponent lies within 12 of the first. The sum is made in 64
            // bits because it can leave the 32-bit range; the cast then wraps it, so 2147483647 +
            // 12 becomes -2147483637.
            const std::int64_t e = std::int64_t{first.Exponent()} + Pick(25) - 12;
            second = BigFloat::FromFields(second.Value(), static_cast<std::int32_t>(e));
        }
        // One pair in eight has equal or adjacent mantissas, where a comparison or subtraction
        // hangs on the last bit.
        if (Pick(8) == 0) {
            // The same mantissa or a neighbour of it.
            const float v = Pick(2) == 0
                                ? first.Value()
                                : std::nextafter(first.Value(), Pick(2) ? 100.0f : -100.0f);
            second = BigFloat::FromFields(v, second.Exponent());
        }
        return second;
    }

    // Gives 0 to n - 1, both included, so n must be at least 1.
    int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(_rng); }

private:
    float Mantissa() { return std::uniform_real_distribution<float>(1.0f, 10.0f)(_rng); }

    float Sign(float x) { return Pick(2) == 0 ? x : -x; }

    float AnyFiniteFloat() {
        for (;;) {
            // Drawing bits and not values spreads the operands over all magnitudes, subnormals
            // included. The generator's result type may be wider than 32 bits, hence the cast
            // before bit_cast. About one pattern in 256 is an infinity or a NaN and is drawn
            // again.
            const float x = std::bit_cast<float>(static_cast<std::uint32_t>(_rng()));
            if (std::isfinite(x)) {
                return x;
            }
        }
    }

    // Mantissas next to the powers of ten, where normalisation and the
    // comparison shortcuts have their edges.
    float Boundary() {
        // NormalLow and NormalHigh are read from the game's own table, so these edges move along
        // if the limits change.
        const float candidates[] = {
            1.0f,
            std::nextafter(1.0f, 0.0f),
            std::nextafter(1.0f, 2.0f),
            9.999999f,
            std::nextafter(10.0f, 0.0f),
            10.0f,
            std::nextafter(10.0f, 20.0f),
            PowersOfTen::NormalLow(),
            std::nextafter(PowersOfTen::NormalLow(), 0.0f),
            PowersOfTen::NormalHigh(),
            std::nextafter(PowersOfTen::NormalHigh(), 0.0f),
            0.1f,
            std::nextafter(0.1f, 0.0f),
            9.99f,
            9.995f,
            99.99f,
            0.99999994f,
            1e-30f,
            1e-40f,
            std::numeric_limits<float>::denorm_min(),
            3.4028235e38f,
        };
        return candidates[Pick(static_cast<int>(std::size(candidates)))];
    }

    // Seven times in ten the exponent is from -100 to 99. The rest lies within 29 of either end of
    // the 32-bit range or anywhere in it.
    std::int32_t Exponent() {
        switch (Pick(10)) {
            case 0:
                // Next to the ends of the range, where differences wrap.
                return std::numeric_limits<std::int32_t>::max() - Pick(30);
            case 1:
                return std::numeric_limits<std::int32_t>::min() + Pick(30);
            case 2:
                return std::uniform_int_distribution<std::int32_t>(
                    std::numeric_limits<std::int32_t>::min(),
                    std::numeric_limits<std::int32_t>::max())(_rng);
            default:
                return Pick(200) - 100;
        }
    }

    // All draws share this generator, so adding or reordering one changes every operand after it.
    std::mt19937 _rng;
};

// Counts every mismatch but prints only the first ten, since one wrong rule could otherwise flood
// the output with millions of lines. The tests check count at the end.
struct Failures {
    int count = 0;
    void Report(const std::string& what) {
        if (++count <= 10) {
            ADD_FAILURE() << what;
        }
    }
};

TEST(BigFloatDifferential, ArithmeticAndComparisonMatchTheReference) {
    OperandSource source(20240611);
    Failures failures;
    constexpr int Pairs = 4'000'000;
    for (int i = 0; i < Pairs; ++i) {
        const BigFloat a = source.Next();
        const BigFloat b = source.NextNear(a);
        const Number la = literal::FromBigFloat(a);
        const Number lb = literal::FromBigFloat(b);
        // A lambda, so the text is put together only for a pair that fails and not four million
        // times.
        const auto where = [&](const char* op) {
            return std::string(op) + " of " + Describe(a) + " and " + Describe(b);
        };
        const int compare = a.CompareTo(b);
        const int expected = literal::CompareTo(la, lb);
        if (compare != expected) {
            failures.Report(where("CompareTo") + ": " + std::to_string(compare) + ", reference " +
                            std::to_string(expected));
        }
        if (!literal::Same(a + b, literal::Add(la, lb))) {
            failures.Report(where("Add"));
        }
        if (!literal::Same(a - b, literal::Subtract(la, lb))) {
            failures.Report(where("Subtract"));
        }
        if (!literal::Same(a * b, literal::Multiply(la, lb))) {
            failures.Report(where("Multiply"));
        }
        // Zero divisors are left out. The test also catches -0.0, which compares equal to 0.0f.
        if (b.Value() != 0.0f && !literal::Same(a / b, literal::Divide(la, lb))) {
            failures.Report(where("Divide"));
        }
        if (!literal::Same(-a, literal::Negate(la))) {
            failures.Report(where("negation"));
        }
    }
    EXPECT_EQ(failures.count, 0);
}

// The shortcuts serve normalised operands; these are the pairs the game
// compares most, so they get a run of their own.
TEST(BigFloatDifferential, CompareToOfNormalisedNeighboursMatchesTheReference) {
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> mantissa(1.0f, 10.0f);
    std::uniform_int_distribution<int> gap(-3, 3);
    Failures failures;
    for (int i = 0; i < 3'000'000; ++i) {
        const float sa = (rng() & 1) ? 1.0f : -1.0f;
        // Three pairs in four share their sign, so the answer has to come from exponent and
        // mantissa.
        const float sb = (rng() & 3) ? sa : -sa;
        const BigFloat a(sa * mantissa(rng), gap(rng) * 7);
        const float close = std::nextafter(a.Value(), (rng() & 1) ? 100.0f : -100.0f);
        // One time in four b takes a float right next to a's, sign included, and otherwise a
        // mantissa of its own.
        const float mb = (rng() & 3) == 0 ? close : sb * mantissa(rng);
        // Within 3 of a's exponent and equal to it one time in seven, when the mantissas alone
        // decide.
        const BigFloat b(mb, a.Exponent() + gap(rng));
        const int expected = literal::CompareTo(literal::FromBigFloat(a), literal::FromBigFloat(b));
        if (a.CompareTo(b) != expected) {
            failures.Report("CompareTo of " + Describe(a) + " and " + Describe(b) + ": reference " +
                            std::to_string(expected));
        }
    }
    EXPECT_EQ(failures.count, 0);
}

TEST(BigFloatDifferential, PowAndLogarithmsMatchTheReference) {
    OperandSource source(99);
    std::mt19937 rng(3);
    Failures failures;
    for (int i = 0; i < 300'000; ++i) {
        const BigFloat x = source.Next();
        float f = 0.0f;
        // Four kinds of power: whole numbers up to 1199, fractions up to 1000, mostly negative
        // ones, and small ones up to 12.
        switch (source.Pick(4)) {
            case 0:
                f = static_cast<float>(source.Pick(1200));
                break;
            case 1:
                f = std::uniform_real_distribution<float>(0.0f, 1000.0f)(rng);
                break;
            case 2:
                f = std::uniform_real_distribution<float>(-50.0f, 10.0f)(rng);
                break;
            default:
                f = std::uniform_real_distribution<float>(0.0f, 12.0f)(rng);
                break;
        }
        // x may be zero, negative or far from normalised. Whatever the game returns for it, the
        // reference has to return the same.
        if (!literal::Same(x.Pow(f), literal::PowOf(literal::FromBigFloat(x), f))) {
            failures.Report("Pow of " + Describe(x) + " by " + std::to_string(f));
        }
        if (!literal::Same(x.Log10(), literal::Log10Of(literal::FromBigFloat(x)))) {
            failures.Report("Log10 of " + Describe(x));
        }
    }
    EXPECT_EQ(failures.count, 0);
}

TEST(BigFloatDifferential, IncrementalFormulasMatchTheReference) {
    std::mt19937 rng(11);
    std::uniform_real_distribution<float> mantissa(1.0f, 10.0f);
    // Rates stay above 1 because the formulas divide by r - 1 and by log10 r, both zero at a rate
    // of 1.
    std::uniform_real_distribution<float> rate(1.01f, 1.3f);
    Failures failures;
    const Number one = literal::Make(1.0f);
    for (int i = 0; i < 100'000; ++i) {
        const BigFloat costBase(mantissa(rng), static_cast<std::int32_t>(rng() % 15));
        const BigFloat r(rate(rng));
        // Up to 1999 units: 1.3^1999 is near 10^227, far beyond a float, so the power has to be
        // carried with its own exponent.
        const auto owned = static_cast<std::int32_t>(rng() % 2000);
        const auto count = static_cast<std::int32_t>(rng() % 300);
        const BigFloat money(mantissa(rng), static_cast<std::int32_t>(rng() % 200));
        const Number lc = literal::FromBigFloat(costBase);
        const Number lr = literal::FromBigFloat(r);
        const Number lm = literal::FromBigFloat(money);
        const std::string where = "cost " + Describe(costBase) + " rate " + Describe(r) +
                                  " owned " + std::to_string(owned) + " count " +
                                  std::to_string(count) + " money " + Describe(money);

        // The reference repeats the game's steps in the same order. Each one rounds, so a formula
        // regrouped on either side could differ in the last bit even though it is equal on paper.
        const Number costNext =
            literal::Multiply(lc, literal::PowOf(lr, static_cast<float>(owned)));
        if (!literal::Same(Incremental::CostNext(costBase, r, owned), costNext)) {
            failures.Report("CostNext, " + where);
        }
        const Number production =
            literal::Multiply(literal::Multiply(literal::Make(static_cast<float>(owned)), lc), lm);
        if (!literal::Same(Incremental::Production(costBase, owned, money), production)) {
            failures.Report("Production, " + where);
        }
        // Cost of count units is base * (r^count - 1) * r^owned / (r - 1). With base 10, rate 2,
        // one owned and three bought this is 10 * 7 * 2 / 1 = 140, the sum of 20, 40 and 80. A
        // count of 0 makes s zero.
        const Number s = literal::Subtract(literal::PowOf(lr, static_cast<float>(count)), one);
        const Number p = literal::PowOf(lr, static_cast<float>(owned));
        const Number cost = literal::Multiply(
            lc, literal::Divide(literal::Multiply(s, p), literal::Subtract(lr, one)));
        if (!literal::Same(Incremental::Cost(count, costBase, r, owned), cost)) {
            failures.Report("Cost, " + where);
        }
        // The cost formula solved for the count. With money 140 and the numbers above, q = 140 /
        // 20 = 7 and log10(8) / log10(2) = 3 units.
        const Number m = literal::Multiply(lm, literal::Subtract(lr, one));
        const Number q = literal::Divide(m, literal::Multiply(lc, p));
        const Number ratio =
            literal::Divide(literal::Log10Of(literal::Add(q, one)), literal::Log10Of(lr));
        // Turns mantissa and exponent back into one float, so 2.5 with exponent 1 is 25. Rounding
        // down follows, as a part of a unit cannot be bought.
        const float asFloat =
            literal::Pow(10.0f, static_cast<float>(ratio.e)) * ratio.v;  // small, in range
        const std::int32_t expected = literal::FloorToInt(asFloat);
        if (Incremental::MaxToBuy(costBase, r, owned, money) != expected) {
            failures.Report("MaxToBuy, " + where + ": reference " + std::to_string(expected));
        }
    }
    EXPECT_EQ(failures.count, 0);
}

}  // namespace
}  // namespace rue
