#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "engine/Scene/Prefab.h"
#include "engine/Scene/Ref.h"
#include "engine/Scene/Scene.h"
#include "game/Content/EconomyAssets.h"
#include "game/DataAssets/BoolVariable.h"
#include "game/Scenes/GameContent.h"

namespace rue::engine::ads {
class SimulatedAdsProvider;
}

namespace rue {

class BonusDisplay;
class CameraMovement;
class CameraMovementPC;
class CarManager;
class DoubleAwayEarnings;
class Generator;
class GeneratorsManager;
class LightmapSwapper;
class Manager;
class MediationInitializer;
class PedestrianFirstSpawn;
class PedestrianSpawner;
class PlayStatistics;
class ProfitBoostOffer;
class ReputationUI;
class RewardedAdManager;
class SaveSystem;
class StandInCarrier;
class Vendor;
class Waypoint;
class WelcomeBack;

// The scene objects that code outside the assembly reaches (the simulation,
// tests, the front end), filled in by the assembly steps.
struct GameSceneObjects {
    engine::Ref<engine::GameObject> Street;  // root of the street's objects
    // Indexed by type - 1, like the registry.
    std::array<engine::Ref<Generator>, StreetContent::ShopCount> Shops;
    engine::Ref<GeneratorsManager> Registry;  // the shop registry
    // In the order of StreetContent::Waypoints.
    std::vector<engine::Ref<Waypoint>> Waypoints;
    // The items handed out at drop points, in the order of StreetContent::Items.
    std::vector<engine::Prefab> Items;
    // The session: the save system, the manager that loads and saves, the
    // statistics and its screens.
    engine::Ref<SaveSystem> Saves;
    engine::Ref<Manager> Session;
    engine::Ref<WelcomeBack> Welcome;
    // The welcome-back window's Double it.
    engine::Ref<DoubleAwayEarnings> DoubleEarnings;
    // The player's statistics, kept beside the saves.
    engine::Ref<PlayStatistics> Statistics;
    engine::Ref<ReputationUI> ReputationScreen;
    // The reward bubble's popup and, for developers, its stand-in carrier;
    // the ads, when the scene has ads settings.
    engine::Ref<BonusDisplay> BonusPopup;
    engine::Ref<StandInCarrier> BubbleCarrier;
    engine::Ref<engine::ads::SimulatedAdsProvider> AdsNetwork;
    engine::Ref<RewardedAdManager> RewardedAds;
    engine::Ref<MediationInitializer> Mediation;
    // The timed profit boost's offer, which also keeps it across launches.
    engine::Ref<ProfitBoostOffer> BoostOffer;
    // Street life: the pedestrians' templates (one per look), the spawners
    // in the order of StreetContent::Spawners, the first spawn that the
    // session manager calls once at start-up, a shop-keeper per shop in shop
    // order, the cars, and the two panning cameras on the main camera.
    std::vector<engine::Prefab> Pedestrians;
    std::vector<engine::Ref<PedestrianSpawner>> Spawners;
    engine::Ref<PedestrianFirstSpawn> FirstSpawn;
    std::vector<engine::Ref<Vendor>> Vendors;
    engine::Ref<CarManager> Cars;
    engine::Ref<CameraMovement> TouchCamera;
    engine::Ref<CameraMovementPC> PointerCamera;
};

// The game scene: the street with its twelve shops and all game logic, built
// from the content the way an editor's scene file would be. It owns the
// shared data assets and the scene, in that order, so the assets outlive
// every component that points at them.
//
// Assembly runs in steps, one per subsystem, each in its own file
// (Assemble*.cpp, declared in Assembly.h), inside one build scope: every
// component is created first and wakes up once all exist, in creation order,
// so references "set in the scene" are in place when Awake runs.
class GameScene {
public:
    // Makes the platform's services (preferences, mixer, application...)
    // reachable in a new scene, before anything is assembled into it.
    using Setup = std::function<void(engine::Scene&)>;

    // Builds the data assets from `content` and assembles the scene, whose
    // wall clock is `clock` and whose random numbers start from `seed`.
    // `content`, `clock` and `log` must outlive the game scene. `setup` runs
    // on the empty scene first.
    GameScene(const GameContent& content, const engine::Clock& clock, std::uint64_t seed,
              engine::Log* log = nullptr, const Setup& setup = {});
    GameScene(const GameScene&) = delete;
    GameScene& operator=(const GameScene&) = delete;

    engine::Scene& Scene() { return _scene; }
    const engine::Scene& Scene() const { return _scene; }
    const GameContent& Content() const { return _content; }
    EconomyAssets& Economy() { return _economy; }
    const EconomyAssets& Economy() const { return _economy; }
    // The shared switch that draws the waypoint network for debugging.
    BoolVariable& DisplayGizmos() { return _displayGizmos; }

    GameSceneObjects& Objects() { return _objects; }
    const GameSceneObjects& Objects() const { return _objects; }

    // Shortcuts into Objects().
    GeneratorsManager& Generators() const;
    // The shop of a type (Bakery to Jewelry).
    Generator& Shop(GeneratorType type) const;
    // The waypoint with that content id, or nullptr.
    Waypoint* FindWaypoint(std::string_view id) const;

    // The draws of the reward bubble's badge. A stream of its own, seeded
    // from the scene's seed: the street's life draws from the scene's stream
    // a number of times that depends on the frame time, and the luck of the
    // bubbles must not.
    engine::Random& BubbleDraws() { return _bubbleDraws; }
    // The draws of the shop-keepers' waiting poses, apart for the same
    // reason: how often they change pose depends on whether a view watches.
    engine::Random& VendorPoseDraws() { return _vendorPoseDraws; }

private:
    const GameContent& _content;
    EconomyAssets _economy;
    BoolVariable _displayGizmos;
    engine::Scene _scene;
    engine::Random _bubbleDraws;
    engine::Random _vendorPoseDraws;
    GameSceneObjects _objects;
};

// Sets up the state of a new game without reading any save: no money, no
// upgrade, manager or reputation bonus, one bakery unit and every other shop
// closed, none running, none automatic, last update now. For runs that must
// not touch the player's saves (simulations, tests, benchmarks).
void StartNewGame(GameScene& game);

}  // namespace rue
