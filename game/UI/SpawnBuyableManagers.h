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

class BuyableManagerUI;
class BuyableManagers;
class GeneratorsManager;

// The manager list of the managers menu: one row for each of the first
// not-yet-bought managers (at most `maxShown`). Unlike the upgrade list, its
// rows are destroyed and made anew at every rebuild: when the menu opens
// (then it scrolls to the top) and, after a purchase, at its next update.
class SpawnBuyableManagers : public engine::Component {
public:
    // `managerUI`: the row template, whose object carries a BuyableManagerUI.
    SpawnBuyableManagers(BuyableManagers& managers, engine::Prefab managerUI,
                         engine::Ref<engine::RectTransform> content,
                         engine::Ref<GeneratorsManager> generatorsManager, int maxShown = 20);

    void OnEnable() override;
    void Update() override;

    void RefreshDisplay();
    // After a purchase: the shop becomes automatic at once, and the list is
    // marked for rebuilding.
    void OnManagerBuyed(GeneratorType type);

    const std::vector<engine::Ref<BuyableManagerUI>>& Rows() const { return _currentlyDisplayed; }
    bool NeedsRefresh() const { return _needRefresh; }

private:
    BuyableManagers* _managers;
    engine::Prefab _managerUI;
    engine::Ref<engine::RectTransform> _content;
    int _maxShown;
    engine::Ref<GeneratorsManager> _generatorsManager;
    std::vector<engine::Ref<BuyableManagerUI>> _currentlyDisplayed;
    bool _needRefresh = false;
};

}  // namespace rue
