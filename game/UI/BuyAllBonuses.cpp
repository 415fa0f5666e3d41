/*
 * Spends money on upgrades one after another until the next price is not below the money left, or
 * none remains. IsBonusToBuy supplies the next upgrade both for the button's state, refreshed
 * every frame, and for the purchase loop. Init supplies the list that is told of each purchase;
 * without it buying still works.
 */
#include "game/UI/BuyAllBonuses.h"

#include "engine/UI/Button.h"
#include "game/Audio/SFXPlayer.h"
#include "game/Bonus/BuyableBonuses.h"
#include "game/DataAssets/Currency.h"
#include "game/DataAssets/Reputation.h"
#include "game/UI/SpawnBuyableBonuses.h"

namespace rue {

BuyAllBonuses::BuyAllBonuses(BuyableBonuses& bonuses, Currency& currency, Reputation& reputation,
                             engine::Ref<engine::Button> buyButton, engine::AudioClip audioClip)
    : _bonuses(&bonuses),
      _currency(&currency),
      _reputation(&reputation),
      _buyButton(std::move(buyButton)),
      _audioClip(std::move(audioClip)) {}

void BuyAllBonuses::Init(SpawnBuyableBonuses& manager) {
    _manager = &manager;
    RefreshButton();
}

void BuyAllBonuses::Update() {
    RefreshButton();
}

void BuyAllBonuses::RefreshButton() {
    if (!_buyButton) {
        return;
    }
    BigFloat price;
    std::int32_t index = -1;
    GeneratorType type = GeneratorType::All;
    const bool left = _bonuses->IsBonusToBuy(price, index, type);
    _buyButton->SetInteractable(left && price < _currency->Value());
}

void BuyAllBonuses::Buy() {
    BigFloat price;
    std::int32_t index = -1;
    GeneratorType type = GeneratorType::All;
    if (!_bonuses->IsBonusToBuy(price, index, type)) {
        return;
    }
    bool bought = false;
    do {
        // Compared with what the earlier purchases left: with 100 and prices 30, 50 and 20, the
        // first two are bought and the third stops the run, because 20 is not less than 20.
        if (!(price < _currency->Value())) {
            break;
        }
        _currency->SetValue(_currency->Value() - price);
        // Marked before the loop asks again, so the next call can move past this upgrade.
        _bonuses->SetIsPurchased(index);
        const BuyableBonus bonus = _bonuses->GetBonus(index);
        if (bonus.MultiplierType() == MultiplierType::Reputation) {
            _reputation->AddToBonusPerReputationPoint(BigFloat(bonus.Multiplier()));
        }
        if (_manager) {
            _manager->OnBonusBuyed(bonus.Generator());
        }
        bought = true;
    } while (_bonuses->IsBonusToBuy(price, index, type));
    // One sound for the whole run, however many upgrades it bought.
    if (bought) {
        if (SFXPlayer* player = SFXPlayer::Player()) {
            player->PlayOneShot(&_audioClip);
        }
    }
}

}  // namespace rue
