#pragma once

#include <vector>

#include "engine/Scene/Component.h"
#include "engine/Scene/Prefab.h"
#include "engine/Scene/Ref.h"
#include "game/DataAssets/Enums.h"

namespace rue::engine {
class RectTransform;
}

namespace rue {

class BuyAllBonuses;
class BuyableBonusUI;
class BuyableBonuses;
class GeneratorsManager;

// The upgrade list of the upgrades menu: the buy-all row, then one row for
// each of the first not-yet-bought upgrades (at most `maxShown`). Its rows
// are made once, as a pool, and reused at every rebuild. It rebuilds when the
// menu opens (and scrolls to the top) and, after a purchase, at its next
// frame update.
class SpawnBuyableBonuses : public engine::Component {
public:
    // `bonusUI` and `buyAllBonuses`: the row templates, whose object carries
    // a BuyableBonusUI or BuyAllBonuses; `content`: the scrolling content
    // the rows go under.
    SpawnBuyableBonuses(BuyableBonuses& bonuses, engine::Prefab bonusUI,
                        engine::Prefab buyAllBonuses, engine::Ref<engine::RectTransform> content,
                        engine::Ref<GeneratorsManager> generatorsManager, int maxShown = 20);

    // Makes the pool (when the list is created).
    void Awake() override;
    void OnEnable() override;
    void Update() override;

    void CreatePool();
    void RefreshDisplay();
    // After a purchase: refreshes the production and cycle time of the shops
    // the upgrade affects and marks the list for rebuilding.
    void OnBonusBuyed(GeneratorType type);

    // The pooled rows, in creation order, and the buy-all row.
    const std::vector<engine::Ref<BuyableBonusUI>>& Rows() const { return _bonusesUI; }
    BuyAllBonuses* BuyAllRow() const { return _displayedBuyAll.Get(); }
    bool NeedsRefresh() const { return _needRefresh; }

private:
    BuyableBonuses* _bonuses;
    engine::Prefab _bonusUI;
    engine::Prefab _buyAllBonuses;
    engine::Ref<engine::RectTransform> _content;
    int _maxShown;
    engine::Ref<GeneratorsManager> _generatorsManager;
    std::vector<engine::Ref<BuyableBonusUI>> _bonusesUI;
    engine::Ref<BuyAllBonuses> _displayedBuyAll;
    bool _needRefresh = false;
};

}  // namespace rue
