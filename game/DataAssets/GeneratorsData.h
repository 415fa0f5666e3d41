#pragma once

#include <array>

#include "game/Bonus/BuyableBonuses.h"
#include "game/DataAssets/Currency.h"
#include "game/DataAssets/Enums.h"
#include "game/DataAssets/GeneratorData.h"
#include "game/DataAssets/ProfitBoost.h"
#include "game/DataAssets/Reputation.h"

namespace rue {

// The economy as a shop sees it: the shared money record, upgrade list and
// reputation, the timed profit boost (when the game has one), and the tuning
// of each of the twelve shops. The shared assets are referenced, not owned;
// they must outlive this object.
class GeneratorsData {
public:
    static constexpr int ShopCount = 12;

    // `shops` holds the tuning of the shops in type order, Bakery first.
    GeneratorsData(::rue::Currency& currency, ::rue::BuyableBonuses& buyableBonuses,
                   ::rue::Reputation& reputation, std::array<GeneratorData, ShopCount> shops,
                   const ::rue::ProfitBoost* profitBoost = nullptr)
        : _currency(&currency),
          _buyableBonuses(&buyableBonuses),
          _reputation(&reputation),
          _profitBoost(profitBoost),
          _shops(std::move(shops)) {}

    ::rue::Currency& Currency() const { return *_currency; }
    ::rue::BuyableBonuses& BuyableBonuses() const { return *_buyableBonuses; }
    ::rue::Reputation& Reputation() const { return *_reputation; }
    // The timed profit boost, or nullptr when the game has none.
    const ::rue::ProfitBoost* ProfitBoost() const { return _profitBoost; }

    // The tuning of a shop (types 1 to 12); nothing for `All`, `Percent` and
    // any other value.
    const GeneratorData* GetDataFor(GeneratorType type) const;

private:
    ::rue::Currency* _currency;
    ::rue::BuyableBonuses* _buyableBonuses;
    ::rue::Reputation* _reputation;
    const ::rue::ProfitBoost* _profitBoost;
    std::array<GeneratorData, ShopCount> _shops;
};

}  // namespace rue
