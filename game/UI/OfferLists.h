#pragma once

#include "engine/Audio/AudioClip.h"
#include "engine/Scene/Prefab.h"
#include "engine/Scene/Ref.h"
#include "game/UI/OfferRowParts.h"

namespace rue::engine {
class GameObject;
class Transform;
}  // namespace rue::engine

namespace rue {

class BuyableBonuses;
class BuyableManagers;
class GeneratorsManager;

// What the upgrade and manager menus show and change: the economy's data
// assets (which outlive the scene), the shop registry and the purchase sound.
struct OfferListAssets {
    BuyableBonuses* Bonuses = nullptr;
    BuyableManagers* Managers = nullptr;
    OfferRowAssets Row;
    engine::Ref<GeneratorsManager> Generators;
};

// The row templates: an upgrade row and a manager row (icon, description,
// price, buy button), and the buy-all row.
engine::Prefab BonusRowPrefab(const OfferListAssets& assets);
engine::Prefab BuyAllRowPrefab(const OfferListAssets& assets);
engine::Prefab ManagerRowPrefab(const OfferListAssets& assets);

// The upgrades and managers menu windows under `parent`, hidden: a titled
// window with a close button and a scrolling list of rows kept by
// SpawnBuyableBonuses or SpawnBuyableManagers on the window itself, so the
// list rebuilds whenever the window opens.
engine::GameObject& BuildUpgradesWindow(engine::Transform& parent, const OfferListAssets& assets,
                                        int maxShown);
engine::GameObject& BuildManagersWindow(engine::Transform& parent, const OfferListAssets& assets,
                                        int maxShown);

}  // namespace rue
