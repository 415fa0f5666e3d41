/*
 * Builds the shops and the waypoint network from the street content and records them in the game's
 * shared objects, where the later assembly steps look them up by index. Items and shops come
 * first, because waypoints refer to both. Waypoints are then made in two passes: the first creates
 * each one, the second links them, since a waypoint may lead to one listed after it. Shop entries
 * and the registry are filled last, from objects that already exist. The position of a shop, item
 * or waypoint in the content is also its index in the shared lists, so the order of creation must
 * follow the content.
 */
#include <string>
#include <vector>

#include "engine/Lighting/LightmapSettings.h"
#include "engine/Render/Color.h"
#include "engine/Render/Renderer.h"
#include "engine/Render/ShapeRenderer.h"
#include "engine/Scene/GameObject.h"
#include "game/Environment/Waypoint.h"
#include "game/Generators/Generator.h"
#include "game/Generators/GeneratorNames.h"
#include "game/Generators/GeneratorsManager.h"
#include "game/Lighting/LightmapSwapper.h"
#include "game/Scenes/Assembly.h"
#include "game/Scenes/GameScene.h"

namespace rue {
namespace {

using engine::GameObject;
using engine::Ref;

engine::Prefab ItemPrefab(const ItemContent& item) {
    // The lambda holds its own copy of the item, so the prefab can still be instantiated once the
    // reference passed in here is gone.
    return engine::Prefab{item.Id, [item](GameObject& object) {
                              object.GetTransform().SetLocalScale(item.Size);
                              object.AddComponent<engine::ShapeRenderer>(
                                  engine::Shape::Box, engine::Color{item.Color.x, item.Color.y,
                                                                    item.Color.z, item.Color.w});
                          }};
}

// A shop's lighting switches. Each sits on a renderer that names the baked
// lightmap entry it swaps; the street's look draws the shop front's windows
// with the same entry, so they light up or shutter with it. The renderer
// itself draws nothing.
std::vector<Ref<LightmapSwapper>> BuildLighting(engine::Scene& scene, GameObject& shop,
                                                const ShopPlotContent& plot) {
    std::vector<Ref<LightmapSwapper>> switches;
    for (std::size_t i = 0; i < plot.Lighting.size(); ++i) {
        const LightSwitchContent& lighting = plot.Lighting[i];
        // The first switch has a plain name and later ones carry their index: three switches
        // become "Lighting", "Lighting 1" and "Lighting 2".
        GameObject& object = scene.CreateGameObject(
            i == 0 ? "Lighting" : "Lighting " + std::to_string(i), &shop.GetTransform());
        auto& renderer = object.AddComponent<engine::Renderer>();
        renderer.SetLightmapIndex(lighting.LightmapIndex);
        switches.emplace_back(
            &object.AddComponent<LightmapSwapper>(&renderer, lighting.Open, lighting.Close));
    }
    return switches;
}

// The shop of each waypoint listed in a shop's own waypoints, or -1.
std::vector<int> OwningShops(const StreetContent& street) {
    // Sized by the waypoints rather than the shops, so it can be read with a waypoint's index. A
    // waypoint listed by two shops ends up with the later one, as the second write replaces the
    // first.
    std::vector<int> owners(street.Waypoints.size(), -1);
    for (std::size_t s = 0; s < street.Shops.size(); ++s) {
        for (const int index : street.Shops[s].Waypoints) {
            owners[static_cast<std::size_t>(index)] = static_cast<int>(s);
        }
    }
    return owners;
}

void Configure(Waypoint& waypoint, const WaypointContent& content, GameScene& game) {
    const GameSceneObjects& objects = game.Objects();
    std::vector<Ref<Waypoint>> next;
    next.reserve(content.Next.size());
    for (const int index : content.Next) {
        // Reads the shared list by index, so all waypoints must exist before the first one is
        // configured.
        next.push_back(objects.Waypoints[static_cast<std::size_t>(index)]);
    }
    waypoint.SetNextWaypoints(std::move(next));
    waypoint.SetIsActive(content.Active);
    Ref<Generator> shop;
    // The value All stands for no shop here and leaves the reference empty. Otherwise the type's
    // number is one more than its slot, so type 3 reads slot 2. That holds only while the content
    // lists its shops in the order of their types, because the slots are filled in content order.
    if (content.AssociatedShop != GeneratorType::All) {
        shop =
            objects.Shops[static_cast<std::size_t>(static_cast<int>(content.AssociatedShop) - 1)];
    }
    waypoint.SetShopEntry(content.ShopEntry, shop);
    waypoint.SetShopExit(content.ShopExit);
    waypoint.SetPause(content.PauseNeeded, content.PauseMin, content.PauseMax);
    waypoint.SetRotation(content.RequireRotation, content.RotationY);
    std::vector<engine::Prefab> items;
    for (const int index : content.ItemsToDrop) {
        items.push_back(objects.Items[static_cast<std::size_t>(index)]);
    }
    waypoint.SetItemsToDrop(std::move(items));
    waypoint.SetDisplayGizmos(&game.DisplayGizmos());
}

}  // namespace

void AssembleShops(GameScene& game) {
    engine::Scene& scene = game.Scene();
    const StreetContent& street = game.Content().Street;
    GameSceneObjects& objects = game.Objects();

    scene.Service<engine::LightmapSettings>().SetLightmaps(street.Lightmaps);

    GameObject& root = scene.CreateGameObject("Street");
    objects.Street = &root;
    for (const ItemContent& item : street.Items) {
        objects.Items.push_back(ItemPrefab(item));
    }

    GameObject& shops = scene.CreateGameObject("Shops", &root.GetTransform());
    // Kept beside the generators so that the waypoint loop can parent to a shop's object with the
    // index OwningShops gives.
    std::array<GameObject*, StreetContent::ShopCount> shopObjects{};
    for (std::size_t s = 0; s < street.Shops.size(); ++s) {
        const ShopPlotContent& plot = street.Shops[s];
        GameObject& shop =
            scene.CreateGameObject(GeneratorNames::GetNameFor(plot.Type), &shops.GetTransform());
        shop.GetTransform().SetPosition(plot.Position);
        shopObjects[s] = &shop;
        auto& generator = shop.AddComponent<Generator>(plot.Type, game.Economy().GeneratorsData());
        generator.SetLightmaps(BuildLighting(scene, shop, plot));
        objects.Shops[s] = &generator;
    }

    // A shop's own waypoints sit under its object, the others under the network's.
    GameObject& network = scene.CreateGameObject("Waypoints", &root.GetTransform());
    const std::vector<int> owners = OwningShops(street);
    for (std::size_t i = 0; i < street.Waypoints.size(); ++i) {
        const WaypointContent& content = street.Waypoints[i];
        GameObject& parent =
            owners[i] >= 0 ? *shopObjects[static_cast<std::size_t>(owners[i])] : network;
        GameObject& object = scene.CreateGameObject(content.Id, &parent.GetTransform());
        object.GetTransform().SetPosition(content.Position);
        objects.Waypoints.emplace_back(&object.AddComponent<Waypoint>());
    }
    // Runs as a separate pass: if waypoint 0 leads to waypoint 5, configuring it in the loop above
    // would read past the end of the list built so far.
    for (std::size_t i = 0; i < street.Waypoints.size(); ++i) {
        Configure(*objects.Waypoints[i], street.Waypoints[i], game);
    }
    // Entries wait until now because the shops are created before any waypoint. A shop without
    // entries is given an empty list.
    for (std::size_t s = 0; s < street.Shops.size(); ++s) {
        std::vector<Ref<Waypoint>> entries;
        for (const int index : street.Shops[s].Entries) {
            entries.push_back(objects.Waypoints[static_cast<std::size_t>(index)]);
        }
        objects.Shops[s]->SetEntries(std::move(entries));
    }

    GameObject& registryObject = scene.CreateGameObject("GeneratorsManager", &root.GetTransform());
    auto& registry = registryObject.AddComponent<GeneratorsManager>();
    for (const auto& shop : objects.Shops) {
        // Registers by the shop's own type, not by its slot. Each slot is dereferenced, so all of
        // them must have been filled above.
        registry.SetGenerator(shop->Type(), *shop);
    }
    objects.Registry = &registry;
}

}  // namespace rue
