/*
 * Checks how reputation follows from a player's earnings, and how it turns into a profit
 * multiplier. Earlier runs give the reputation held, earlier runs plus the current one give what a
 * reset would leave, and the multiplier is 1 plus the points times the bonus per point. The tests
 * change the currency after the reputation object is built and expect the answers to follow. The
 * longer ones compare two routes to the same answer: prediction against an actual reset, and the
 * quick threshold test against the full ratio.
 */
#include "game/DataAssets/Reputation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "game/BigFloat/Conversions.h"

namespace rue {
namespace {

// Equal up to single-precision rounding of the intermediate steps.
void ExpectEqual(BigFloat actual, BigFloat expected) {
    // Zero cannot be the divisor of the ratio below, so it is compared directly and exactly.
    if (expected.Value() == 0.0f) {
        EXPECT_EQ(actual.Value(), 0.0f) << actual.ToString();
        return;
    }
    // Dividing first makes the tolerance relative, so one limit fits amounts of any exponent.
    EXPECT_NEAR(static_cast<float>(actual / expected), 1.0f, 1e-6f)
        << "actual " << actual.ToString() << ", expected " << expected.ToString();
}

// With coefficient 1 and denominator 1, reputation is the square root of the
// earnings, so earnings of z^2 give a reputation of z before the whole-number rule.
struct ReputationFixture : ::testing::Test {
    // Must stay declared before the reputation, which is constructed from it; members are
    // initialized in declaration order.
    Currency currency;
    Reputation reputation{currency, BigFloat(1.0f), BigFloat(1.0f), BigFloat(0.01f)};
};

TEST_F(ReputationFixture, NoEarlierRunsGiveNoReputationAndAMultiplierOfExactlyOne) {
    currency.SetCurrentRun(BigFloat(1.0f, 6));
    ExpectEqual(reputation.GetCurrentReputation(), BigFloat(0.0f));
    // Compared without tolerance: with no points the multiplier has to be 1 itself, not a value
    // rounded close to it.
    const BigFloat multiplier = reputation.GetProfitMultiplier();
    EXPECT_EQ(multiplier.Value(), 1.0f);
    EXPECT_EQ(multiplier.Exponent(), 0);
    // A reset now would bring sqrt(1e6) = 1000 points: 1 + 1000 x 0.01 = 11.
    ExpectEqual(reputation.GetPendingReputation(), BigFloat(1000.0f));
    ExpectEqual(reputation.GetRatioIfReset(), BigFloat(11.0f));
}

TEST(Reputation, WholeNumbersBelowAThousandOnly) {
    struct Case {
        const char* name;
        BigFloat raw;
        BigFloat whole;
    };
    const Case cases[] = {
        {"12.7 is 12", BigFloat(12.7f), BigFloat(12.0f)},
        {"0.99 is 0", BigFloat(0.99f), BigFloat(0.0f)},
        {"999.9 is 999", BigFloat(999.9f), BigFloat(999.0f)},
        {"1000.5 keeps its fraction", BigFloat(1000.5f), BigFloat(1000.5f)},
        {"large values unchanged", BigFloat(4.56789f, 40), BigFloat(4.56789f, 40)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Below 1000 the fraction is cut off, not rounded, so 999.9 becomes 999. From 1000 up the
        // number passes through untouched, which is why mantissa and exponent are compared
        // exactly.
        const BigFloat whole = WholeReputation(c.raw);
        EXPECT_EQ(whole.Value(), c.whole.Value());
        EXPECT_EQ(whole.Exponent(), c.whole.Exponent());
    }
}

TEST_F(ReputationFixture, HeldAndPendingFollowTheWholeNumberRule) {
    currency.SetPreviousRuns(BigFloat(161.29f));  // sqrt = 12.7
    ExpectEqual(reputation.GetCurrentReputation(), BigFloat(12.0f));
    currency.SetCurrentRun(BigFloat(100.0f));  // sqrt(261.29) = 16.16...; minus 12 is 4.16
    ExpectEqual(reputation.GetPendingReputation(), BigFloat(4.0f));
    // 1 + 12 x 0.01 now; 1 + 16 x 0.01 after a reset.
    ExpectEqual(reputation.GetProfitMultiplier(), BigFloat(1.12f));
    ExpectEqual(reputation.GetRatioIfReset(), BigFloat(1.16f) / BigFloat(1.12f));

    // The square of 1000.5, so the root lands just above the limit with a fraction that must
    // survive.
    currency.SetPreviousRuns(BigFloat(1000.5f) * BigFloat(1000.5f));
    currency.SetCurrentRun(BigFloat(0.0f));
    // Above a thousand the fraction is kept.
    EXPECT_NEAR(static_cast<float>(reputation.GetCurrentReputation()), 1000.5f, 1e-3f);
}

TEST_F(ReputationFixture, CoefficientAndDenominatorScaleTheRoot) {
    // A second reputation over the fixture's currency, so the earnings set below reach it as well.
    Reputation scaled(currency, BigFloat(150.0f), BigFloat(1.0f, 12), BigFloat(0.01f));
    currency.SetPreviousRuns(BigFloat(4.0f, 12));  // 150 x sqrt(4) = 300
    ExpectEqual(scaled.GetCurrentReputation(), BigFloat(300.0f));
    // 1 + 300 x 0.01 = 4.
    ExpectEqual(scaled.GetProfitMultiplier(), BigFloat(4.0f));
}

TEST_F(ReputationFixture, BonusPerPointRestoresToTheDefaultAndAdds) {
    reputation.AddToBonusPerReputationPoint(BigFloat(0.5f));
    // Drops the 0.5 added before it. The two later additions then start from the default: 0.01 +
    // 0.01 + 0.01 = 0.03.
    reputation.RestoreToDefault();
    ExpectEqual(reputation.BonusPerReputationPoint(), BigFloat(0.01f));
    reputation.AddToBonusPerReputationPoint(BigFloat(0.01f));
    reputation.AddToBonusPerReputationPoint(BigFloat(0.01f));
    ExpectEqual(reputation.BonusPerReputationPoint(), BigFloat(0.03f));
}

// The multiplier promised for after a reset is the one the reset leaves, bit
// for bit, whatever the earnings and the reputation upgrades bought.
TEST(Reputation, TheMultiplierAfterAResetIsTheOneTheResetLeaves) {
    struct Case {
        BigFloat previous;
        BigFloat current;
        float upgrades;  // added to the bonus per point this run
    };
    // The two rows near the limit give sqrt(999000) = 999.5, cut to 999, and sqrt(1001000) =
    // 1000.5, kept whole. In the row with 100 and 2400 the root is 50, so the promise is 1 + 50 x
    // 0.01 = 1.5; the 0.35 of upgrades is left out because a reset takes it away.
    const Case cases[] = {
        {BigFloat(0.0f), BigFloat(0.0f), 0.0f},
        {BigFloat(0.0f), BigFloat(2500.0f), 0.0f},
        {BigFloat(100.0f), BigFloat(2400.0f), 0.35f},
        {BigFloat(3.0f, 5), BigFloat(6.99f, 5), 0.005f},  // just under 1000 points
        {BigFloat(3.0f, 5), BigFloat(7.01f, 5), 0.005f},  // just over: fractions kept
        {BigFloat(1.5f, 40), BigFloat(2.5f, 52), 0.02f},
        {BigFloat(9.0f, 300), BigFloat(1.0f, 299), 0.0f},
        {BigFloat(4.0f, 3000), BigFloat(3.0f, 2990), 0.01f},  // this run is lost in the sum
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.previous.ToString() + " + " + c.current.ToString());
        Currency currency;
        Reputation reputation{currency, BigFloat(1.0f), BigFloat(1.0f), BigFloat(0.01f)};
        currency.SetPreviousRuns(c.previous);
        currency.SetCurrentRun(c.current);
        reputation.AddToBonusPerReputationPoint(BigFloat(c.upgrades));
        // Has to be asked before the steps below change the inputs it predicts from.
        const BigFloat predicted = reputation.GetProfitMultiplierAfterReset();
        // What the reset does to the reputation's inputs.
        currency.SetPreviousRuns(currency.PreviousRuns() + currency.CurrentRun());
        currency.SetCurrentRun(BigFloat());
        reputation.RestoreToDefault();
        const BigFloat after = reputation.GetProfitMultiplier();
        // Comparing bits leaves no room for a different rounding: the prediction has to add and
        // round in the same order as the reset does.
        EXPECT_TRUE(SameBits(predicted, after))
            << predicted.ToString() << " promised, " << after.ToString() << " after";
        EXPECT_TRUE(SameBits(reputation.GetProfitMultiplierAfterReset(), after))
            << "a second reset would change nothing";
    }
}

// The quick threshold test must answer exactly as the ratio does, for every
// earning of the run, after the bonus per point grows and after a reset moves
// this run's earnings into the earlier runs.
TEST(Reputation, TheResetThresholdAnswersAsTheRatioDoesThroughoutARun) {
    struct Case {
        const char* name;
        BigFloat coefficient, denominator, previousRuns, bonus;
        float ratio;
    };
    // For "whole points" the multiplier held is 1.12, as sqrt(161.29) is cut to 12. A ratio of 1.3
    // needs at least 1.456, so 46 whole points; 45 give only 1.45. That takes total earnings of 46
    // x 46 = 2116, or about 1955 in this run.
    const Case cases[] = {
        {"shipped tuning", BigFloat(150.0f), BigFloat(1.0f, 12), BigFloat(0.0f), BigFloat(0.01f),
         2.0f},
        {"whole points", BigFloat(1.0f), BigFloat(1.0f), BigFloat(161.29f), BigFloat(0.01f), 1.3f},
        {"far-on run", BigFloat(150.0f), BigFloat(1.0f, 12), BigFloat(3.0f, 40), BigFloat(0.2f),
         2.0f},
        {"barely worth a reset", BigFloat(1.0f), BigFloat(1.0f), BigFloat(0.0f), BigFloat(0.01f),
         1.001f},
        {"no bonus per point", BigFloat(1.0f), BigFloat(1.0f), BigFloat(4.0f, 6), BigFloat(0.0f),
         1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Currency currency;
        Reputation reputation(currency, c.coefficient, c.denominator, c.bonus);
        currency.SetPreviousRuns(c.previousRuns);
        // Count both kinds of answer over the three sweeps, to show afterwards that the threshold
        // was really crossed.
        int reached = 0;
        int short_ = 0;
        auto sweep = [&] {
            // Walks the earnings upwards in 200 even steps per power of ten, from 1 to 1e60. Step
            // 250, for example, has mantissa 10^0.25 = 1.778 and exponent 1, so 17.78.
            for (int step = 0; step <= 200 * 60; ++step) {
                const float mantissa = std::pow(10.0f, static_cast<float>(step % 200) / 200.0f);
                currency.SetCurrentRun(BigFloat(mantissa, step / 200));
                const bool expected = reputation.GetRatioIfReset() >= BigFloat(c.ratio);
                // A mismatch ends only the current sweep, because the assertion returns from the
                // lambda; the later sweeps still run.
                ASSERT_EQ(reputation.IsRatioIfResetAtLeast(c.ratio), expected)
                    << "earnings " << currency.CurrentRun().ToString();
                ++(expected ? reached : short_);
            }
        };
        sweep();
        // The same object is swept again, starting from small earnings, so anything it keeps
        // between calls must follow the changed bonus and, further down, the changed earlier runs.
        reputation.AddToBonusPerReputationPoint(BigFloat(0.05f));
        sweep();
        currency.SetPreviousRuns(c.previousRuns + BigFloat(1.0f, 20));
        sweep();
        EXPECT_GT(reached, 0);
        // With no bonus per point both multipliers are 1, so the required ratio of 1.0 is met from
        // the first step and no short answer can be demanded.
        if (c.bonus.Value() != 0.0f) {
            EXPECT_GT(short_, 0);
        }
    }
}

TEST(Reputation, ZeroDenominatorRaisesTheDivisionError) {
    Currency currency;
    const Reputation broken(currency, BigFloat(1.0f), BigFloat(0.0f), BigFloat(0.01f));
    try {
        // Building the object with a zero denominator is accepted; the error comes only when the
        // reputation is computed.
        broken.GetCurrentReputation();
        // Reached only if nothing was thrown, which would otherwise pass unnoticed.
        FAIL() << "expected a division error";
    } catch (const DivideByZeroError& error) {
        EXPECT_EQ(std::string(error.what()), "other");
    }
}

TEST(Currency, ResetAllClearsTheThreeAmounts) {
    Currency currency;
    // Two of the amounts get a nonzero exponent, so the check below also catches a reset that
    // clears the mantissa alone.
    currency.SetValue(BigFloat(5.0f, 10));
    currency.SetPreviousRuns(BigFloat(2.0f, 30));
    currency.SetCurrentRun(BigFloat(7.0f));
    currency.ResetAll();
    for (const BigFloat& amount :
         {currency.Value(), currency.PreviousRuns(), currency.CurrentRun()}) {
        EXPECT_EQ(amount.Value(), 0.0f);
        EXPECT_EQ(amount.Exponent(), 0);
    }
}

}  // namespace
}  // namespace rue
