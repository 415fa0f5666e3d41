#pragma once

#include <string>
#include <string_view>

#include "engine/Text/Culture.h"
#include "game/BigFloat/BigFloat.h"
#include "game/BigFloat/Notation.h"
#include "game/DataAssets/Enums.h"

namespace rue {

class UIColors;

// The four colours of an offer row, each as eight uppercase hexadecimal
// digits (red, green, blue, alpha) ready to go into a colour tag.
struct OfferColors {
    std::string DefaultText;
    std::string GeneratorName;
    std::string Multiplier;
    std::string Price;
};

// The colours of the UIColors asset in that form.
OfferColors OfferColorsFrom(const UIColors& colors);

// The rich texts of the upgrade and manager rows. Pure functions: the rows
// compose them from the offer, the shop's display name and the colours.

// "<color=#P>12.345 thousand</color>": the price as number and unit name
// (or "1.234e15 " in the other notations: the unit is empty there).
std::string OfferPriceText(const BigFloat& price, const OfferColors& colors,
                           AmountFormat format = {});

// A reputation upgrade's share in whole percent: the multiplier times 100 in
// single precision, rounded to the nearest integer with halves to the even
// neighbour (0.125 gives 12, 0.025 gives 2).
int ReputationPercent(float multiplier);

// An upgrade's description. Reputation: "Reputation effectiveness + 10%";
// profit and speed: "Profit of Bakery x 3", "Speed of All Shops x 1.5", the
// multiplier in its shortest form with the culture's decimal separator.
// `shopName` is the display name of the upgrade's shop (unused for
// reputation).
std::string UpgradeDescription(MultiplierType type, float multiplier, std::string_view shopName,
                               const OfferColors& colors,
                               const engine::Culture& culture = engine::Culture::Invariant());

// A manager's description: "Manager for Bakery".
std::string ManagerDescription(std::string_view shopName, const OfferColors& colors);

}  // namespace rue
