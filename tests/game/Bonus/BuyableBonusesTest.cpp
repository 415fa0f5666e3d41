/*
 * Exercises the list of upgrades a player can buy, each with a price, a multiplier and a purchased
 * flag. The list order and the flags drive what is checked here: which upgrade is offered next,
 * which rows are displayed and which factors enter a shop's product. WithPurchased puts a list
 * into a given state, and the tables run the same checks over several such states. The later tests
 * cover copied records, the revision number and rejected indices.
 */
#include "game/Bonus/BuyableBonuses.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <vector>

namespace rue {
namespace {

BuyableBonus Profit(GeneratorType type, float multiplier, float price) {
    return BuyableBonus(type, multiplier, MultiplierType::Profit, BigFloat(price));
}

// Takes the upgrades by value, so a caller can reuse one list for several states. The flags are
// set through SetIsPurchased, which throws on a bad index.
BuyableBonuses WithPurchased(std::vector<BuyableBonus> bonuses, std::vector<int> purchased) {
    BuyableBonuses list(std::move(bonuses));
    for (const int index : purchased) {
        list.SetIsPurchased(index);
    }
    return list;
}

TEST(BuyableBonuses, ProductsCountPurchasedUpgradesOfTheShopAndOfAllShops) {
    BuyableBonuses bonuses({
        Profit(GeneratorType::All, 3.0f, 10.0f),
        Profit(GeneratorType::Bakery, 2.0f, 20.0f),
        Profit(GeneratorType::Bakery, 7.0f, 30.0f),  // never bought
        BuyableBonus(GeneratorType::Bakery, 5.0f, MultiplierType::Speed, BigFloat(40.0f)),
        BuyableBonus(GeneratorType::All, 0.5f, MultiplierType::Reputation, BigFloat(50.0f)),
    });
    // Index 2 stays unbought, so its factor 7 must be missing. Bakery profit is then 3 * 2 = 6,
    // Cheese gets just the 3 of all shops, and the Speed and Reputation factors stay out of the
    // profit.
    for (const int index : {0, 1, 3, 4}) {
        bonuses.SetIsPurchased(index);
    }
    const auto expect = [](BigFloat actual, float expected) {
        EXPECT_EQ(actual.CompareTo(BigFloat(expected)), 0) << actual.ToString();
    };
    expect(bonuses.GetProfitMultiplierForGenerator(GeneratorType::Bakery), 6.0f);
    expect(bonuses.GetProfitMultiplierForGenerator(GeneratorType::Cheese), 3.0f);
    expect(bonuses.GetSpeedMultiplierForGenerator(GeneratorType::Bakery), 5.0f);
    expect(bonuses.GetSpeedMultiplierForGenerator(GeneratorType::Cheese), 1.0f);

    bonuses.ResetPurchased();
    // With no flag set the product is empty and must be 1, not 0.
    expect(bonuses.GetProfitMultiplierForGenerator(GeneratorType::Bakery), 1.0f);
    for (int i = 0; i < bonuses.GetCount(); ++i) {
        EXPECT_FALSE(bonuses.GetIsPurchased(i));
    }
}

struct OfferCase {
    const char* name;
    std::vector<int> purchased;
    bool found;
    float price;
    std::int32_t index;
    GeneratorType type;
};

TEST(BuyableBonuses, TheNextUpgradeIsTheFirstUnpurchasedWhateverItCosts) {
    const std::vector<BuyableBonus> list = {
        Profit(GeneratorType::Bakery, 3.0f, 10.0f),
        Profit(GeneratorType::Cheese, 3.0f, 100.0f),
        Profit(GeneratorType::All, 3.0f, 5.0f),
    };
    const OfferCase cases[] = {
        {"nothing bought", {}, true, 10.0f, 0, GeneratorType::Bakery},
        {"a dear one blocks a cheap one", {0}, true, 100.0f, 1, GeneratorType::Cheese},
        {"a gap is filled first", {1}, true, 10.0f, 0, GeneratorType::Bakery},
        {"an all-shops upgrade reports All", {0, 1}, true, 5.0f, 2, GeneratorType::All},
        {"everything bought", {0, 1, 2}, false, 0.0f, -1, GeneratorType::All},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const BuyableBonuses bonuses = WithPurchased(list, c.purchased);
        // The outputs start with values no case expects, so one left unwritten by the call shows
        // up.
        BigFloat price(123.0f);
        std::int32_t index = 99;
        GeneratorType type = GeneratorType::Jewelry;
        EXPECT_EQ(bonuses.IsBonusToBuy(price, index, type), c.found);
        EXPECT_EQ(price.CompareTo(BigFloat(c.price)), 0) << price.ToString();
        EXPECT_EQ(index, c.index);
        EXPECT_EQ(type, c.type);
    }
    // An empty list answers like a fully bought one, and the outputs are still overwritten.
    const BuyableBonuses empty({});
    BigFloat price(1.0f);
    std::int32_t index = 0;
    GeneratorType type = GeneratorType::Wine;
    EXPECT_FALSE(empty.IsBonusToBuy(price, index, type));
    EXPECT_EQ(price.Value(), 0.0f);
    EXPECT_EQ(index, -1);
    EXPECT_EQ(type, GeneratorType::All);
}

TEST(BuyableBonuses, CanBuyComparesThePriceWithTheMoneyOnly) {
    // The upgrade is already bought, yet CanBuy is expected to answer from the price alone; a
    // caller has to check the flag itself.
    const BuyableBonuses bonuses = WithPurchased({Profit(GeneratorType::Wine, 2.0f, 100.0f)}, {0});
    EXPECT_TRUE(bonuses.CanBuy(0, BigFloat(100.0f)));  // an equal price is affordable
    EXPECT_TRUE(bonuses.CanBuy(0, BigFloat(1.0f, 9)));
    EXPECT_FALSE(bonuses.CanBuy(0, BigFloat(99.0f)));  // and the flag plays no part
    // Far beyond a float's range.
    const BuyableBonuses dear(
        {BuyableBonus(GeneratorType::All, 3.0f, MultiplierType::Profit, BigFloat(2.5f, 120))});
    // Both sides share the power 120, so the mantissas 2.4 and 2.5 decide.
    EXPECT_FALSE(dear.CanBuy(0, BigFloat(2.4f, 120)));
    EXPECT_TRUE(dear.CanBuy(0, BigFloat(2.5f, 120)));
}

TEST(BuyableBonuses, DisplayListsUnpurchasedUpgradesWithTheirIndices) {
    std::vector<BuyableBonus> list;
    for (int i = 0; i < 25; ++i) {
        // Prices run 10, 20 up to 250. As no two are equal, the price check below catches an offer
        // that carries the wrong index.
        list.push_back(Profit(GeneratorType::Bakery, 2.0f, static_cast<float>(10 * (i + 1))));
    }
    struct Case {
        const char* name;
        std::vector<int> purchased;
        std::int32_t maxCount;
        std::vector<std::int32_t> indices;
    };
    // Leaves 3, 11 and 24 unbought; 24 is the last entry, so the search has to reach the end.
    std::vector<int> allButThree;
    for (int i = 0; i < 25; ++i) {
        if (i != 3 && i != 11 && i != 24) {
            allButThree.push_back(i);
        }
    }
    // With 0 bought, the first twenty rows are 1 to 20 and the four after them are cut off.
    std::vector<std::int32_t> firstTwenty;
    for (int i = 1; i <= 20; ++i) {
        firstTwenty.push_back(i);
    }
    const Case cases[] = {
        {"no rows", {}, 0, {}},
        {"a negative count", {}, -3, {}},
        {"three left of twenty-five", allButThree, 20, {3, 11, 24}},
        {"capped at the count", {0}, 20, firstTwenty},
        {"two of three", allButThree, 2, {3, 11}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const BuyableBonuses bonuses = WithPurchased(list, c.purchased);
        std::vector<std::int32_t> indices;
        for (const BuyableBonusWithIndex& offer : bonuses.GetBonusesToDisplay(c.maxCount)) {
            EXPECT_FALSE(offer.Bonus.IsPurchased());
            EXPECT_EQ(offer.Bonus.Price().CompareTo(bonuses.GetBonus(offer.Index).Price()), 0);
            indices.push_back(offer.Index);
        }
        EXPECT_EQ(indices, c.indices);
    }
}

TEST(BuyableBonuses, HandedOutRecordsAreCopies) {
    BuyableBonuses bonuses({Profit(GeneratorType::Cheese, 2.0f, 10.0f)});
    // Taken before the purchase: a reference into the list would turn purchased along with it.
    const BuyableBonus before = bonuses.GetBonus(0);
    const auto offers = bonuses.GetBonusesToDisplay(20);
    bonuses.SetIsPurchased(0);
    EXPECT_FALSE(before.IsPurchased());
    EXPECT_FALSE(offers.at(0).Bonus.IsPurchased());
    EXPECT_TRUE(bonuses.GetIsPurchased(0));
    EXPECT_TRUE(bonuses.GetBonusesToDisplay(20).empty());
}

// Readers that keep what they worked out from the purchased upgrades (the
// bot's plan) look at the revision instead of every flag.
TEST(BuyableBonuses, TheRevisionMovesWithEveryChangeOfAFlag) {
    BuyableBonuses bonuses(
        {Profit(GeneratorType::Cheese, 2.0f, 10.0f), Profit(GeneratorType::Wine, 2.0f, 20.0f)});
    std::uint64_t last = bonuses.Revision();
    // Tells whether the revision changed since the last call and remembers the new value, so each
    // check covers just the steps between two calls.
    const auto moved = [&] {
        const bool changed = bonuses.Revision() != last;
        last = bonuses.Revision();
        return changed;
    };
    bonuses.SetIsPurchased(1);
    EXPECT_TRUE(moved());
    bonuses.GetProfitMultiplierForGenerator(GeneratorType::Wine);
    bonuses.GetIsPurchased(0);
    EXPECT_FALSE(moved()) << "reading changes nothing";
    bonuses.ResetPurchased();
    EXPECT_TRUE(moved());
    // The index has to be checked before the revision is touched.
    EXPECT_THROW(bonuses.SetIsPurchased(2), std::out_of_range);
    EXPECT_FALSE(moved()) << "a rejected index changes nothing";
}

TEST(BuyableBonuses, IndicesOutsideTheListAreRejected) {
    BuyableBonuses bonuses(
        {Profit(GeneratorType::Cheese, 2.0f, 10.0f), Profit(GeneratorType::Wine, 2.0f, 20.0f)});
    // Each operation meets the same bad indices. In a list of two, 2 is the first one past the
    // end, and -1 catches a check of the upper bound alone.
    const std::function<void(BuyableBonuses&, std::int32_t)> operations[] = {
        [](BuyableBonuses& b, std::int32_t i) { b.GetIsPurchased(i); },
        [](BuyableBonuses& b, std::int32_t i) { b.SetIsPurchased(i); },
        [](BuyableBonuses& b, std::int32_t i) { b.GetBonus(i); },
        [](BuyableBonuses& b, std::int32_t i) { b.CanBuy(i, BigFloat(1.0f, 9)); },
    };
    for (const auto& operation : operations) {
        for (const std::int32_t index : {-1, 2, 1'000'000}) {
            SCOPED_TRACE(index);
            EXPECT_THROW(operation(bonuses, index), std::out_of_range);
        }
    }
    EXPECT_EQ(bonuses.GetCount(), 2);
    EXPECT_FALSE(bonuses.GetIsPurchased(0));
    EXPECT_FALSE(bonuses.GetIsPurchased(1));
}

}  // namespace
}  // namespace rue
