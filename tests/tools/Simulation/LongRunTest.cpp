// Long runs of the real game scene with a bot that buys and resets for
// reputation: a simulated year in one session, and (in the long form) many
// days of sessions with the game closed in between. Every amount the game
// holds must stay finite and normalised all along: money, earnings,
// reputation and every shop's production, cycle time and price.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "engine/Files/FileSystem.h"
#include "engine/Files/Files.h"
#include "engine/Files/TemporaryFolder.h"
#include "game/BigFloat/BigFloat.h"
#include "game/DataAssets/Currency.h"
#include "game/DataAssets/Reputation.h"
#include "game/Generators/Generator.h"
#include "game/Generators/GeneratorsManager.h"
#include "tests/support/Figures.h"
#include "tests/tools/Simulation/ShippedGameContent.h"
#include "tools/Simulation/Simulation.h"

namespace rue {
namespace {

bool Soak() {
    const char* soak = std::getenv("RUE_SOAK");
    return soak != nullptr && *soak == '1';
}

// Finite, and zero or with a mantissa from 1 to 10 (a hair below 1 is the
// single-precision rounding the number type documents).
::testing::AssertionResult Sound(BigFloat value, const std::string& what) {
    const float m = std::fabs(value.Value());
    const bool zero = m == 0.0f && value.Exponent() == 0;
    if (std::isfinite(m) && (zero || (m >= 0.99999f && m < 10.0f))) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << what << " is " << value.Value() << "e" << value.Exponent();
}

// Checks every amount of the game now; counts the values checked.
void CheckEverything(GameScene& game, double seconds, long long& checked) {
    SCOPED_TRACE("after " + std::to_string(seconds) + " simulated seconds");
    EconomyAssets& economy = game.Economy();
    const Currency& money = economy.Currency();
    const Reputation& reputation = economy.Reputation();
    const BigFloat amounts[] = {money.Value(),
                                money.PreviousRuns(),
                                money.CurrentRun(),
                                reputation.GetCurrentReputation(),
                                reputation.GetPendingReputation(),
                                reputation.BonusPerReputationPoint(),
                                reputation.GetProfitMultiplier()};
    for (const BigFloat& amount : amounts) {
        EXPECT_TRUE(Sound(amount, "an amount of money or reputation"));
        ++checked;
    }
    EXPECT_GE(money.Value().Value(), 0.0f);
    for (const auto& ref : game.Generators().Generators()) {
        Generator& shop = *ref;
        const std::string name = "shop " + std::to_string(static_cast<int>(shop.Type()));
        EXPECT_TRUE(Sound(shop.GetCurrentProduction(), name + " production"));
        EXPECT_TRUE(Sound(shop.GetCurrentTimer(), name + " cycle time"));
        EXPECT_TRUE(Sound(shop.GetCurrentCost(), name + " price"));
        EXPECT_GE(shop.Owned(), 0) << name;
        checked += 4;
    }
}

TEST(LongRunTest, AYearOfPlayWithResetsKeepsEveryAmountFiniteAndNormalised) {
    SimulationSettings settings;
    settings.Seconds = (Soak() ? 5.0 : 1.0) * 365.0 * 86'400.0;
    settings.FrameTime = 3600.0f;
    settings.Player = Bot::Kind::Optimal;
    Simulation simulation(ShippedGameContent(), settings);
    long long checked = 0;
    simulation.Run([&](double seconds) { CheckEverything(simulation.Game(), seconds, checked); });
    CheckEverything(simulation.Game(), simulation.SimulatedSeconds(), checked);
    int prestiges = 0;
    for (const SimulationEvent& event : simulation.Events()) {
        prestiges += event.What == SimulationEvent::Kind::Prestige ? 1 : 0;
    }
    EXPECT_GT(prestiges, 10) << "a year of play resets for reputation many times";
    testing::ReportFigure(
        {std::string("long run, ") + (Soak() ? "5 years" : "a year") + " with resets", checked,
         checked, 0,
         std::to_string(prestiges) + " resets, " + std::to_string(simulation.Frames()) +
             " frames, money " + AmountText(simulation.Game().Economy().Currency().Value())});
}

// Days of sessions with the game closed for hours in between: every return
// loads the save, pays the automatic shops for the absence and greets the
// player; the amounts stay sound across every save and load.
TEST(LongRunTest, SessionsWithAbsencesKeepEveryAmountSound) {
    engine::TemporaryFolder folder;
    engine::PosixFileSystem posix;
    const engine::Files files(posix, folder.Path());
    SimulationSettings settings;
    settings.Sessions = Soak() ? 60 : 8;
    settings.Seconds = 6.0 * 3600.0;
    settings.AwaySeconds = 18.0 * 3600.0;
    settings.FrameTime = 600.0f;
    settings.Player = Bot::Kind::Optimal;
    settings.Session.DataFolder = &files;
    Simulation simulation(ShippedGameContent(), settings);
    long long checked = 0;
    simulation.Run([&](double seconds) { CheckEverything(simulation.Game(), seconds, checked); });
    CheckEverything(simulation.Game(), simulation.SimulatedSeconds(), checked);
    ASSERT_EQ(simulation.WelcomeBacks().size(), static_cast<std::size_t>(settings.Sessions - 1));
    for (const WelcomeBackRecord& back : simulation.WelcomeBacks()) {
        EXPECT_TRUE(Sound(back.MoneyAfter, "money after coming back"));
        EXPECT_GE(back.MoneyAfter.CompareTo(back.MoneyAtQuit), 0) << back.Amount;
        EXPECT_EQ(back.Amount.find('-'), std::string::npos) << back.Amount;
        ++checked;
    }
    testing::ReportFigure({"long run, sessions with absences", checked, checked, 0,
                           std::to_string(settings.Sessions) + " sessions of 6 h, 18 h away"});
}

}  // namespace
}  // namespace rue
