#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "game/Bonus/BuyableBonuses.h"
#include "game/Bonus/BuyableManagers.h"
#include "game/DataAssets/Currency.h"
#include "game/DataAssets/Reputation.h"
#include "game/Generators/Generator.h"
#include "game/Generators/GeneratorsManager.h"
#include "tests/tools/Simulation/ShippedGameContent.h"
#include "tools/Simulation/Bot.h"
#include "tools/Simulation/Simulation.h"

namespace rue {
namespace {

// A quiet street the test's own bot plays, one frame of a second at a time.
struct Street {
    explicit Street(const GameContent& content) : simulation(content, QuietSettings()) {
        // Some reputation from earlier runs, so a change of the bonus per
        // point changes the shops' income.
        simulation.Game().Economy().Currency().SetPreviousRuns(BigFloat(4.0f, 12));
        RefreshShops();
        bot = std::make_unique<Bot>(Bot::Kind::Greedy, simulation.Game());
    }
    static SimulationSettings QuietSettings() {
        SimulationSettings settings;
        settings.Player = Bot::Kind::Idle;  // the test's bot plays instead
        settings.FrameTime = 1.0f;
        settings.StreetLife = false;
        return settings;
    }
    void RefreshShops() {
        for (const auto& shop : simulation.Game().Generators().Generators()) {
            shop->RefreshCurrentProduction();
            shop->RefreshCurrentTimer();
        }
    }
    void Play(int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            bot->Act();
            simulation.Play(1.0);
        }
    }
    Simulation simulation;
    std::unique_ptr<Bot> bot;
};

std::string Summary(const Street& street) {
    const BotTally& tally = street.bot->Tally();
    return street.simulation.StateJson().dump() + " units " + std::to_string(tally.UnitsBought) +
           " upgrades " + std::to_string(tally.UpgradesBought) + " managers " +
           std::to_string(tally.ManagersBought) + " taps " + std::to_string(tally.Taps);
}

// A bot keeps the list of offers it weighs from plan to plan while the shops,
// the upgrades, the managers and the reputation stay as they were. When one
// of them changes under it (not through its own purchases), its next plan
// must weigh the new state: it then plays on exactly as a new bot does.
TEST(BotPlanTest, APlanWeighsWhatChangedUnderTheBotAsANewBotDoes) {
    struct Case {
        const char* name;
        std::function<void(Street&)> change;
    };
    const Case cases[] = {
        {"an upgrade bought elsewhere",
         [](Street& street) {
             BuyableBonuses& bonuses = street.simulation.Game().Economy().BuyableBonuses();
             for (std::int32_t i = 0; i < bonuses.GetCount(); ++i) {
                 if (!bonuses.GetIsPurchased(i) &&
                     bonuses.GetBonus(i).MultiplierType() != MultiplierType::Reputation) {
                     bonuses.SetIsPurchased(i);
                     break;
                 }
             }
             street.RefreshShops();
         }},
        {"a manager hired elsewhere",
         [](Street& street) {
             GameScene& game = street.simulation.Game();
             BuyableManagers& managers = game.Economy().BuyableManagers();
             for (std::int32_t i = 0; i < managers.GetCount(); ++i) {
                 Generator* shop =
                     game.Generators().GetGenerator(managers.GetManager(i).Generator());
                 if (!managers.GetIsPurchased(i) && shop != nullptr && shop->Owned() > 0 &&
                     !shop->IsAuto()) {
                     managers.SetIsPurchased(i);
                     shop->SetIsAuto();
                     break;
                 }
             }
         }},
        {"units given to a shop",
         [](Street& street) {
             Generator& bakery = street.simulation.Game().Shop(GeneratorType::Bakery);
             bakery.Init(bakery.Owned() + 30, bakery.IsRunning(), bakery.IsAuto(),
                         bakery.LastUpdate());
         }},
        {"reputation from earlier runs",
         [](Street& street) {
             Currency& currency = street.simulation.Game().Economy().Currency();
             currency.SetPreviousRuns(currency.PreviousRuns() * BigFloat(100.0f));
             street.RefreshShops();
         }},
        {"a larger bonus per reputation point",
         [](Street& street) {
             street.simulation.Game().Economy().Reputation().AddToBonusPerReputationPoint(
                 BigFloat(0.5f));
             street.RefreshShops();
         }},
    };
    const GameContent content = ShippedGameContent();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Street kept(content);
        Street fresh(content);
        kept.Play(240);
        fresh.Play(240);
        ASSERT_EQ(Summary(kept), Summary(fresh));
        const BotTally before = kept.bot->Tally();
        c.change(kept);
        c.change(fresh);
        // The same moment of play for both: the kept bot looks again now, as
        // a new one does at once.
        kept.bot->Replan();
        const BotTally tally = fresh.bot->Tally();
        fresh.bot = std::make_unique<Bot>(Bot::Kind::Greedy, fresh.simulation.Game());
        fresh.bot->ContinueTally(tally);
        kept.Play(180);
        fresh.Play(180);
        EXPECT_EQ(Summary(kept), Summary(fresh));
        EXPECT_GT(kept.bot->Tally().UnitsBought + kept.bot->Tally().UpgradesBought,
                  before.UnitsBought + before.UpgradesBought)
            << "the bot played on";
    }
}

}  // namespace
}  // namespace rue
