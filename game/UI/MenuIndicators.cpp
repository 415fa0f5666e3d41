/*
 * Recomputes the menu badges on every Update from the current money, the next offers and the
 * reputation ratio.
 */
#include "game/UI/MenuIndicators.h"

#include <cstdint>

#include "engine/Scene/GameObject.h"
#include "game/Bonus/BuyableBonuses.h"
#include "game/Bonus/BuyableManagers.h"
#include "game/DataAssets/Currency.h"
#include "game/DataAssets/Reputation.h"

namespace rue {
namespace {

// Calls SetActive only when the state really changes, since this runs every frame. An empty badge
// reference is skipped.
void Show(const engine::Ref<engine::GameObject>& badge, bool shown) {
    if (engine::GameObject* object = badge.Get(); object && object->ActiveSelf() != shown) {
        object->SetActive(shown);
    }
}

}  // namespace

void MenuIndicators::Update() {
    const BigFloat money = _currency->Value();
    BigFloat price;
    std::int32_t index = 0;
    GeneratorType type = GeneratorType::All;
    // The manager query below reuses index, so each CanBuy must directly follow its own query. The
    // && keeps CanBuy from running when there is no offer.
    const bool bonus =
        _buyableBonuses->IsBonusToBuy(price, index, type) && _buyableBonuses->CanBuy(index, money);
    const bool manager = _buyableManagers->IsManagerToBuy(price, index, type) &&
                         _buyableManagers->CanBuy(index, money);
    const bool reputation = _reputation->IsRatioIfResetAtLeast(_reputationRatioForReset);
    Show(_badges.bonusIndicator, bonus);
    Show(_badges.managerIndicator, manager);
    Show(_badges.reputationIndicator, reputation);
    Show(_badges.menuIndicator, bonus || manager || reputation);
}

}  // namespace rue
