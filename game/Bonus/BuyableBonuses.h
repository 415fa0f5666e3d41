#pragma once

#include <array>

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "game/BigFloat/BigFloat.h"
#include "game/Bonus/BuyableBonus.h"
#include "game/Bonus/BuyableBonusWithIndex.h"
#include "game/DataAssets/Enums.h"

namespace rue {

// The upgrades of the game in the designer's order, which is the order they
// are offered in. An upgrade's index in this list is its identity in offers,
// purchases and the save file. Operations taking an index throw
// std::out_of_range when it is outside [0, GetCount()) and change nothing.
class BuyableBonuses {
public:
    explicit BuyableBonuses(std::vector<BuyableBonus> bonuses) : _bonuses(std::move(bonuses)) {}

    std::int32_t GetCount() const { return static_cast<std::int32_t>(_bonuses.size()); }
    bool GetIsPurchased(std::int32_t index) const;
    // Marks the upgrade purchased (nothing else: whoever buys a reputation
    // upgrade also raises the bonus per reputation point).
    void SetIsPurchased(std::int32_t index);
    // A copy of the upgrade.
    BuyableBonus GetBonus(std::int32_t index) const;
    // Marks every upgrade not purchased.
    void ResetPurchased();
    // Moves on with every change of a purchased flag (SetIsPurchased,
    // ResetPurchased), so a reader can tell the products may have changed
    // without recomputing them.
    std::uint64_t Revision() const { return _revision; }

    // Product of the purchased profit upgrades of `type` and of all shops; 1 if none.
    BigFloat GetProfitMultiplierForGenerator(GeneratorType type) const;
    // Product of the purchased speed upgrades of `type` and of all shops; 1 if none.
    BigFloat GetSpeedMultiplierForGenerator(GeneratorType type) const;

    // The next upgrade to buy: the first one in list order not yet purchased,
    // however expensive. Writes its price, index and shop and returns true;
    // when everything is purchased writes 0, -1 and `All` and returns false.
    bool IsBonusToBuy(BigFloat& price, std::int32_t& index, GeneratorType& type) const;

    // Whether the upgrade's price is at most `currency` (an equal price is
    // affordable). The purchased flag is not consulted.
    bool CanBuy(std::int32_t index, BigFloat currency) const;

    // The unpurchased upgrades in list order with their indices, at most
    // `maxCount` of them (none for a count of 0 or below).
    std::vector<BuyableBonusWithIndex> GetBonusesToDisplay(std::int32_t maxCount) const;

private:
    const BuyableBonus& At(std::int32_t index) const;
    BigFloat ProductFor(::rue::MultiplierType multiplierType, GeneratorType type) const;

    std::vector<BuyableBonus> _bonuses;
    // The products of the purchased profit and speed upgrades per shop type,
    // kept until a purchase flag changes: the panels ask for them every frame.
    static constexpr std::size_t CachedTypes = 16;
    mutable std::array<std::array<BigFloat, CachedTypes>, 2> _products{};
    mutable std::array<std::array<bool, CachedTypes>, 2> _productsKnown{};
    std::uint64_t _revision = 0;
    // Where the first upgrade not purchased stands (the count when none), for
    // the revision it was found at: the menu's badges ask every frame.
    struct FirstOpen {
        bool known = false;
        std::uint64_t revision = 0;
        std::size_t index = 0;
    };
    mutable FirstOpen _firstOpen;
    std::size_t FirstOpenIndex() const;
};

}  // namespace rue
