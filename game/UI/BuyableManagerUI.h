#pragma once

#include <optional>

#include "engine/Scene/Component.h"
#include "engine/Scene/Ref.h"
#include "game/Bonus/BuyableManagerWithIndex.h"
#include "game/UI/OfferRowParts.h"

namespace rue {

class BuyableManagers;
class SpawnBuyableManagers;

// One row of the manager list: which shop the manager runs, its price and a
// buy button usable while the money covers the price.
class BuyableManagerUI : public engine::Component {
public:
    BuyableManagerUI(BuyableManagers& managers, OfferRowAssets assets, OfferRowWidgets widgets);

    void Init(BuyableManagerWithIndex buyableManager, SpawnBuyableManagers& manager);
    void UpdateText();
    void Update() override;
    // Bound to the buy button: hires the manager if the money covers it.
    void Buy();

    const std::optional<BuyableManagerWithIndex>& CurrentManager() const { return _currentManager; }

private:
    void RefreshButton();

    BuyableManagers* _managers;
    OfferRowAssets _assets;
    OfferRowWidgets _widgets;
    engine::Ref<SpawnBuyableManagers> _manager;
    std::optional<BuyableManagerWithIndex> _currentManager;
};

}  // namespace rue
