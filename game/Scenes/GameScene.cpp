/*
 * Builds the playable street in one constructor and offers lookups into the result. The caller's
 * setup runs on the empty scene, defaults fill in the services it left out, and the assembly steps
 * then create the objects the lookups read from _objects. StartNewGame is separate: it resets the
 * shared economy assets first and then puts every shop in its opening state.
 */
#include "game/Scenes/GameScene.h"

#include <stdexcept>
#include <string>

#include "engine/Core/Clock.h"
#include "game/Bonus/BuyableBonuses.h"
#include "game/Bonus/BuyableManagers.h"
#include "game/DataAssets/Currency.h"
#include "game/DataAssets/Reputation.h"
#include "game/Environment/Waypoint.h"
#include "game/Generators/Generator.h"
#include "game/Generators/GeneratorsManager.h"
#include "game/Scenes/Assembly.h"
#include "game/Scenes/HeadlessPlatform.h"

namespace rue {
namespace {

// Sets the bubble's stream apart from the scene's own for the same seed.
constexpr std::uint64_t kBubbleStreamSalt = 0xB0B1'EB0B'1E00'0001ULL;
// And the shop-keepers' poses from both.
constexpr std::uint64_t kVendorPoseStreamSalt = 0x5E11'E25E'0F00'0002ULL;

}  // namespace

GameScene::GameScene(const GameContent& content, const engine::Clock& clock, std::uint64_t seed,
                     engine::Log* log, const Setup& setup)
    : _content(content),
      _economy(content.Economy),
      _scene(clock, seed, log),
      _bubbleDraws(seed ^ kBubbleStreamSalt),
      _vendorPoseDraws(seed ^ kVendorPoseStreamSalt) {
    if (setup) {
        setup(_scene);
    }
    // Runs after setup because it adds only the services it cannot find; the other way round, the
    // defaults would already be in place.
    AddMissingPlatformServices(_scene, content.Menus);
    engine::Scene::BuildScope scope(_scene);
    AssembleShops(*this);
    AssembleStreetLook(*this);
    AssembleStreetLife(*this);
    AssembleInterface(*this);
    AssembleAds(*this);
    AssembleSession(*this);
}

GeneratorsManager& GameScene::Generators() const {
    return *_objects.Registry;
}

// An unknown type throws here, so callers get a reference they need not test.
Generator& GameScene::Shop(GeneratorType type) const {
    Generator* shop = _objects.Registry->GetGenerator(type);
    if (shop == nullptr) {
        throw std::out_of_range("GameScene: no shop of type " +
                                std::to_string(static_cast<int>(type)));
    }
    return *shop;
}

// Finds the id in the content and uses its index in the scene's list, which has the same order.
// With duplicate ids the first one wins.
Waypoint* GameScene::FindWaypoint(std::string_view id) const {
    const auto& waypoints = _content.Street.Waypoints;
    for (std::size_t i = 0; i < waypoints.size(); ++i) {
        if (waypoints[i].Id == id) {
            return _objects.Waypoints[i].Get();
        }
    }
    return nullptr;
}

void StartNewGame(GameScene& game) {
    EconomyAssets& economy = game.Economy();
    economy.Currency().ResetAll();
    economy.BuyableBonuses().ResetPurchased();
    economy.BuyableManagers().ResetPurchased();
    economy.Reputation().RestoreToDefault();
    const engine::Clock& clock = game.Scene().GetClock();
    // Shop types count from 1, so the loop includes ShopCount itself.
    for (int type = 1; type <= StreetContent::ShopCount; ++type) {
        const auto shopType = static_cast<GeneratorType>(type);
        const std::int32_t owned = shopType == GeneratorType::Bakery ? 1 : 0;
        game.Shop(shopType).Init(owned, false, false, clock.NowTicks());
    }
}

}  // namespace rue
