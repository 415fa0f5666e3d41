/*
 * Checks three lookups keyed by the generator type: a shop's data, its icon and its display name.
 * The inputs are built so that a picture or shop under the wrong key shows up, with a different
 * cost or path for each. The lookups differ on a key they do not cover: data and icons answer with
 * a null pointer, while names throw.
 */
#include <gtest/gtest.h>

#include <array>
#include <stdexcept>
#include <string>

#include "game/DataAssets/GeneratorIcons.h"
#include "game/DataAssets/GeneratorsData.h"
#include "game/Generators/GeneratorNames.h"

namespace rue {
namespace {

// Twelve shops told apart by their initial cost: shop k costs k.
std::array<GeneratorData, GeneratorsData::ShopCount> NumberedShops() {
    // Only the cost varies with k; the other values are filler shared by the twelve shops.
    auto make = [](int k) {
        return GeneratorData(LevelMultipliers({LevelMultiplier(25, 2.0f, MultiplierType::Profit)}),
                             BigFloat(static_cast<float>(k)), BigFloat(1.1f), BigFloat(1.0f),
                             BigFloat(1.0f));
    };
    // Position carries the meaning: the element at position k - 1 costs k and must be found under
    // type value k.
    return {make(1), make(2), make(3), make(4),  make(5),  make(6),
            make(7), make(8), make(9), make(10), make(11), make(12)};
}

TEST(GeneratorsData, DataForEachShopAndNothingForOtherTypes) {
    Currency currency;
    BuyableBonuses bonuses({});
    Reputation reputation(currency, BigFloat(1.0f), BigFloat(1.0f), BigFloat(0.01f));
    const GeneratorsData data(currency, bonuses, reputation, NumberedShops());
    // Addresses are compared, not contents: the data must hand back the very objects it was given,
    // so they have to outlive it.
    EXPECT_EQ(&data.Currency(), &currency);
    EXPECT_EQ(&data.BuyableBonuses(), &bonuses);
    EXPECT_EQ(&data.Reputation(), &reputation);
    for (int k = 1; k <= 12; ++k) {
        SCOPED_TRACE(k);
        // The cast ties this loop to the numeric values of the enum, 1 to 12 for the shops.
        // Renumbering the types would break the lookup and show here.
        const GeneratorData* shop = data.GetDataFor(static_cast<GeneratorType>(k));
        // Stops the test on a null pointer, which the next line would otherwise follow.
        ASSERT_NE(shop, nullptr);
        EXPECT_EQ(shop->InitialCost().CompareTo(BigFloat(static_cast<float>(k))), 0);
    }
    // Both neighbours of the valid range, 0 and 13, are included along with a negative and a far
    // larger value, so neither bound can be off by one unnoticed.
    for (const int other : {0, 13, 14, -1, 1000}) {
        SCOPED_TRACE(other);
        EXPECT_EQ(data.GetDataFor(static_cast<GeneratorType>(other)), nullptr);
    }
}

TEST(GeneratorIcons, EachTypeHasItsOwnPicture) {
    // Declaration order: scarves come before striped shirts.
    const GeneratorIcons icons({engine::Sprite{"bakery"},
                                {"cheese"},
                                {"wine"},
                                {"macarons"},
                                {"chocolate"},
                                {"beret"},
                                {"scarves"},
                                {"stripedShirts"},
                                {"perfume"},
                                {"luxuryDress"},
                                {"luxuryBag"},
                                {"jewelry"},
                                {"all"},
                                {"percent"}});
    // Each picture's path names its type, so exchanging scarves and striped shirts in the list
    // would fail here. The first and last shops and the two entries that are not shops cover the
    // ends of the list.
    const std::pair<GeneratorType, const char*> expected[] = {
        {GeneratorType::All, "all"},
        {GeneratorType::Bakery, "bakery"},
        {GeneratorType::StripedShirts, "stripedShirts"},
        {GeneratorType::Scarves, "scarves"},
        {GeneratorType::Jewelry, "jewelry"},
        {GeneratorType::Percent, "percent"},
    };
    for (const auto& [type, path] : expected) {
        SCOPED_TRACE(path);
        const engine::Sprite* icon = icons.GetIconFor(type);
        ASSERT_NE(icon, nullptr);
        EXPECT_EQ(icon->Path, path);
    }
    // Fourteen pictures occupy positions 0 to 13, so 14 is the first value past the end.
    EXPECT_EQ(icons.GetIconFor(static_cast<GeneratorType>(14)), nullptr);
    EXPECT_EQ(icons.GetIconFor(static_cast<GeneratorType>(-1)), nullptr);
}

TEST(GeneratorNames, DisplayNamesAndNoneForPercent) {
    // Several names are not just the type's own name with "Shop" added, such as Leather Goods Shop
    // for LuxuryBag, so a name cannot be derived from the type.
    const std::pair<GeneratorType, const char*> names[] = {
        {GeneratorType::Bakery, "Bakery"},
        {GeneratorType::Cheese, "Cheese Shop"},
        {GeneratorType::Wine, "Wine Shop"},
        {GeneratorType::Macarons, "Macarons Shop"},
        {GeneratorType::Chocolate, "Chocolate Shop"},
        {GeneratorType::Beret, "Beret Shop"},
        {GeneratorType::StripedShirts, "Striped Shirts Shop"},
        {GeneratorType::Scarves, "Scarves Shop"},
        {GeneratorType::Perfume, "Perfume Shop"},
        {GeneratorType::LuxuryDress, "Luxury Fashion Shop"},
        {GeneratorType::LuxuryBag, "Leather Goods Shop"},
        {GeneratorType::Jewelry, "Jewelry Store"},
        {GeneratorType::All, "All Shops"},
    };
    for (const auto& [type, name] : names) {
        EXPECT_EQ(GeneratorNames::GetNameFor(type), name);
    }
    // Percent is a valid type with an icon, yet has no name. Callers must not ask for one, since
    // it throws just as an unknown value does.
    EXPECT_THROW(GeneratorNames::GetNameFor(GeneratorType::Percent), std::out_of_range);
    EXPECT_THROW(GeneratorNames::GetNameFor(static_cast<GeneratorType>(99)), std::out_of_range);
}

}  // namespace
}  // namespace rue
