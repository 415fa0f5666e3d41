#pragma once

#include "engine/Audio/AudioClip.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Ref.h"

namespace rue::engine {
class Button;
}

namespace rue {

class BuyableBonuses;
class Currency;
class Reputation;
class SpawnBuyableBonuses;

// The row at the top of the upgrade list that buys, in list order, every
// upgrade the money pays for, stopping at the first one it cannot.
class BuyAllBonuses : public engine::Component {
public:
    BuyAllBonuses(BuyableBonuses& bonuses, Currency& currency, Reputation& reputation,
                  engine::Ref<engine::Button> buyButton, engine::AudioClip audioClip);

    void Init(SpawnBuyableBonuses& manager);
    void Update() override;
    // Bound to the button: the purchase run.
    void Buy();

private:
    // Usable while an upgrade is left and the money is strictly more than
    // the first one's price (unlike a single row, equal money is not enough).
    void RefreshButton();

    BuyableBonuses* _bonuses;
    Currency* _currency;
    Reputation* _reputation;
    engine::Ref<engine::Button> _buyButton;
    engine::AudioClip _audioClip;
    engine::Ref<SpawnBuyableBonuses> _manager;
};

}  // namespace rue
