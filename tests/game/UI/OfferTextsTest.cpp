/*
 * Pins down the exact rich text that upgrade, manager and price labels show, colour tags and
 * blanks included. The text functions are called directly with a fixed set of colours, so no scene
 * is needed. Separate tests cover the rounding of percentages, the decimal mark of a culture and
 * the conversion of colours to hex digits.
 */
#include "game/UI/OfferTexts.h"

#include <gtest/gtest.h>

#include "game/DataAssets/UIColors.h"

namespace rue {
namespace {

// Four different values, so a text that used the wrong colour would fail. In order: surrounding
// text, shop name, multiplier, price.
const OfferColors kColors{"D0D0D0FF", "00FF00FF", "FF8000FF", "FFD700FF"};

// Amounts from a thousand up are scaled and get three decimals, smaller ones two. BigFloat(1.5f,
// 9) is mantissa and exponent, 1.5 x 10^9.
TEST(OfferTexts, PriceIsNumberAndUnitInThePriceColour) {
    EXPECT_EQ(OfferPriceText(BigFloat(12345.0f), kColors),
              "<color=#FFD700FF>12.345 thousand</color>");
    EXPECT_EQ(OfferPriceText(BigFloat(250.0f), kColors), "<color=#FFD700FF>250.00 </color>")
        << "below a thousand the unit is empty but the blank stays";
    EXPECT_EQ(OfferPriceText(BigFloat(1.5f, 9), kColors), "<color=#FFD700FF>1.500 billion</color>");
}

// 0.025f is slightly above 0.025, yet times 100 in float it rounds to exactly 2.5 and then to the
// even 2; in double it would stay above 2.5 and give 3. Likewise 0.015f gives 1.5 and so 2, where
// double would give 1.
TEST(OfferTexts, ReputationPercentRoundsHalvesToEvenInSinglePrecision) {
    const struct {
        float multiplier;
        int percent;
    } cases[] = {{0.1f, 10}, {0.125f, 12}, {0.025f, 2}, {0.135f, 14}, {0.015f, 2},
                 {0.5f, 50}, {0.005f, 0},  {1.0f, 100}, {0.0149f, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.multiplier);
        EXPECT_EQ(ReputationPercent(c.multiplier), c.percent);
    }
}

// A reputation upgrade reads as an added percentage and leaves out the shop, even when one is
// given. Profit and speed show the plain factor without trailing zeros, so 3.0 becomes 3.
TEST(OfferTexts, UpgradeDescriptionsAreExact) {
    const struct {
        MultiplierType type;
        float multiplier;
        const char* shop;
        const char* text;
    } cases[] = {
        {MultiplierType::Reputation, 0.1f, "",
         "<color=#D0D0D0FF><color=#00FF00FF>Reputation</color> effectiveness "
         "<color=#FF8000FF>+ 10%</color></color>"},
        {MultiplierType::Reputation, 0.125f, "Bakery",
         "<color=#D0D0D0FF><color=#00FF00FF>Reputation</color> effectiveness "
         "<color=#FF8000FF>+ 12%</color></color>"},
        {MultiplierType::Profit, 3.0f, "Bakery",
         "<color=#D0D0D0FF>Profit of <color=#00FF00FF>Bakery</color> "
         "<color=#FF8000FF>x 3</color></color>"},
        {MultiplierType::Speed, 2.0f, "All Shops",
         "<color=#D0D0D0FF>Speed of <color=#00FF00FF>All Shops</color> "
         "<color=#FF8000FF>x 2</color></color>"},
        {MultiplierType::Profit, 1.5f, "Wine",
         "<color=#D0D0D0FF>Profit of <color=#00FF00FF>Wine</color> "
         "<color=#FF8000FF>x 1.5</color></color>"},
        {MultiplierType::Speed, 0.1f, "Cheese",
         "<color=#D0D0D0FF>Speed of <color=#00FF00FF>Cheese</color> "
         "<color=#FF8000FF>x 0.1</color></color>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(UpgradeDescription(c.type, c.multiplier, c.shop, kColors), c.text);
    }
}

// The same French culture goes to both functions: 1.5 turns into 1,5 in the description while the
// price still reads 12.345.
TEST(OfferTexts, TheMultiplierFollowsTheCultureButThePriceKeepsAPoint) {
    const engine::Culture french(",");
    EXPECT_EQ(UpgradeDescription(MultiplierType::Profit, 1.5f, "Wine", kColors, french),
              "<color=#D0D0D0FF>Profit of <color=#00FF00FF>Wine</color> "
              "<color=#FF8000FF>x 1,5</color></color>");
    EXPECT_EQ(OfferPriceText(BigFloat(12345.0f), kColors, {Notation::Names, &french}),
              "<color=#FFD700FF>12.345 thousand</color>");
}

// Each channel is clamped to 0..1, scaled by 255 and rounded: 0.5 gives 127.5 and so 80, 0.2 gives
// 51 and so 33, 1.5 gives FF and -0.25 gives 00.
TEST(OfferTexts, ColoursAreEightUppercaseHexDigitsClampedAndRounded) {
    const UIColors assets({1.0f, 0.5f, 0.0f, 1.0f}, {0.2f, 0.4f, 0.6f, 0.8f},
                          {1.5f, -0.25f, 0.999f, 0.0f}, {0.0f, 0.0f, 0.0f, 1.0f});
    const OfferColors colors = OfferColorsFrom(assets);
    EXPECT_EQ(colors.DefaultText, "FF8000FF");
    EXPECT_EQ(colors.GeneratorName, "336699CC");
    EXPECT_EQ(colors.Multiplier, "FF00FF00");
    EXPECT_EQ(colors.Price, "000000FF");
}

TEST(OfferTexts, ManagerDescriptionIsExact) {
    EXPECT_EQ(ManagerDescription("Bakery", kColors),
              "<color=#D0D0D0FF>Manager for <color=#00FF00FF>Bakery</color></color>");
}

}  // namespace
}  // namespace rue
