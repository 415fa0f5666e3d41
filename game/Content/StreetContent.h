#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/Lighting/LightmapSettings.h"
#include "engine/Math/MathUtil.h"
#include "game/DataAssets/Enums.h"
#include "game/Lighting/CustomLightData.h"

namespace rue {

// The designer values of the street, as read and validated from street.json.
// Plain data: scene assembly builds the street's objects from it. The street
// runs along the world x axis, y is up, and the shops face -z towards the
// road and the camera. Distances are world units (metres), times seconds,
// angles degrees about the vertical axis.

// A point of the walking network. References to other waypoints and items
// are indices into StreetContent's lists, checked by the loader.
struct WaypointContent {
    std::string Id;
    engine::Vector3 Position{0.0f};
    std::vector<int> Next;  // successors, into StreetContent::Waypoints; may repeat
    bool Active = true;     // starting value of the only flag that changes in play
    bool ShopEntry = false;
    bool ShopExit = false;
    // For a shop entry: the shop whose customer a pedestrian heading here
    // becomes; All when none.
    GeneratorType AssociatedShop = GeneratorType::All;
    bool PauseNeeded = false;
    float PauseMin = 0.0f;  // seconds, 0 <= min <= max
    float PauseMax = 0.0f;
    bool RequireRotation = false;
    float RotationY = 0.0f;        // heading held during the pause
    std::vector<int> ItemsToDrop;  // into StreetContent::Items; may repeat
};

// Something a pedestrian carries out of a shop: drawn as a box of this size
// and colour until it has a model of its own.
struct ItemContent {
    std::string Id;
    engine::Vector3 Size{0.2f};
    engine::Vector4 Color{1.0f};
};

// One lighting switch of a shop: the lightmap entry it swaps and its two looks.
struct LightSwitchContent {
    int LightmapIndex = 0;  // into StreetContent::Lightmaps
    CustomLightData Open;
    CustomLightData Close;
};

// One of the twelve shop plots.
struct ShopPlotContent {
    GeneratorType Type = GeneratorType::Bakery;
    engine::Vector3 Position{0.0f};          // middle of the facade at street level
    engine::Vector3 Size{8.0f, 5.0f, 6.0f};  // width (x), height (y), depth (z)
    std::vector<LightSwitchContent> Lighting;
    std::vector<int> Waypoints;  // the shop's own: entries, drop point, exit
    std::vector<int> Entries;    // every shop entry whose associated shop is this one
};

// Keeps adding pedestrians at the start of the network.
struct SpawnerContent {
    std::string Id;
    int FirstWaypoint = 0;  // where pedestrians appear and first head
    float MinDelay = 3.0f;  // seconds of game time between spawns, both bounds included
    float MaxDelay = 8.0f;
};

// The pedestrians placed once at start-up, one per listed waypoint with
// probability one half, facing along the list's direction.
struct FirstSpawnContent {
    std::vector<int> LeftToRight;  // facing +x
    std::vector<int> RightToLeft;  // facing -x
};

// Cars enter at the spawn point and drive towards -x until past MinPositionX.
struct CarLaneContent {
    engine::Vector3 SpawnPoint{0.0f};
    float Speed = 5.0f;  // units per second
    float MinDelay = 3.0f;
    float MaxDelay = 8.0f;
    float MinPositionX = -15.0f;
};

// The panning camera: where it starts and the soft limits of its x.
struct CameraContent {
    engine::Vector3 Position{0.0f};
    float Pitch = 0.0f;  // degrees looking down
    float MinimumX = 0.0f;
    float MaximumX = 0.0f;
    float Drag = 0.8f;  // glide damping per second
};

// A piece of walkable floor: a simple polygon (either winding, convex or
// not) of (x, z) corners at a height. Overlapping or touching areas at one
// height form one surface; the navigation mesh is built from them.
struct WalkableAreaContent {
    std::string Name;
    float Height = 0.0f;
    std::vector<engine::Vector2> Polygon;  // (x, z), at least three, not crossing itself
};

struct StreetContent {
    static constexpr int ShopCount = 12;

    std::array<ShopPlotContent, ShopCount> Shops;  // in type order along +x, Bakery first
    // Every waypoint of the file: the shops' own in shop order, then the street's.
    std::vector<WaypointContent> Waypoints;
    std::vector<ItemContent> Items;
    std::vector<engine::LightmapData> Lightmaps;  // the baked entries the street starts with
    std::vector<SpawnerContent> Spawners;
    FirstSpawnContent FirstSpawn;
    CarLaneContent Cars;
    CameraContent Camera;
    std::vector<WalkableAreaContent> WalkableAreas;

    // The index of the waypoint with that id, or -1.
    int FindWaypoint(const std::string& id) const;
};

}  // namespace rue
