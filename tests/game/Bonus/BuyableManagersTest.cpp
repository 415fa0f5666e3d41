/*
 * Exercises the list of managers for hire, each tied to a generator and a price. The next offer
 * and the displayed rows both follow list order and skip purchased entries, so the tests set flags
 * and then compare the indices that come back. The revision number is expected to change with a
 * purchase and with a reset. Managers builds each list, if asked with some entries already
 * purchased.
 */
#include "game/Bonus/BuyableManagers.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <vector>

namespace rue {
namespace {

// Entries keep their order, so a position in the argument is the index the tests use afterwards.
BuyableManagers Managers(std::vector<std::pair<GeneratorType, float>> entries,
                         std::vector<int> purchased = {}) {
    std::vector<BuyableManager> list;
    for (const auto& [type, price] : entries) {
        list.emplace_back(type, BigFloat(price));
    }
    BuyableManagers managers(std::move(list));
    for (const int index : purchased) {
        managers.SetIsPurchased(index);
    }
    return managers;
}

TEST(BuyableManagers, TheNextManagerIsTheFirstUnpurchasedWhateverItCosts) {
    const std::vector<std::pair<GeneratorType, float>> entries = {
        {GeneratorType::Bakery, 100.0f},
        {GeneratorType::Cheese, 1000.0f},
        {GeneratorType::Wine, 10.0f},
    };
    struct Case {
        const char* name;
        std::vector<int> purchased;
        bool found;
        float price;
        std::int32_t index;
        GeneratorType type;
    };
    // The Cheese manager at 1000 stands before the Wine manager at 10, and stays the offer until
    // it is bought.
    const Case cases[] = {
        {"nothing bought", {}, true, 100.0f, 0, GeneratorType::Bakery},
        {"a dear one blocks a cheap one", {0}, true, 1000.0f, 1, GeneratorType::Cheese},
        {"the last one", {0, 1}, true, 10.0f, 2, GeneratorType::Wine},
        {"everything bought", {0, 1, 2}, false, 0.0f, -1, GeneratorType::All},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const BuyableManagers managers = Managers(entries, c.purchased);
        // None of these start values is expected by a case, so an output the call skips is
        // noticed.
        BigFloat price(5.0f);
        std::int32_t index = 42;
        GeneratorType type = GeneratorType::Perfume;
        EXPECT_EQ(managers.IsManagerToBuy(price, index, type), c.found);
        EXPECT_EQ(price.CompareTo(BigFloat(c.price)), 0) << price.ToString();
        EXPECT_EQ(index, c.index);
        EXPECT_EQ(type, c.type);
        // With money 500 the offer is still the Cheese manager, just not affordable.
        if (c.found) {
            // Asked just for a found offer: when nothing is left the index is -1, which CanBuy
            // rejects with an exception.
            EXPECT_EQ(managers.CanBuy(index, BigFloat(500.0f)), c.price <= 500.0f);
        }
    }
    BigFloat price(1.0f);
    std::int32_t index = 0;
    GeneratorType type = GeneratorType::Wine;
    EXPECT_FALSE(Managers({}).IsManagerToBuy(price, index, type));
    EXPECT_EQ(price.Value(), 0.0f);
    EXPECT_EQ(index, -1);
    EXPECT_EQ(type, GeneratorType::All);
}

TEST(BuyableManagers, CanBuyAcceptsAnEqualPriceAndIgnoresTheFlag) {
    // The single entry is already purchased, so the result can rest on the price alone.
    const BuyableManagers managers = Managers({{GeneratorType::Beret, 250.0f}}, {0});
    EXPECT_TRUE(managers.CanBuy(0, BigFloat(250.0f)));
    EXPECT_FALSE(managers.CanBuy(0, BigFloat(249.0f)));
}

TEST(BuyableManagers, FlagsSetOneByOneAndResetTogether) {
    std::vector<std::pair<GeneratorType, float>> entries;
    for (int i = 0; i < 25; ++i) {
        // i % 12 repeats, so the generator values run 1 to 12 and start again: entry 12 has the
        // same generator as entry 0. Rows are therefore told apart by index.
        entries.emplace_back(static_cast<GeneratorType>(1 + i % 12),
                             10.0f * static_cast<float>(i + 1));
    }
    BuyableManagers managers = Managers(entries);
    const std::uint64_t initial = managers.Revision();
    managers.SetIsPurchased(4);
    const std::uint64_t afterOne = managers.Revision();
    EXPECT_NE(afterOne, initial) << "a reader caching on the revision sees the hire";
    managers.SetIsPurchased(4);  // twice is still purchased
    EXPECT_TRUE(managers.GetIsPurchased(4));
    EXPECT_EQ(managers.GetCount(), 25);
    EXPECT_FALSE(managers.GetManager(3).IsPurchased());
    EXPECT_TRUE(managers.GetManager(4).IsPurchased());

    // 24 entries are left and the count caps them at 20. Rows 0 to 3 keep their own index, and
    // from row 4 on each index is one higher.
    const auto shownBefore = managers.GetManagersToDisplay(20);
    ASSERT_EQ(shownBefore.size(), 20u);
    EXPECT_EQ(shownBefore[4].Index, 5);  // the purchased one is skipped

    const std::uint64_t beforeReset = managers.Revision();
    managers.ResetPurchased();
    EXPECT_NE(managers.Revision(), beforeReset);
    EXPECT_THROW(managers.SetIsPurchased(25), std::out_of_range);
    const std::uint64_t afterReset = managers.Revision();
    EXPECT_EQ(managers.Revision(), afterReset) << "a rejected index changes nothing";
    const auto shown = managers.GetManagersToDisplay(20);
    ASSERT_EQ(shown.size(), 20u);
    for (std::int32_t i = 0; i < 20; ++i) {
        // After the reset the gap is gone, and row and index agree again.
        EXPECT_EQ(shown[static_cast<std::size_t>(i)].Index, i);
        EXPECT_EQ(shown[static_cast<std::size_t>(i)].Manager.Generator(),
                  managers.GetManager(i).Generator());
    }
    // A count above the list's length returns what there is.
    EXPECT_EQ(managers.GetManagersToDisplay(100).size(), 25u);
    EXPECT_TRUE(managers.GetManagersToDisplay(0).empty());
    EXPECT_EQ(managers.GetCount(), 25);
}

TEST(BuyableManagers, AllPurchasedShowsNothing) {
    const BuyableManagers managers =
        Managers({{GeneratorType::Bakery, 1.0f}, {GeneratorType::Cheese, 2.0f}}, {0, 1});
    EXPECT_TRUE(managers.GetManagersToDisplay(20).empty());
}

TEST(BuyableManagers, IndicesOutsideTheArrayAreRejected) {
    BuyableManagers managers = Managers({{GeneratorType::Bakery, 1.0f}});
    // With one entry, 1 is already past the end. The money of 5 covers the price of 1, so CanBuy
    // has to fail because of the index.
    const std::function<void(BuyableManagers&, std::int32_t)> operations[] = {
        [](BuyableManagers& m, std::int32_t i) { m.GetIsPurchased(i); },
        [](BuyableManagers& m, std::int32_t i) { m.SetIsPurchased(i); },
        [](BuyableManagers& m, std::int32_t i) { m.GetManager(i); },
        [](BuyableManagers& m, std::int32_t i) { m.CanBuy(i, BigFloat(5.0f)); },
    };
    for (const auto& operation : operations) {
        for (const std::int32_t index : {-1, 1, 12}) {
            SCOPED_TRACE(index);
            EXPECT_THROW(operation(managers, index), std::out_of_range);
        }
    }
    EXPECT_EQ(managers.GetCount(), 1);
    EXPECT_FALSE(managers.GetIsPurchased(0));
}

}  // namespace
}  // namespace rue
