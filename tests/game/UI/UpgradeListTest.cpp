/*
 * Tests the upgrades window from its texts down to the effects of a purchase. Each test builds an
 * OfferListScene from a list of upgrades, opens the window and buys through the buttons or by
 * calling Buy() directly. It then checks money, purchase flags, sounds and production. Row 0 is
 * the buy-all row, so the first upgrade still for sale sits in row 1. A bought upgrade leaves the
 * list, which is why the tests ask for the shown rows again after a purchase.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/UI/BuyAllBonuses.h"
#include "game/UI/BuyableBonusUI.h"
#include "game/UI/SpawnBuyableBonuses.h"
#include "tests/game/UI/OfferListFixture.h"

namespace rue {
namespace {

using testing::OfferListScene;

BuyableBonus Profit(GeneratorType type, float multiplier, float price) {
    return BuyableBonus(type, multiplier, MultiplierType::Profit, BigFloat(price));
}

// `count` cheap profit upgrades of the bakery, priced 1, 2, 3...
std::vector<BuyableBonus> Many(int count) {
    std::vector<BuyableBonus> upgrades;
    for (int i = 0; i < count; ++i) {
        // The price is the position plus one, so Many(3) costs 1, 2 and 3. An upgrade's position
        // in the vector is also the index that the tests look it up by.
        upgrades.push_back(Profit(GeneratorType::Bakery, 2.0f, static_cast<float>(i + 1)));
    }
    return upgrades;
}

// Works for upgrade rows that currently hold a bonus. The buy-all row must not be passed, as
// neither the component nor the bonus is checked for null.
int IndexShown(engine::GameObject& row) {
    return row.GetComponent<BuyableBonusUI>()->CurrentBonus()->Index;
}

// Of 25 upgrades the list shows 20, plus the buy-all row, which makes 21. Row k + 1 shows upgrade
// k. Once upgrade 0 is bought, the rows move up by one and show upgrades 1 to 20, so the count
// stays at 21.
TEST(UpgradeList, ShowsTheBuyAllRowThenTheFirstTwentyUpgradesLeft) {
    OfferListScene game(Many(25), {});
    game.Open(*game.upgradesWindow);
    auto rows = game.ShownRows(*game.upgradesWindow);
    ASSERT_EQ(rows.size(), 21u);
    EXPECT_NE(rows[0]->GetComponent<BuyAllBonuses>(), nullptr) << "buy-all comes first";
    for (int k = 0; k < 20; ++k) {
        EXPECT_EQ(IndexShown(*rows[static_cast<std::size_t>(k) + 1]), k);
    }

    game.SetMoney(1.0f);
    game.TapBuy(*rows[1]);
    EXPECT_TRUE(game.bonuses.GetIsPurchased(0));
    // The earlier vector was taken before the purchase, so the rows are read again.
    rows = game.ShownRows(*game.upgradesWindow);
    ASSERT_EQ(rows.size(), 21u);
    EXPECT_EQ(IndexShown(*rows[1]), 1);
    EXPECT_EQ(IndexShown(*rows[20]), 20) << "the twenty-first moves into the list";
}

// Pins the two price comparisons at their boundary. With 10 in hand and a price of 10, the single
// row accepts the purchase and leaves 0, while buy-all needs more than the price and refuses.
TEST(UpgradeList, EqualMoneyBuysOneRowButNotBuyAll) {
    OfferListScene game({Profit(GeneratorType::Bakery, 3.0f, 10.0f)}, {});
    game.SetMoney(10.0f);
    game.Open(*game.upgradesWindow);
    const auto rows = game.ShownRows(*game.upgradesWindow);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_TRUE(OfferListScene::BuyButtonOf(*rows[1]).Interactable());
    EXPECT_FALSE(OfferListScene::BuyButtonOf(*rows[0]).Interactable());

    game.TapBuy(*rows[0]);  // not interactable: the tap does nothing
    EXPECT_FALSE(game.bonuses.GetIsPurchased(0));
    // Calling Buy() directly goes round the button, so this proves that the operation checks the
    // money for itself.
    rows[0]->GetComponent<BuyAllBonuses>()->Buy();  // nor does the operation itself
    EXPECT_FALSE(game.bonuses.GetIsPurchased(0));
    EXPECT_EQ(game.SoundsPlayed(), 0u);

    game.TapBuy(*rows[1]);
    EXPECT_TRUE(game.bonuses.GetIsPurchased(0));
    EXPECT_EQ(game.Money(), 0.0f);
    EXPECT_EQ(game.SoundsPlayed(), 1u);
}

TEST(UpgradeList, BuyAllStopsAtTheFirstUpgradeItCannotPay) {
    // Money for the first and the third, not the second.
    OfferListScene game(
        {Profit(GeneratorType::Bakery, 2.0f, 10.0f), Profit(GeneratorType::Cheese, 2.0f, 100.0f),
         Profit(GeneratorType::Wine, 2.0f, 5.0f)},
        {});
    // 16 pays for the first upgrade and leaves 6. The second costs 100 and ends the run, although
    // the 6 left would cover the third at 5.
    game.SetMoney(16.0f);
    game.Open(*game.upgradesWindow);
    auto rows = game.ShownRows(*game.upgradesWindow);
    ASSERT_TRUE(OfferListScene::BuyButtonOf(*rows[0]).Interactable());
    game.TapBuy(*rows[0]);
    EXPECT_TRUE(game.bonuses.GetIsPurchased(0));
    EXPECT_FALSE(game.bonuses.GetIsPurchased(1));
    EXPECT_FALSE(game.bonuses.GetIsPurchased(2)) << "cheaper, but after one it cannot pay";
    EXPECT_EQ(game.Money(), 6.0f);
    EXPECT_EQ(game.SoundsPlayed(), 1u);
    // Bakery has its x2, while Wine stays at 1, the rate of a shop without upgrades.
    EXPECT_FLOAT_EQ(game.ProductionPerSecond(GeneratorType::Bakery), 2.0f);
    EXPECT_FLOAT_EQ(game.ProductionPerSecond(GeneratorType::Wine), 1.0f);
}

// The prices 10, 20 and 30 take 100 down to 40. Bakery gets both profit upgrades, 2 x 3 = 6, and
// Jewelry just the one for all shops, 3. The reputation upgrade is added to the starting 0.01 per
// point, which gives 0.11.
TEST(UpgradeList, BuyAllRunsThroughEverythingAffordableWithOneSound) {
    OfferListScene game(
        {Profit(GeneratorType::Bakery, 2.0f, 10.0f), Profit(GeneratorType::All, 3.0f, 20.0f),
         BuyableBonus(GeneratorType::All, 0.1f, MultiplierType::Reputation, BigFloat(30.0f))},
        {});
    game.SetMoney(100.0f);
    game.Open(*game.upgradesWindow);
    game.TapBuy(*game.ShownRows(*game.upgradesWindow)[0]);
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(game.bonuses.GetIsPurchased(i)) << i;
    }
    EXPECT_EQ(game.Money(), 40.0f);
    // Three upgrades were bought in one tap, yet a single sound is expected, not one for each
    // purchase.
    EXPECT_EQ(game.SoundsPlayed(), 1u);
    EXPECT_NEAR(static_cast<float>(game.reputation.BonusPerReputationPoint()), 0.11f, 1e-6f);
    EXPECT_FLOAT_EQ(game.ProductionPerSecond(GeneratorType::Bakery), 6.0f);
    EXPECT_FLOAT_EQ(game.ProductionPerSecond(GeneratorType::Jewelry), 3.0f);

    // Everything bought: only the buy-all row is left, and it does nothing.
    const auto rows = game.ShownRows(*game.upgradesWindow);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_FALSE(OfferListScene::BuyButtonOf(*rows[0]).Interactable());
    rows[0]->GetComponent<BuyAllBonuses>()->Buy();
    EXPECT_EQ(game.Money(), 40.0f);
    EXPECT_EQ(game.SoundsPlayed(), 1u);
}

// Buys the three upgrades one at a time and checks after each that the affected shops have new
// figures without any refresh by the test. Row 1 is tapped each time because the next upgrade
// moves up into it.
TEST(UpgradeList, AnUpgradeRefreshesTheShopsItAffects) {
    OfferListScene game(
        {Profit(GeneratorType::Bakery, 3.0f, 1.0f),
         BuyableBonus(GeneratorType::Cheese, 2.0f, MultiplierType::Speed, BigFloat(1.0f)),
         Profit(GeneratorType::All, 2.0f, 1.0f)},
        {});
    game.SetMoney(100.0f);
    game.Open(*game.upgradesWindow);
    game.TapBuy(*game.ShownRows(*game.upgradesWindow)[1]);
    EXPECT_FLOAT_EQ(game.ProductionPerSecond(GeneratorType::Bakery), 3.0f);
    EXPECT_FLOAT_EQ(game.ProductionPerSecond(GeneratorType::Cheese), 1.0f);

    game.TapBuy(*game.ShownRows(*game.upgradesWindow)[1]);  // cheese speed x2
    EXPECT_FLOAT_EQ(game.ProductionPerSecond(GeneratorType::Cheese), 2.0f);
    // Speed x2 halves the cycle, here to 0.5 s, and so doubles the production per second.
    EXPECT_FLOAT_EQ(static_cast<float>(game.shops[1]->GetCurrentTimer()), 0.5f);

    game.TapBuy(*game.ShownRows(*game.upgradesWindow)[1]);  // all shops profit x2
    // Bakery had 3 and Cheese 2 before the last upgrade doubled every shop, hence 6 and 4. The
    // other ten go from 1 to 2.
    const float expected[12] = {6, 4, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2};
    for (int type = 1; type <= 12; ++type) {
        SCOPED_TRACE(type);
        // The shop types run from 1 to 12, while the array starts at 0.
        EXPECT_FLOAT_EQ(game.ProductionPerSecond(static_cast<GeneratorType>(type)),
                        expected[type - 1]);
    }
}

TEST(UpgradeList, AReputationUpgradeRaisesTheBonusPerPointAndRefreshesItsShops) {
    OfferListScene game(
        {BuyableBonus(GeneratorType::All, 0.125f, MultiplierType::Reputation, BigFloat(5.0f))}, {});
    // 100 held reputation points: profits are x (1 + 100 x bonus per point).
    game.currency.SetPreviousRuns(BigFloat(10000.0f));
    // The shops recompute here so that the figure saved in `before` already contains the held
    // points. Otherwise the ratio checked at the end would start from the wrong base.
    for (Generator* shop : game.shops) {
        shop->RefreshCurrentProduction();
    }
    const float before = game.ProductionPerSecond(GeneratorType::Perfume);
    game.SetMoney(5.0f);
    game.Open(*game.upgradesWindow);
    game.TapBuy(*game.ShownRows(*game.upgradesWindow)[1]);
    EXPECT_NEAR(static_cast<float>(game.reputation.BonusPerReputationPoint()), 0.135f, 1e-6f);
    EXPECT_GT(game.ProductionPerSecond(GeneratorType::Perfume), before);
    // Before the purchase the factor is 1 + 100 x 0.01 = 2, and afterwards 1 + 100 x 0.135 = 14.5,
    // so production grows 7.25 times.
    EXPECT_NEAR(game.ProductionPerSecond(GeneratorType::Perfume) / before, 14.5f / 2.0f, 1e-3f);
}

TEST(UpgradeList, RowTextsAreExactRichText) {
    OfferListScene game(
        {Profit(GeneratorType::Bakery, 3.0f, 12345.0f),
         BuyableBonus(GeneratorType::All, 1.5f, MultiplierType::Speed, BigFloat(250.0f)),
         BuyableBonus(GeneratorType::All, 0.025f, MultiplierType::Reputation, BigFloat(1.5f, 9))},
        {});
    game.Open(*game.upgradesWindow);
    const auto rows = game.ShownRows(*game.upgradesWindow);
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(OfferListScene::TextOf(*rows[1], "Description"),
              "<color=#FFFFFFFF>Profit of <color=#00FF00FF>Bakery</color> "
              "<color=#FF8000FF>x 3</color></color>");
    EXPECT_EQ(OfferListScene::TextOf(*rows[1], "Price"),
              "<color=#FFD600FF>12.345 thousand</color>");
    EXPECT_EQ(OfferListScene::TextOf(*rows[2], "Description"),
              "<color=#FFFFFFFF>Speed of <color=#00FF00FF>All Shops</color> "
              "<color=#FF8000FF>x 1.5</color></color>");
    EXPECT_EQ(OfferListScene::TextOf(*rows[2], "Price"), "<color=#FFD600FF>250.00 </color>");
    EXPECT_EQ(OfferListScene::TextOf(*rows[3], "Description"),
              "<color=#FFFFFFFF><color=#00FF00FF>Reputation</color> effectiveness "
              "<color=#FF8000FF>+ 2%</color></color>");
    EXPECT_EQ(OfferListScene::TextOf(*rows[3], "Price"), "<color=#FFD600FF>1.500 billion</color>");
    auto icon = [](engine::GameObject& row) {
        return OfferListScene::FindIn(row, "Icon")->GetComponent<engine::Image>()->GetSprite().Path;
    };
    EXPECT_EQ(icon(*rows[1]), game.icons.GetIconFor(GeneratorType::Bakery)->Path);
    EXPECT_EQ(icon(*rows[2]), game.icons.GetIconFor(GeneratorType::All)->Path);
    // The reputation upgrade is of type All but shows the Percent icon, so the icon depends on the
    // kind of multiplier as well as on the shop type.
    EXPECT_EQ(icon(*rows[3]), game.icons.GetIconFor(GeneratorType::Percent)->Path);
}

// Both calls go to the same row with no frame in between, so the list has had no update in which
// to rebuild. The second call must neither charge again nor buy the next upgrade: 100 drops to 90,
// not 80.
TEST(UpgradeList, TwoTapsBeforeTheRebuildPayOnce) {
    OfferListScene game(
        {Profit(GeneratorType::Bakery, 2.0f, 10.0f), Profit(GeneratorType::Cheese, 2.0f, 10.0f)},
        {});
    game.SetMoney(100.0f);
    game.Open(*game.upgradesWindow);
    auto& row = *game.ShownRows(*game.upgradesWindow)[1]->GetComponent<BuyableBonusUI>();
    row.Buy();
    row.Buy();
    EXPECT_EQ(game.Money(), 90.0f);
    EXPECT_FALSE(game.bonuses.GetIsPurchased(1));
    EXPECT_EQ(game.SoundsPlayed(), 1u);
}

TEST(UpgradeList, RowsArePooledAndTheListOpensAtTheTop) {
    OfferListScene game(Many(30), {});
    game.Open(*game.upgradesWindow);
    auto* list = game.upgradesWindow->GetComponent<SpawnBuyableBonuses>();
    ASSERT_EQ(list->Rows().size(), 20u);
    std::vector<BuyableBonusUI*> pool;
    // Rows() holds the upgrade rows without the buy-all row, so 20 here matches the 21 shown in
    // the window.
    for (const auto& row : list->Rows()) {
        pool.push_back(row.Get());
    }
    auto* content = OfferListScene::FindIn(*game.upgradesWindow, "Content")
                        ->GetComponent<engine::RectTransform>();
    content->SetAnchoredPosition({0.0f, 900.0f});  // scrolled down
    game.upgradesWindow->SetActive(false);
    game.SetMoney(1000.0f);
    // The purchase happens while the window is closed, so reopening has to pick up the change: the
    // first reused row must show upgrade 1.
    game.bonuses.SetIsPurchased(0);
    game.Open(*game.upgradesWindow);
    EXPECT_EQ(content->AnchoredPosition(), engine::Vector2(0.0f, 0.0f));
    ASSERT_EQ(list->Rows().size(), 20u);
    for (std::size_t k = 0; k < 20; ++k) {
        EXPECT_EQ(list->Rows()[k].Get(), pool[k]) << "the same rows, reused";
    }
    EXPECT_EQ(IndexShown(*game.ShownRows(*game.upgradesWindow)[1]), 1);
    // Several purchases before the next update rebuild once, with all of them.
    pool[0]->Buy();
    // The two rows hold upgrades 1 and 2. Buying both only marks the list as stale, and the next
    // frame rebuilds it with upgrade 3 first.
    pool[1]->Buy();
    EXPECT_TRUE(list->NeedsRefresh());
    game.Frame();
    EXPECT_FALSE(list->NeedsRefresh());
    EXPECT_EQ(IndexShown(*game.ShownRows(*game.upgradesWindow)[1]), 3);
}

}  // namespace
}  // namespace rue
