/*
 * Drives the main menu and its windows by taps, on a scene stocked with two upgrades and one
 * manager. The tests follow the way from the street through the menu into a window and back, the
 * badges that announce something affordable, the claim of reputation, and the settings. Prices and
 * money are chosen so that each expected badge or amount can be worked out by hand.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/UI/Slider.h"
#include "game/UI/ReputationUI.h"
#include "tests/game/UI/OfferListFixture.h"

namespace rue {
namespace {

using testing::OfferListScene;

// The prices of 10 and 1000, with the manager's 20, let a test afford exactly one offer.
std::vector<BuyableBonus> Upgrades() {
    return {BuyableBonus(GeneratorType::Bakery, 3.0f, MultiplierType::Profit, BigFloat(10.0f)),
            BuyableBonus(GeneratorType::All, 2.0f, MultiplierType::Speed, BigFloat(1000.0f))};
}
std::vector<BuyableManager> Hires() {
    return {BuyableManager(GeneratorType::Bakery, BigFloat(20.0f))};
}

// An empty reference counts as not shown, and so does a window that is active itself but sits
// under an inactive parent.
bool Shown(const engine::Ref<engine::GameObject>& object) {
    return object && object->ActiveInHierarchy();
}

TEST(GameMenus, EveryEntryOfTheMainMenuOpensItsWindowAndItsCloseGoesBack) {
    OfferListScene game(Upgrades(), Hires(), 20, true);
    game.Frame();
    const struct {
        const char* entry;
        engine::Ref<engine::Button> button;
        engine::Ref<engine::GameObject> window;
    } entries[] = {{"Upgrades", game.hud.upgradesButton, game.menus.upgrades},
                   {"Managers", game.hud.managersButton, game.menus.managers},
                   {"Reputation", game.hud.reputationButton, game.menus.reputation},
                   {"Settings", game.hud.settingsButton, game.menus.settings}};
    for (const auto& e : entries) {
        SCOPED_TRACE(e.entry);
        // Must hold before the taps, or a window that was already open would pass for one the
        // entry opened.
        ASSERT_FALSE(Shown(e.window));
        // Closing a window leads to the street and not to the menu, so the menu is opened afresh
        // for each entry.
        game.Tap(*game.hud.menuButton);
        ASSERT_TRUE(Shown(game.hud.mainMenu));
        game.Tap(e.button->GetGameObject());
        EXPECT_FALSE(Shown(game.hud.mainMenu));
        EXPECT_TRUE(Shown(e.window));
        game.Tap(*OfferListScene::FindIn(*e.window, "CloseButton"));
        EXPECT_FALSE(Shown(e.window));
        EXPECT_FALSE(Shown(game.hud.mainMenu)) << "back to the street";
    }
}

TEST(GameMenus, BadgesFollowWhatTheMenusSell) {
    OfferListScene game(Upgrades(), Hires(), 20, true);
    auto badge = [&](const char* name) { return game.scene.Find(name)->ActiveSelf(); };
    // Ten is exactly the price of the first upgrade and half that of the manager. One lit entry is
    // enough to light the menu's own badge.
    game.SetMoney(10.0f);
    game.Frame();
    EXPECT_TRUE(badge("Upgrades Badge"));
    EXPECT_FALSE(badge("Managers Badge"));
    EXPECT_TRUE(badge("Menu Badge"));

    game.Tap(*game.hud.menuButton);
    game.Tap(game.hud.upgradesButton->GetGameObject());
    // The row at index 1 is the one that sells bonus 0, as the next check confirms.
    game.TapBuy(*game.ShownRows(*game.upgradesWindow)[1]);
    EXPECT_TRUE(game.bonuses.GetIsPurchased(0));
    game.Frame();
    // The offers left cost 1000 and 20, more than the player had even before buying, so both
    // badges go out.
    EXPECT_FALSE(badge("Upgrades Badge"));
    EXPECT_FALSE(badge("Menu Badge"));
}

TEST(GameMenus, TheReputationWindowShowsHeldAndPendingReputation) {
    OfferListScene game(Upgrades(), Hires(), 20, true);
    game.currency.SetPreviousRuns(BigFloat(400.0f));  // 20 points held
    // The points follow the square root of the total: 400 gives 20, and 400 + 500 = 900 gives 30,
    // so 10 are pending.
    game.currency.SetCurrentRun(BigFloat(500.0f));    // 30 after a reset: 10 pending
    game.Open(*game.menus.reputation);
    EXPECT_EQ(OfferListScene::TextOf(*game.menus.reputation, "CurrentReputation"), "20 ");
    EXPECT_EQ(OfferListScene::TextOf(*game.menus.reputation, "PendingReputation"), "10 ");
    EXPECT_NE(OfferListScene::TextOf(*game.menus.reputation, "Description").find("1%"),
              std::string::npos);
    ASSERT_TRUE(OfferListScene::FindIn(*game.menus.reputation, "ClaimButton")
                    ->GetComponent<engine::Button>()
                    ->Interactable());
    // Claiming moves the 10 pending points to those held, 20 + 10 = 30, and with nothing left to
    // claim the button is disabled.
    game.Tap("ClaimButton");
    EXPECT_EQ(OfferListScene::TextOf(*game.menus.reputation, "CurrentReputation"), "30 ");
    EXPECT_EQ(OfferListScene::TextOf(*game.menus.reputation, "PendingReputation"), "0 ");
    EXPECT_FALSE(OfferListScene::FindIn(*game.menus.reputation, "ClaimButton")
                     ->GetComponent<engine::Button>()
                     ->Interactable());
}

TEST(GameMenus, TheSettingsWindowHoldsTheVolumesAndTheLinks) {
    OfferListScene game(Upgrades(), Hires(), 20, true);
    game.Open(*game.menus.settings);
    EXPECT_FLOAT_EQ(game.scene.Find("MusicSlider")->GetComponent<engine::Slider>()->Value(), 0.5f);
    game.Tap("Link0");
    // The list holds a single address, so one tap opens one link.
    EXPECT_EQ(game.opener.Opened(), std::vector<std::string>{"https://maker.example/policy.shtml"});
}

}  // namespace
}  // namespace rue
