#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "game/BigFloat/BigFloat.h"
#include "game/Bonus/BuyableManager.h"
#include "game/Bonus/BuyableManagerWithIndex.h"
#include "game/DataAssets/Enums.h"

namespace rue {

// The managers of the game in the designer's order: the offer order, the
// display order and the order of their flags in the save file. The array
// never changes length; only the purchased flags change. Operations taking an
// index throw std::out_of_range when it is outside [0, GetCount()) and
// change nothing.
class BuyableManagers {
public:
    explicit BuyableManagers(std::vector<BuyableManager> managers)
        : _managers(std::move(managers)) {}

    std::int32_t GetCount() const { return static_cast<std::int32_t>(_managers.size()); }
    bool GetIsPurchased(std::int32_t index) const;
    // Marks the manager purchased; nothing unmarks a single manager.
    void SetIsPurchased(std::int32_t index);
    // Marks every manager unpurchased.
    void ResetPurchased();
    // Moves on with every change of a purchased flag (SetIsPurchased,
    // ResetPurchased).
    std::uint64_t Revision() const { return _revision; }
    // A copy of the manager.
    BuyableManager GetManager(std::int32_t index) const;

    // The next manager to buy: the first one in array order not yet
    // purchased, however expensive. Writes its price, index and shop and
    // returns true; when all are purchased writes 0, -1 and `All` and returns
    // false.
    bool IsManagerToBuy(BigFloat& price, std::int32_t& index, GeneratorType& type) const;

    // Whether the manager's price is at most `currency` (an equal price is
    // affordable). The purchased flag is not consulted.
    bool CanBuy(std::int32_t index, BigFloat currency) const;

    // The unpurchased managers in array order with their indices, at most
    // `maxCount` of them (none for a count of 0 or below).
    std::vector<BuyableManagerWithIndex> GetManagersToDisplay(std::int32_t maxCount) const;

private:
    const BuyableManager& At(std::int32_t index) const;

    std::vector<BuyableManager> _managers;
    std::uint64_t _revision = 0;
    // Where the first manager not purchased stands (the count when none), for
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
