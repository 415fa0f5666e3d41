#pragma once

#include "engine/Scene/Component.h"
#include "engine/Scene/Ref.h"

namespace rue::engine {
class GameObject;
}

namespace rue {

class BuyableBonuses;
class BuyableManagers;
class Currency;
class Reputation;

// The badges on the menu buttons: the upgrades and managers menus light up
// when the first offer not yet bought is affordable (only the first counts),
// the reputation menu when a reset would multiply the reputation bonus by
// at least `ReputationRatioForReset`, and the main menu button when any of
// them does.
class MenuIndicators : public engine::Component {
public:
    struct Badges {
        engine::Ref<engine::GameObject> menuIndicator;
        engine::Ref<engine::GameObject> bonusIndicator;
        engine::Ref<engine::GameObject> managerIndicator;
        engine::Ref<engine::GameObject> reputationIndicator;
    };

    MenuIndicators(const Currency& currency, const BuyableBonuses& buyableBonuses,
                   const BuyableManagers& buyableManagers, const Reputation& reputation,
                   Badges badges, float reputationRatioForReset = 2.0f)
        : _currency(&currency),
          _buyableBonuses(&buyableBonuses),
          _buyableManagers(&buyableManagers),
          _reputation(&reputation),
          _reputationRatioForReset(reputationRatioForReset),
          _badges(std::move(badges)) {}

    void Update() override;

private:
    const Currency* _currency;
    const BuyableBonuses* _buyableBonuses;
    const BuyableManagers* _buyableManagers;
    const Reputation* _reputation;
    float _reputationRatioForReset;
    Badges _badges;
};

}  // namespace rue
