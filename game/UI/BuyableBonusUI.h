#pragma once

#include <optional>

#include "engine/Scene/Component.h"
#include "engine/Scene/Ref.h"
#include "game/Bonus/BuyableBonusWithIndex.h"
#include "game/UI/OfferRowParts.h"

namespace rue {

class BuyableBonuses;
class SpawnBuyableBonuses;

// One row of the upgrade list: the upgrade's description, icon and price,
// and a buy button usable while the money covers the price.
class BuyableBonusUI : public engine::Component {
public:
    BuyableBonusUI(BuyableBonuses& bonuses, OfferRowAssets assets, OfferRowWidgets widgets);

    // Shows `bonus` in this row, owned by the list `manager`.
    void Init(BuyableBonusWithIndex bonus, SpawnBuyableBonuses& manager);
    // Composes the description, price and icon of the upgrade shown.
    void UpdateText();
    // Keeps the buy button's state in step with the money.
    void Update() override;
    // Bound to the buy button: buys the upgrade shown if the money covers it.
    void Buy();

    const std::optional<BuyableBonusWithIndex>& CurrentBonus() const { return _currentBonus; }

private:
    void RefreshButton();

    BuyableBonuses* _bonuses;
    OfferRowAssets _assets;
    OfferRowWidgets _widgets;
    engine::Ref<SpawnBuyableBonuses> _manager;
    std::optional<BuyableBonusWithIndex> _currentBonus;
};

}  // namespace rue
