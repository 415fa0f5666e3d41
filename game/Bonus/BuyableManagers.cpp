/*
 * Keeps the purchased flags of the managers and finds those still for sale. FirstOpenIndex
 * remembers the first unpurchased position together with the revision it was found at, and
 * IsManagerToBuy builds its offer from it. Code that changes a flag must therefore raise
 * `_revision`, or the offer stays on a manager already bought.
 */
#include "game/Bonus/BuyableManagers.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace rue {

const BuyableManager& BuyableManagers::At(std::int32_t index) const {
    if (index < 0 || index >= GetCount()) {
        throw std::out_of_range("manager index " + std::to_string(index) +
                                " is outside the array of " + std::to_string(GetCount()) +
                                " managers");
    }
    return _managers[static_cast<std::size_t>(index)];
}

bool BuyableManagers::GetIsPurchased(std::int32_t index) const {
    return At(index).IsPurchased();
}

void BuyableManagers::SetIsPurchased(std::int32_t index) {
    // Called only for its range check: it throws before the unchecked access below, leaving flags
    // and revision as they were.
    At(index);
    _managers[static_cast<std::size_t>(index)].SetIsPurchased(true);
    ++_revision;
}

void BuyableManagers::ResetPurchased() {
    for (BuyableManager& manager : _managers) {
        manager.SetIsPurchased(false);
    }
    // Raised once after the whole loop, which is enough to make the next FirstOpenIndex search
    // again.
    ++_revision;
}

BuyableManager BuyableManagers::GetManager(std::int32_t index) const {
    return At(index);
}

std::size_t BuyableManagers::FirstOpenIndex() const {
    if (!_firstOpen.known || _firstOpen.revision != _revision) {
        const auto first = std::find_if(_managers.begin(), _managers.end(),
                                        [](const BuyableManager& m) { return !m.IsPurchased(); });
        // With every manager purchased, or none in the array, this stores the array's size, which
        // the caller turns into end().
        _firstOpen = {true, _revision, static_cast<std::size_t>(first - _managers.begin())};
    }
    return _firstOpen.index;
}

bool BuyableManagers::IsManagerToBuy(BigFloat& price, std::int32_t& index,
                                     GeneratorType& type) const {
    const auto first = _managers.begin() + static_cast<std::ptrdiff_t>(FirstOpenIndex());
    if (first == _managers.end()) {
        // All three outputs are written here too, so the caller never keeps values from an earlier
        // offer; -1 is an index At rejects.
        price = BigFloat();
        index = -1;
        type = GeneratorType::All;
        return false;
    }
    price = first->Price();
    index = static_cast<std::int32_t>(first - _managers.begin());
    type = first->Generator();
    return true;
}

bool BuyableManagers::CanBuy(std::int32_t index, BigFloat currency) const {
    return At(index).Price() <= currency;
}

std::vector<BuyableManagerWithIndex> BuyableManagers::GetManagersToDisplay(
    std::int32_t maxCount) const {
    std::vector<BuyableManagerWithIndex> shown;
    for (std::size_t i = 0;
         i < _managers.size() && static_cast<std::int32_t>(shown.size()) < maxCount; ++i) {
        if (!_managers[i].IsPurchased()) {
            // Stores the position in the full array, not in `shown`: if manager 0 is purchased,
            // the first entry shown carries index 1.
            shown.push_back({_managers[i], static_cast<std::int32_t>(i)});
        }
    }
    return shown;
}

}  // namespace rue
