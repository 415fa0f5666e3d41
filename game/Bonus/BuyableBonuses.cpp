/*
 * Keeps the purchased flags of the upgrade list and answers what they add up to: the multipliers
 * of a shop, the next upgrade to buy and the ones to display. Two results are remembered between
 * calls, the products in ProductFor and the first open position in FirstOpenIndex. Whatever
 * changes a flag must clear `_productsKnown` and raise `_revision`, or these keep answering for
 * the old flags.
 */
#include "game/Bonus/BuyableBonuses.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace rue {

const BuyableBonus& BuyableBonuses::At(std::int32_t index) const {
    if (index < 0 || index >= GetCount()) {
        throw std::out_of_range("upgrade index " + std::to_string(index) +
                                " is outside the list of " + std::to_string(GetCount()) +
                                " upgrades");
    }
    return _bonuses[static_cast<std::size_t>(index)];
}

bool BuyableBonuses::GetIsPurchased(std::int32_t index) const {
    return At(index).IsPurchased();
}

void BuyableBonuses::SetIsPurchased(std::int32_t index) {
    // At throws on a bad index before anything is changed, so the unchecked write below stays in
    // range.
    BuyableBonus bonus = At(index);
    bonus.SetIsPurchased(true);
    _bonuses[static_cast<std::size_t>(index)] = bonus;
    // Drops the products of every shop, since an upgrade for `All` enters each of them. The
    // revision moves even if the flag was already set.
    _productsKnown = {};
    ++_revision;
}

BuyableBonus BuyableBonuses::GetBonus(std::int32_t index) const {
    return At(index);
}

void BuyableBonuses::ResetPurchased() {
    for (BuyableBonus& bonus : _bonuses) {
        bonus.SetIsPurchased(false);
    }
    _productsKnown = {};
    ++_revision;
}

BigFloat BuyableBonuses::GetProfitMultiplierForGenerator(GeneratorType type) const {
    return ProductFor(MultiplierType::Profit, type);
}

BigFloat BuyableBonuses::GetSpeedMultiplierForGenerator(GeneratorType type) const {
    return ProductFor(MultiplierType::Speed, type);
}

BigFloat BuyableBonuses::ProductFor(::rue::MultiplierType multiplierType,
                                    GeneratorType type) const {
    const auto slot = static_cast<std::size_t>(type);
    const std::size_t kind = multiplierType == MultiplierType::Profit ? 0 : 1;
    // Reputation shares `kind` 1 with speed, so it must stay out of the cache or it would
    // overwrite speed products. A type beyond the cached slots is computed anew on each call.
    const bool cacheable = multiplierType != MultiplierType::Reputation && slot < CachedTypes;
    if (cacheable && _productsKnown[kind][slot]) {
        return _products[kind][slot];
    }
    // Starts at 1 so that no purchases leave a value unchanged. A purchased factor of 2 for `All`
    // and one of 3 for `type` give 6; asking for `All` itself counts only the upgrades for all
    // shops.
    BigFloat product(1.0f);
    for (const BuyableBonus& bonus : _bonuses) {
        if (bonus.IsPurchased() && bonus.MultiplierType() == multiplierType &&
            (bonus.Generator() == GeneratorType::All || bonus.Generator() == type)) {
            product = product * BigFloat(bonus.Multiplier());
        }
    }
    if (cacheable) {
        _products[kind][slot] = product;
        _productsKnown[kind][slot] = true;
    }
    return product;
}

std::size_t BuyableBonuses::FirstOpenIndex() const {
    // `known` is needed because both revisions start at 0: without it the first call would return
    // index 0 even for an empty list.
    if (!_firstOpen.known || _firstOpen.revision != _revision) {
        const auto first = std::find_if(_bonuses.begin(), _bonuses.end(),
                                        [](const BuyableBonus& b) { return !b.IsPurchased(); });
        _firstOpen = {true, _revision, static_cast<std::size_t>(first - _bonuses.begin())};
    }
    return _firstOpen.index;
}

bool BuyableBonuses::IsBonusToBuy(BigFloat& price, std::int32_t& index, GeneratorType& type) const {
    const auto first = _bonuses.begin() + static_cast<std::ptrdiff_t>(FirstOpenIndex());
    // FirstOpenIndex gives the list's size when nothing is open, which lands on end() and must not
    // be dereferenced.
    if (first == _bonuses.end()) {
        price = BigFloat();
        index = -1;
        type = GeneratorType::All;
        return false;
    }
    price = first->Price();
    index = static_cast<std::int32_t>(first - _bonuses.begin());
    type = first->Generator();
    return true;
}

bool BuyableBonuses::CanBuy(std::int32_t index, BigFloat currency) const {
    return At(index).Price() <= currency;
}

std::vector<BuyableBonusWithIndex> BuyableBonuses::GetBonusesToDisplay(
    std::int32_t maxCount) const {
    std::vector<BuyableBonusWithIndex> shown;
    // The size is compared as a signed number so that a negative `maxCount` yields nothing; as an
    // unsigned one, -1 would let the whole list through.
    for (std::size_t i = 0;
         i < _bonuses.size() && static_cast<std::int32_t>(shown.size()) < maxCount; ++i) {
        if (!_bonuses[i].IsPurchased()) {
            shown.push_back({_bonuses[i], static_cast<std::int32_t>(i)});
        }
    }
    return shown;
}

}  // namespace rue
