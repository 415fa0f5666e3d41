/*
 * Tests the window that sells managers, from the rows it shows to the effect on the shops. Each
 * test opens the window in a full offer list scene and buys through a row's component or its
 * button. A purchase acts at once on money, manager and shop, while the rows themselves are
 * replaced in the next frame. Row pointers taken before a frame must therefore be fetched again
 * after it.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/UI/BuyableManagerUI.h"
#include "game/UI/SpawnBuyableManagers.h"
#include "tests/game/UI/OfferListFixture.h"

namespace rue {
namespace {

using testing::OfferListScene;

// The order matters: index 0, 1 and 2 here are the indices the tests use for rows, managers and
// shops alike.
std::vector<BuyableManager> Managers() {
    return {BuyableManager(GeneratorType::Bakery, BigFloat(50.0f)),
            BuyableManager(GeneratorType::Cheese, BigFloat(2.0f, 6)),
            BuyableManager(GeneratorType::Wine, BigFloat(3.0f, 9))};
}

GeneratorType ShopShown(engine::GameObject& row) {
    return row.GetComponent<BuyableManagerUI>()->CurrentManager()->Manager.Generator();
}

TEST(ManagerList, BuyingAManagerMakesItsShopAutomaticAtOnce) {
    OfferListScene game({}, Managers());
    game.SetMoney(50.0f);
    game.Open(*game.managersWindow);
    auto rows = game.ShownRows(*game.managersWindow);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_TRUE(OfferListScene::BuyButtonOf(*rows[0]).Interactable()) << "equal money is enough";
    EXPECT_FALSE(OfferListScene::BuyButtonOf(*rows[1]).Interactable());

    // The row list is not touched by the purchase itself, so the remaining checks on money, sound
    // and shops see the state before the rebuild.
    rows[0]->GetComponent<BuyableManagerUI>()->Buy();
    EXPECT_TRUE(game.shops[0]->IsAuto()) << "at once, before any frame";
    EXPECT_TRUE(game.managers.GetIsPurchased(0));
    EXPECT_EQ(game.Money(), 0.0f);
    EXPECT_EQ(game.SoundsPlayed(), 1u);
    EXPECT_FALSE(game.shops[1]->IsAuto());

    game.Frame();
    rows = game.ShownRows(*game.managersWindow);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(ShopShown(*rows[0]), GeneratorType::Cheese);
    EXPECT_EQ(ShopShown(*rows[1]), GeneratorType::Wine);
}

TEST(ManagerList, AnAutomaticShopRunsOnItsOwn) {
    OfferListScene game({}, Managers());
    game.SetMoney(50.0f);
    game.Open(*game.managersWindow);
    // Goes through the button where the test above calls Buy directly. The price equals all the
    // money, which leaves exactly zero.
    game.TapBuy(*game.ShownRows(*game.managersWindow)[0]);
    ASSERT_TRUE(game.shops[0]->IsAuto());
    for (int i = 0; i < 4; ++i) {
        game.clock.AdvanceSeconds(1.0);
        game.Frame();
    }
    EXPECT_GE(game.Money(), 3.0f) << "the bakery paid its cycles without a tap";
    // Starting again from zero, the money must equal what the current run has earned: whatever the
    // shop paid went into both.
    EXPECT_EQ(game.Money(), 0.0f + static_cast<float>(game.currency.CurrentRun()));
}

TEST(ManagerList, RowTextsAreExactRichText) {
    OfferListScene game({}, Managers());
    game.Open(*game.managersWindow);
    const auto rows = game.ShownRows(*game.managersWindow);
    EXPECT_EQ(OfferListScene::TextOf(*rows[0], "Description"),
              "<color=#FFFFFFFF>Manager for <color=#00FF00FF>Bakery</color></color>");
    // The space before the closing tag belongs to the text: number and unit name are joined by a
    // space, and 50 has no unit name.
    EXPECT_EQ(OfferListScene::TextOf(*rows[0], "Price"), "<color=#FFD600FF>50.00 </color>");
    EXPECT_EQ(OfferListScene::TextOf(*rows[1], "Description"),
              "<color=#FFFFFFFF>Manager for <color=#00FF00FF>Cheese Shop</color></color>");
    EXPECT_EQ(OfferListScene::TextOf(*rows[1], "Price"), "<color=#FFD600FF>2.000 million</color>");
}

TEST(ManagerList, RowsAreMadeAnewAtEveryRebuildAndTwoTapsPayOnce) {
    OfferListScene game({}, Managers());
    // Enough for all three managers: 50 + 2 million + 3 billion is about 3.002 billion out of 10
    // billion.
    game.SetMoney(1.0e10f);
    game.Open(*game.managersWindow);
    auto* list = game.managersWindow->GetComponent<SpawnBuyableManagers>();
    // A Ref instead of a plain pointer, because it can be tested after the row is destroyed; a
    // plain pointer would dangle after the frame.
    const engine::Ref<BuyableManagerUI> first = list->Rows()[0];
    first->Buy();
    first->Buy();
    EXPECT_FLOAT_EQ(game.Money(), 1.0e10f - 50.0f);
    game.Frame();
    EXPECT_FALSE(first) << "the old rows are destroyed";
    ASSERT_EQ(list->Rows().size(), 2u);

    // Everything hired: the list is empty.
    list->Rows()[0]->Buy();
    // Index 1 is still valid after the purchase above, as no frame has passed and both rows are
    // still listed.
    list->Rows()[1]->Buy();
    game.Frame();
    EXPECT_TRUE(game.ShownRows(*game.managersWindow).empty());
    EXPECT_TRUE(game.shops[1]->IsAuto() && game.shops[2]->IsAuto());
}

}  // namespace
}  // namespace rue
