#pragma once

#include <array>
#include <span>
#include <string_view>
#include <utility>

#include "game/DataAssets/Enums.h"

namespace rue {

// The shops as the content files name them ("StripedShirts"), in street
// order, after `All`, which upgrades name for every shop at once.
using ShopKey = std::pair<std::string_view, GeneratorType>;
inline constexpr std::array<ShopKey, 13> UpgradeTargetKeys = {{
    {"All", GeneratorType::All},
    {"Bakery", GeneratorType::Bakery},
    {"Cheese", GeneratorType::Cheese},
    {"Wine", GeneratorType::Wine},
    {"Macarons", GeneratorType::Macarons},
    {"Chocolate", GeneratorType::Chocolate},
    {"Beret", GeneratorType::Beret},
    {"StripedShirts", GeneratorType::StripedShirts},
    {"Scarves", GeneratorType::Scarves},
    {"Perfume", GeneratorType::Perfume},
    {"LuxuryDress", GeneratorType::LuxuryDress},
    {"LuxuryBag", GeneratorType::LuxuryBag},
    {"Jewelry", GeneratorType::Jewelry},
}};
// The twelve shops alone.
inline constexpr std::span<const ShopKey, 12> ShopKeys{UpgradeTargetKeys.data() + 1, 12};

// What a field naming a shop, or an upgrade's target, must hold (for messages).
inline constexpr std::string_view ShopKeyList =
    "one of the twelve shops: Bakery, Cheese, Wine, Macarons, Chocolate, Beret, StripedShirts, "
    "Scarves, Perfume, LuxuryDress, LuxuryBag or Jewelry";
inline constexpr std::string_view UpgradeTargetList =
    "All or one of the twelve shops (Bakery ... Jewelry)";

// The key of a shop or of `All`; empty for any other value.
constexpr std::string_view ShopKeyOf(GeneratorType type) {
    for (const auto& [key, value] : UpgradeTargetKeys) {
        if (value == type) {
            return key;
        }
    }
    return {};
}

}  // namespace rue
