/*
 * Fills the street with what moves on it: pedestrians, shop-keepers, cars and the cameras that pan
 * along it. The navigation mesh is built first from the content's outlines, then the pedestrian
 * templates, which the spawners and the first spawn share. Waypoints are taken by index from the
 * shared objects, so the shops step must have run before this one. Objects that other code needs
 * later, such as the spawners, vendors and cameras, are stored back into those shared objects. No
 * pedestrian is created here; the session's start-up steps trigger the first spawn.
 */
#include <string>
#include <vector>

#include "engine/Input/Pointer.h"
#include "engine/Input/Touch.h"
#include "engine/Navigation/NavMesh.h"
#include "engine/Navigation/NavMeshTicker.h"
#include "engine/Render/Camera.h"
#include "engine/Scene/GameObject.h"
#include "game/Camera/CameraInputSelector.h"
#include "game/Camera/CameraMovement.h"
#include "game/Camera/CameraMovementPC.h"
#include "game/Characters/Bulle.h"
#include "game/Characters/PedestrianFirstSpawn.h"
#include "game/Characters/PedestrianPool.h"
#include "game/Characters/PedestrianSpawner.h"
#include "game/Characters/StreetLooks.h"
#include "game/Characters/Vendor.h"
#include "game/DataAssets/BulleManager.h"
#include "game/Environment/CarManager.h"
#include "game/Environment/Waypoint.h"
#include "game/Scenes/Assembly.h"
#include "game/Scenes/GameScene.h"
#include "game/Scenes/StreetLife.h"

namespace rue {
namespace {

using engine::GameObject;
using engine::Ref;

// Lifts each flat outline into the scene: a corner's y becomes the depth z, and the area's single
// height becomes y. A corner (3, 2) at height 0.1 turns into (3, 0.1, 2). Corners keep their
// order, and each area is level.
std::vector<engine::WalkableArea> WalkableAreas(const StreetContent& street) {
    std::vector<engine::WalkableArea> areas;
    for (const WalkableAreaContent& content : street.WalkableAreas) {
        engine::WalkableArea area;
        for (const engine::Vector2& corner : content.Polygon) {
            area.outline.push_back({corner.x, content.Height, corner.y});
        }
        areas.push_back(std::move(area));
    }
    return areas;
}

// Keeps the order and any repeats of the indices; an empty list gives an empty result. The indices
// are not range-checked here, so they must fit the waypoint list.
std::vector<Ref<Waypoint>> WaypointsAt(const GameSceneObjects& objects,
                                       const std::vector<int>& indices) {
    std::vector<Ref<Waypoint>> out;
    for (const int index : indices) {
        out.push_back(objects.Waypoints[static_cast<std::size_t>(index)]);
    }
    return out;
}

// A shop-keeper beside each shop's door, facing the street; it greets a
// pedestrian heading in and stops talking when one comes out.
void BuildVendors(GameScene& game, GameObject& root) {
    engine::Scene& scene = game.Scene();
    const StreetContent& street = game.Content().Street;
    GameObject& vendors = scene.CreateGameObject("Vendors", &root.GetTransform());
    const engine::Color skins[] = {{0.95f, 0.8f, 0.68f, 1},
                                   {0.7f, 0.5f, 0.36f, 1},
                                   {0.88f, 0.7f, 0.56f, 1},
                                   {0.5f, 0.34f, 0.25f, 1}};
    for (std::size_t s = 0; s < street.Shops.size(); ++s) {
        const ShopPlotContent& plot = street.Shops[s];
        // The offset across scales with the shop's width while the depth is fixed: a plot 10 wide
        // puts the vendor 3.2 along x and 0.45 towards negative z from the plot's position.
        const engine::Vector3 at =
            plot.Position + engine::Vector3{plot.Size.x * 0.32f, 0.0f, -0.45f};
        // Red steps through 0.25, 0.30, 0.35 and 0.40, then starts over, in step with the skins;
        // the fifth shop's vendor therefore looks like the first's.
        const engine::Color apron{0.25f + 0.05f * static_cast<float>(s % 4), 0.3f, 0.42f, 1};
        GameObject& object =
            scene.Instantiate(VendorTemplate(apron, skins[s % 4]), &vendors.GetTransform(), at,
                              engine::YawRotation(180.0f));
        Ref<Vendor> vendor(object.GetComponent<Vendor>());
        vendor->SetPoseDraws(&game.VendorPoseDraws());
        for (const int index : plot.Waypoints) {
            Waypoint& waypoint = *game.Objects().Waypoints[static_cast<std::size_t>(index)];
            // The entry and exit flags are read once, during assembly, so the waypoints must
            // already be configured. The two checks are independent: a waypoint that is both gets
            // both listeners. Each listener holds a checked reference, so the waypoint may outlive
            // the vendor.
            if (waypoint.IsShopEntry()) {
                waypoint.OnSelectedByPedestrian.AddListener([vendor] {
                    if (vendor) {
                        vendor->SetTalking(true);
                    }
                });
            }
            if (waypoint.IsShopExit()) {
                waypoint.OnLeavedByPedestrian.AddListener([vendor] {
                    if (vendor) {
                        vendor->SetTalking(false);
                    }
                });
            }
        }
        game.Objects().Vendors.emplace_back(vendor);
    }
}

void BuildCars(GameScene& game, GameObject& root) {
    engine::Scene& scene = game.Scene();
    const CarLaneContent& lane = game.Content().Street.Cars;
    GameObject& object = scene.CreateGameObject("Cars", &root.GetTransform());
    // The lane's start is an object of its own because the manager takes a transform, not a
    // position.
    GameObject& spawn = scene.CreateGameObject("Car Spawn Point", &root.GetTransform());
    spawn.GetTransform().SetPosition(lane.SpawnPoint);
    auto& cars = object.AddComponent<CarManager>();
    cars.SetCars(CarTemplates());
    cars.SetSpawnPoint(&spawn.GetTransform());
    cars.SetCarSpeed(lane.Speed);
    cars.SetDelays(lane.MinDelay, lane.MaxDelay);
    cars.SetMinPositionX(lane.MinPositionX);
    cars.SetReuseCars(true);
    game.Objects().Cars = &cars;
}

// Both panning cameras on the main camera, one of them on at a time. The
// street's look makes the main camera; without one (a scene built for
// tests), the street's camera is made here from the content.
void BuildCamera(GameScene& game, GameObject& root) {
    engine::Scene& scene = game.Scene();
    const CameraContent& content = game.Content().Street.Camera;
    engine::Camera* main = engine::Camera::Main(scene);
    if (main == nullptr) {
        GameObject& object = scene.CreateGameObject("Main Camera", &root.GetTransform());
        object.GetTransform().SetPosition(content.Position);
        object.GetTransform().SetRotation(engine::EulerRotation(content.Pitch, 0.0f, 0.0f));
        main = &object.AddComponent<engine::Camera>();
    }
    // From here on, the found camera and the one made above are treated alike, so the movement
    // components sit on whichever object carries the main camera.
    GameObject& object = main->GetGameObject();
    engine::Pointer& pointer = scene.Service<engine::Pointer>();
    scene.Service<engine::Touch>();
    auto& touch = object.AddComponent<CameraMovement>();
    touch.SetLimits(content.MinimumX, content.MaximumX);
    touch.SetDrag(content.Drag);
    auto& mouse = object.AddComponent<CameraMovementPC>();
    // Both movements get the same limits and drag, so the reachable stretch of street does not
    // depend on the input in use.
    mouse.SetLimits(content.MinimumX, content.MaximumX);
    mouse.SetDrag(content.Drag);
    mouse.SetActions(pointer.Press(), pointer.Position());
    auto& selector = object.AddComponent<CameraInputSelector>();
    selector.SetCameras(&touch, &mouse);
    game.Objects().TouchCamera = &touch;
    game.Objects().PointerCamera = &mouse;
}

}  // namespace

engine::NavMeshSettings StreetNavMeshSettings() {
    engine::NavMeshSettings settings;
    // Coarser than the default: the street is 140 m long, and a 25 cm grid
    // builds it in a few milliseconds while a doorway still reads as open.
    settings.cellSize = 0.25f;
    settings.cellHeight = 0.1f;
    // Radius and height come from the pedestrians' own agent parameters, so the mesh leaves room
    // for the bodies that walk on it. Changing those parameters changes the mesh too.
    settings.agentRadius = PedestrianAgentParams().radius;
    settings.agentHeight = PedestrianAgentParams().height;
    // The street's crowd keeps its detail only while a view looks at it;
    // headless, passers-by walk their paths at a fraction of the cost.
    settings.detailUnwatched = false;
    return settings;
}

void AssembleStreetLife(GameScene& game) {
    engine::Scene& scene = game.Scene();
    const StreetContent& street = game.Content().Street;
    GameSceneObjects& objects = game.Objects();
    // Without a street object the root goes to the top level of the scene instead of under a
    // parent.
    GameObject& root = scene.CreateGameObject(
        "Street Life", objects.Street.Get() ? &objects.Street->GetTransform() : nullptr);

    scene.Service<engine::NavMesh>().Build(WalkableAreas(street), StreetNavMeshSettings());

    PedestrianTemplateSettings settings;
    settings.bulleManager = &game.Economy().BulleManager();
    BulleManager* bulles = settings.bulleManager;
    // Captures the manager's pointer by value rather than the local settings, since the templates
    // keep being used after this function returns. The economy's bubble manager must outlive them.
    settings.bubble = [bulles](GameObject& pedestrian) { return &BuildBulle(pedestrian, *bulles); };
    // The list has to be complete before the loop below, which hands it whole to each spawner.
    for (const PedestrianLook& look : PedestrianLooks()) {
        objects.Pedestrians.push_back(PedestrianTemplate(look, settings));
    }

    for (const SpawnerContent& content : street.Spawners) {
        GameObject& object =
            scene.CreateGameObject("Pedestrian Spawner " + content.Id, &root.GetTransform());
        auto& spawner = object.AddComponent<PedestrianSpawner>();
        spawner.SetPedestrians(objects.Pedestrians);
        // Each spawner has its own pool on its own object, so pedestrians are not shared between
        // spawners through a pool.
        spawner.SetPool(&object.AddComponent<PedestrianPool>());
        spawner.SetFirstWaypoint(
            objects.Waypoints[static_cast<std::size_t>(content.FirstWaypoint)].Get());
        spawner.SetDelays(content.MinDelay, content.MaxDelay);
        objects.Spawners.emplace_back(&spawner);
    }
    GameObject& first = scene.CreateGameObject("Pedestrian First Spawn", &root.GetTransform());
    auto& firstSpawn = first.AddComponent<PedestrianFirstSpawn>();
    firstSpawn.SetPedestrians(objects.Pedestrians);
    // The two walking directions stay separate lists, left to right first; swapping the arguments
    // would exchange the directions.
    firstSpawn.SetWaypoints(WaypointsAt(objects, street.FirstSpawn.LeftToRight),
                            WaypointsAt(objects, street.FirstSpawn.RightToLeft));
    objects.FirstSpawn = &firstSpawn;

    BuildVendors(game, root);
    BuildCars(game, root);
    BuildCamera(game, root);
    // Before every pedestrian (they are all made later): it steps the crowd
    // and wakes resting walkers ahead of their own frames.
    scene.CreateGameObject("Crowd Ticker", &root.GetTransform())
        .AddComponent<engine::NavMeshTicker>();
}

}  // namespace rue
