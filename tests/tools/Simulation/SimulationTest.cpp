#include "tools/Simulation/Simulation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/Files/FileSystem.h"
#include "engine/Files/Files.h"
#include "engine/Files/TemporaryFolder.h"
#include "engine/Scene/GameObject.h"
#include "game/Ads/AdsSettingsLoader.h"
#include "game/Ads/StandInCarrier.h"
#include "game/BigFloat/Conversions.h"
#include "game/Characters/Pedestrian.h"
#include "game/DataAssets/BulleManager.h"
#include "game/DataAssets/Currency.h"
#include "game/DataAssets/ProfitBoost.h"
#include "game/DataAssets/Reputation.h"
#include "game/Generators/Generator.h"
#include "game/Generators/GeneratorsManager.h"
#include "game/UI/DoubleAwayEarnings.h"
#include "tests/tools/Simulation/ShippedGameContent.h"

namespace rue {
namespace {

SimulationSettings Settings(Bot::Kind player, double seconds, float frameTime = 1.0f / 60.0f) {
    SimulationSettings settings;
    settings.Player = player;
    settings.Seconds = seconds;
    settings.FrameTime = frameTime;
    return settings;
}

// Two half-hour greedy sessions five hours apart, saving into `files`, with
// the clock's end far off so the absence is paid in full.
SimulationSettings TwoSessionsFiveHoursApart(const engine::Files& files) {
    SimulationSettings settings = Settings(Bot::Kind::Greedy, 1800.0, 10.0f);
    settings.Sessions = 2;
    settings.AwaySeconds = 5.0 * 3600.0;
    settings.Session.DataFolder = &files;
    settings.EndTicks = engine::Clock::UnixEpochTicks + 55 * 365LL * 86400 * 10'000'000;
    return settings;
}

double Earned(const Simulation& simulation) {
    const Currency& money = simulation.Game().Economy().Currency();
    const BigFloat total = money.PreviousRuns() + money.CurrentRun();
    return static_cast<double>(total.Value()) * std::pow(10.0, total.Exponent());
}

// Production runs on the wall clock and the bot acts on the moments that
// matter, so long frames play the same game as the fine ones: the same
// shops open at the same times, with about the same earnings; only the
// number of frames differs. The reward bubbles are made worth next to
// nothing here: their multipliers are drawn from the scene's random numbers,
// which the pedestrians also draw from every frame, so their luck differs
// with the frames (by about a tenth on the first hour's times).
TEST(SimulationTest, LongFramesPlayTheSameGameAsFineOnes) {
    GameContent content = ShippedGameContent();
    content.Economy.Bubble.BaseBonusInSeconds = 1e-6f;
    Simulation fine(content, Settings(Bot::Kind::Optimal, 2400.0));
    fine.Run();
    for (const float frameTime : {1.0f, 10.0f, 60.0f}) {
        SCOPED_TRACE(frameTime);
        Simulation coarse(content, Settings(Bot::Kind::Optimal, 2400.0, frameTime));
        coarse.Run();
        EXPECT_LT(coarse.Frames() * 10, fine.Frames());
        EXPECT_NEAR(coarse.SimulatedSeconds(), fine.SimulatedSeconds(), 1e-6);
        for (std::size_t i = 0; i < 12; ++i) {
            SCOPED_TRACE(i);
            const double expected = fine.FirstOpenedSeconds()[i];
            const double actual = coarse.FirstOpenedSeconds()[i];
            ASSERT_EQ(actual < 0.0, expected < 0.0);
            EXPECT_NEAR(actual, expected, 2.0 + 0.01 * expected);
        }
        EXPECT_NEAR(Earned(coarse) / Earned(fine), 1.0, 0.1);
    }
}

TEST(SimulationTest, EachBotPlaysAsNamed) {
    Simulation idle(ShippedGameContent(), Settings(Bot::Kind::Idle, 300.0, 1.0f));
    idle.Run();
    EXPECT_EQ(idle.Game().Economy().Currency().CurrentRun().Value(), 0.0f);
    EXPECT_EQ(idle.GetBot().Tally().Taps, 0);

    Simulation tapper(ShippedGameContent(), Settings(Bot::Kind::Tapper, 300.0, 1.0f));
    tapper.Run();
    // A watchful tapper taps the one-second bakery once a cycle.
    EXPECT_NEAR(static_cast<double>(tapper.GetBot().Tally().Taps), 300.0 / (1.0 + 1.0 / 60.0), 3.0);
    EXPECT_EQ(tapper.GetBot().Tally().UnitsBought, 0);
    EXPECT_EQ(tapper.Game().Shop(GeneratorType::Bakery).Owned(), 1);
    EXPECT_GT(tapper.Game().Economy().Currency().Value(), BigFloat(250.0f));

    Simulation greedy(ShippedGameContent(), Settings(Bot::Kind::Greedy, 3600.0, 1.0f));
    greedy.Run();
    const BotTally& tally = greedy.GetBot().Tally();
    EXPECT_GT(tally.UnitsBought, 100);
    EXPECT_GT(tally.UpgradesBought, 0);
    EXPECT_GT(tally.ManagersBought, 0);
    EXPECT_EQ(tally.Prestiges, 0) << "only the optimal bot resets";
    // Shops open in the order of their prices.
    const auto& opened = greedy.FirstOpenedSeconds();
    for (std::size_t i = 1; i < opened.size() && opened[i] >= 0.0; ++i) {
        EXPECT_GE(opened[i], opened[i - 1]) << i;
    }
    EXPECT_GT(opened[4], 0.0) << "five shops in an hour";
}

TEST(SimulationTest, TheOptimalBotResetsOnceAResetDoublesTheMultiplier) {
    Simulation simulation(ShippedGameContent(), Settings(Bot::Kind::Optimal, 4 * 3600.0, 10.0f));
    double ratioBefore = 0.0;
    int resets = 0;
    // Watch the reset happen: the ratio reaches 2 just before it, and the
    // run starts again from one bakery unit with the reputation held.
    while (simulation.SimulatedSeconds() < 4 * 3600.0 && resets == 0) {
        ratioBefore =
            static_cast<float>(simulation.Game().Economy().Reputation().GetRatioIfReset());
        simulation.Play(10.0);
        resets = simulation.GetBot().Tally().Prestiges;
    }
    ASSERT_EQ(resets, 1) << "no reset within four hours";
    EXPECT_GT(ratioBefore, 1.8);
    const Reputation& reputation = simulation.Game().Economy().Reputation();
    EXPECT_GE(static_cast<float>(reputation.GetProfitMultiplier()), 2.0f);
    EXPECT_GT(simulation.Game().Economy().Currency().PreviousRuns(), BigFloat(1e12f));
    ASSERT_EQ(simulation.Events().back().What, SimulationEvent::Kind::Prestige);
}

TEST(SimulationTest, ARunIsReplayedExactly) {
    Simulation first(ShippedGameContent(), Settings(Bot::Kind::Greedy, 600.0, 1.0f));
    Simulation second(ShippedGameContent(), Settings(Bot::Kind::Greedy, 600.0, 1.0f));
    first.Run();
    second.Run();
    EXPECT_EQ(first.StateJson().dump(), second.StateJson().dump());
}

TEST(SimulationTest, TheStateNamesEverythingTheSaveHolds) {
    Simulation simulation(ShippedGameContent(), Settings(Bot::Kind::Optimal, 2 * 3600.0, 10.0f));
    std::vector<double> progress;
    simulation.Run([&](double seconds) { progress.push_back(seconds); });
    ASSERT_FALSE(progress.empty());
    EXPECT_NEAR(progress.back(), 7200.0, 1e-6);

    const auto state = simulation.StateJson();
    const EconomyAssets& economy = simulation.Game().Economy();
    EXPECT_EQ(state["bot"], "optimal");
    EXPECT_EQ(state["frames"], simulation.Frames());
    EXPECT_NEAR(state["seconds"].get<double>(), 7200.0, 1e-6);
    EXPECT_EQ(state["money"]["text"], AmountText(economy.Currency().Value()));
    EXPECT_EQ(state["previousRuns"]["exponent"], economy.Currency().PreviousRuns().Exponent());
    EXPECT_EQ(state["currentRun"]["text"], AmountText(economy.Currency().CurrentRun()));
    EXPECT_EQ(state["reputation"]["held"]["text"],
              AmountText(economy.Reputation().GetCurrentReputation()));
    for (const auto& index : state["upgrades"]) {
        EXPECT_TRUE(economy.BuyableBonuses().GetIsPurchased(index.get<int>()));
    }
    for (const auto& index : state["managers"]) {
        EXPECT_TRUE(economy.BuyableManagers().GetIsPurchased(index.get<int>()));
    }
    EXPECT_EQ(state["play"]["upgradesBought"].get<std::int64_t>(),
              simulation.GetBot().Tally().UpgradesBought);
    ASSERT_EQ(state["shops"].size(), 12u);
    EXPECT_EQ(state["shops"][0]["name"], "Bakery");
    EXPECT_EQ(state["shops"][0]["firstOpenedSeconds"], 0.0);
    EXPECT_EQ(state["shops"][1]["owned"], simulation.Game().Shop(GeneratorType::Cheese).Owned());
    EXPECT_TRUE(state["shops"][11]["firstOpenedSeconds"].is_null());
    EXPECT_EQ(state["events"].size(), simulation.Events().size());
}

// The plot's time axis is logarithmic: samples from the first second on,
// each a fixed factor after the one before, whatever the frame time.
TEST(SimulationTest, MoneyIsSampledEvenlyInLogTimeForThePlot) {
    SimulationSettings settings = Settings(Bot::Kind::Greedy, 1000.0, 7.0f);
    settings.MoneySamples = 100;
    Simulation simulation(ShippedGameContent(), settings);
    simulation.Run();
    const auto& samples = simulation.MoneySamples();
    ASSERT_GE(samples.size(), 95u);
    ASSERT_LE(samples.size(), 102u);
    EXPECT_EQ(samples[0].Seconds, 0.0);
    EXPECT_NEAR(samples[1].Seconds, 1.0, 1e-6);
    const double ratio = std::pow(1000.0, 1.0 / 100.0);
    for (std::size_t i = 2; i < samples.size(); ++i) {
        EXPECT_NEAR(samples[i].Seconds / samples[i - 1].Seconds, ratio, 0.02) << i;
    }
    EXPECT_GT(samples.back().Money, BigFloat(0.0f));
}

// The greedy bots tap every reward bubble they see, and watch the video
// of an x5 or x10 one to its end; the idle bot leaves them.
TEST(SimulationTest, GreedyBotsTapBubblesAndWatchTheirVideos) {
    std::vector<std::string> errors;
    const ContentDirectory directory{std::filesystem::path(RUE_SOURCE_DIR) / "content", "content"};
    const auto ads = LoadAdsSettings(directory, "latency=0.5,video=3", errors);
    ASSERT_TRUE(ads) << (errors.empty() ? "" : errors.front());
    SimulationSettings settings = Settings(Bot::Kind::Greedy, 0.0, 1.0f);
    settings.Ads = ads;
    Simulation greedy(ShippedGameContent(), settings);
    // The profit boost's video comes first, as soon as one is ready; then
    // the bubbles'.
    const auto bubbleVideos = [&greedy] {
        const BotTally& tally = greedy.GetBot().Tally();
        return tally.VideosWatched - tally.BoostVideos - tally.Doublings;
    };
    for (int i = 0; i < 360 && bubbleVideos() == 0; ++i) {
        greedy.Play(10.0);
    }
    const BotTally& tally = greedy.GetBot().Tally();
    EXPECT_GE(bubbleVideos(), 1) << "an x5 or x10 bubble within an hour";
    EXPECT_GE(tally.BubblesTapped, bubbleVideos());
    EXPECT_EQ(tally.BoostVideos, 1);
    EXPECT_EQ(tally.Doublings, 0);  // never away
    EXPECT_TRUE(greedy.Game().Economy().ProfitBoost().IsActiveAt(
        greedy.Game().Scene().GetClock().NowTicks()));

    settings.Player = Bot::Kind::Idle;
    Simulation idle(ShippedGameContent(), settings);
    // Until a pedestrian carries a bubble, then a while longer: it stays
    // with its carrier, untapped.
    const BulleManager& bulles = idle.Game().Economy().BulleManager();
    for (int i = 0; i < 60 && bulles.CurrentBulle() == nullptr; ++i) {
        idle.Play(10.0);
    }
    ASSERT_NE(bulles.CurrentBulle(), nullptr) << "a bubble within ten minutes";
    idle.Play(2.0);
    EXPECT_EQ(idle.GetBot().Tally().BubblesTapped, 0);
    EXPECT_NE(bulles.CurrentBulle(), nullptr) << "an untapped bubble stays with its carrier";
}

// Back after hours away, the greedy bots double what the shops earned when
// the welcome back offers it, and watch the boost's video again once the
// boost has run out: it ran out during the absence, two hours after the
// first session's video.
TEST(SimulationTest, GreedyBotsDoubleTheirReturnsAndRenewTheBoost) {
    std::vector<std::string> errors;
    const ContentDirectory directory{std::filesystem::path(RUE_SOURCE_DIR) / "content", "content"};
    const auto ads = LoadAdsSettings(directory, "latency=0.5,video=3", errors);
    ASSERT_TRUE(ads) << (errors.empty() ? "" : errors.front());
    engine::TemporaryFolder folder;
    engine::PosixFileSystem posix;
    const engine::Files files(posix, folder.Path());
    SimulationSettings settings = TwoSessionsFiveHoursApart(files);
    settings.Ads = ads;
    Simulation simulation(ShippedGameContent(), settings);
    simulation.Run();
    const BotTally& tally = simulation.GetBot().Tally();
    EXPECT_EQ(tally.Doublings, 1);
    EXPECT_EQ(tally.BoostVideos, 2);
    const DoubleAwayEarnings* twice = simulation.Game().Objects().DoubleEarnings.Get();
    ASSERT_NE(twice, nullptr);
    EXPECT_TRUE(twice->Doubled());
    ASSERT_EQ(simulation.WelcomeBacks().size(), 1u);
    // The doubling came on top of what the summary showed.
    EXPECT_GT(ToDouble(simulation.Game().Economy().Currency().CurrentRun()),
              2.0 * ToDouble(simulation.WelcomeBacks()[0].MoneyAfter -
                             simulation.WelcomeBacks()[0].MoneyAtQuit));
}

TEST(SimulationTest, WithoutStreetLifeTheStreetIsEmptyAndTheEconomyRuns) {
    SimulationSettings settings = Settings(Bot::Kind::Greedy, 600.0, 1.0f);
    settings.StreetLife = false;
    Simulation quiet(ShippedGameContent(), settings);
    quiet.Run();
    int pedestrians = 0;
    for (const auto& object : quiet.Game().Scene().Objects()) {
        pedestrians += object->GetComponent<Pedestrian>() != nullptr ? 1 : 0;
    }
    EXPECT_EQ(pedestrians, 0);
    EXPECT_EQ(quiet.GetBot().Tally().BubblesTapped, 0);
    EXPECT_GT(quiet.FirstOpenedSeconds()[3], 0.0) << "the macarons shop within ten minutes";

    settings.StreetLife = true;
    Simulation lively(ShippedGameContent(), settings);
    lively.Run();
    pedestrians = 0;
    for (const auto& object : lively.Game().Scene().Objects()) {
        pedestrians += object->GetComponent<Pedestrian>() != nullptr ? 1 : 0;
    }
    EXPECT_GT(pedestrians, 10);
}

// The texts of a JSON state's amounts taken out, and gathered.
std::vector<std::string> TakeTexts(nlohmann::ordered_json& json) {
    std::vector<std::string> texts;
    if (json.is_object()) {
        if (json.contains("text") && json.contains("mantissa")) {
            texts.push_back(json["text"].get<std::string>());
            json.erase("text");
        }
        for (auto& [key, value] : json.items()) {
            const auto more = TakeTexts(value);
            texts.insert(texts.end(), more.begin(), more.end());
        }
    } else if (json.is_array()) {
        for (auto& value : json) {
            const auto more = TakeTexts(value);
            texts.insert(texts.end(), more.begin(), more.end());
        }
    }
    return texts;
}

bool NamesAUnit(const std::string& text) {
    return text.find("thousand") != std::string::npos || text.find("illion") != std::string::npos;
}

// The notation changes how the run's amounts read, in the scene (the
// welcome-back panel) and in its state, and nothing of the game played.
TEST(SimulationTest, TheNotationChangesTheTextsAndNotTheGame) {
    struct Run {
        nlohmann::ordered_json state;
        std::vector<std::string> texts;
        std::string welcomeBack;
    };
    const auto play = [](Notation notation) {
        engine::TemporaryFolder folder;
        engine::PosixFileSystem posix;
        const engine::Files files(posix, folder.Path());
        SimulationSettings settings = TwoSessionsFiveHoursApart(files);
        settings.AmountNotation = notation;
        Simulation simulation(ShippedGameContent(), settings);
        simulation.Run();
        Run run{simulation.StateJson(), {}, {}};
        run.texts = TakeTexts(run.state);
        EXPECT_EQ(simulation.WelcomeBacks().size(), 1u);
        for (auto& back : run.state["welcomeBacks"]) {
            EXPECT_EQ(back["amount"], simulation.WelcomeBacks()[0].Amount);
            run.welcomeBack = back["amount"];
            back.erase("amount");
        }
        return run;
    };
    const Run names = play(Notation::Names);
    const Run scientific = play(Notation::Scientific);
    EXPECT_EQ(names.state.dump(), scientific.state.dump());
    ASSERT_EQ(names.texts.size(), scientific.texts.size());
    EXPECT_TRUE(NamesAUnit(names.welcomeBack)) << names.welcomeBack;
    EXPECT_FALSE(NamesAUnit(scientific.welcomeBack)) << scientific.welcomeBack;
    EXPECT_NE(scientific.welcomeBack.find('e'), std::string::npos) << scientific.welcomeBack;
    bool someUnit = false;
    for (std::size_t i = 0; i < names.texts.size(); ++i) {
        SCOPED_TRACE(names.texts[i] + " / " + scientific.texts[i]);
        someUnit = someUnit || NamesAUnit(names.texts[i]);
        EXPECT_FALSE(NamesAUnit(scientific.texts[i]));
        EXPECT_EQ(names.texts[i] == scientific.texts[i], !NamesAUnit(names.texts[i]));
    }
    EXPECT_TRUE(someUnit) << "the run earns a thousand";
}

TEST(BotTest, NamesRoundTrip) {
    for (Bot::Kind kind :
         {Bot::Kind::Idle, Bot::Kind::Tapper, Bot::Kind::Greedy, Bot::Kind::Optimal}) {
        EXPECT_EQ(Bot::Parse(Bot::NameOf(kind)), kind);
    }
    EXPECT_EQ(Bot::Parse("none"), Bot::Kind::Idle);
    EXPECT_EQ(Bot::Parse("lazy"), std::nullopt);
}

TEST(SimulationTextTest, AmountsAndDurationsReadAsAPersonWritesThem) {
    EXPECT_EQ(AmountText(BigFloat(250.0f)), "250.00");
    EXPECT_EQ(AmountText(BigFloat(1.2345f, 4)), "12.345 thousand");
    const std::pair<double, const char*> durations[] = {
        {-1.0, "never"},
        {0.0, "0 s"},
        {59.4, "59 s"},
        {65.0, "1 min 05 s"},
        {3599.0, "59 min 59 s"},
        {5400.0, "1.5 h"},
        {86400.0 * 2.25, "2.2 d"},
    };
    for (const auto& [seconds, text] : durations) {
        EXPECT_EQ(DurationText(seconds), text) << seconds;
    }
}

}  // namespace
}  // namespace rue
