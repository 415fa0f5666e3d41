/*
 * Sets up the street that character tests share: a scene with a walkable mesh, named waypoints
 * that count their own events, and pedestrians placed on them. A test adds waypoints, links them,
 * spawns at one and steps frames; what happened is then read from the counts, filed by waypoint
 * name.
 */
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/Core/Clock.h"
#include "engine/Core/Log.h"
#include "engine/Navigation/NavMesh.h"
#include "engine/Scene/Scene.h"
#include "game/Characters/Pedestrian.h"
#include "game/Characters/StreetLooks.h"
#include "game/Environment/Waypoint.h"

namespace rue::testing {

// A straight sidewalk along x (z in [-2, 2]) with waypoints placed by name,
// and pedestrians made from the game's own template, without bubbles.
class StreetFixture {
public:
    StreetFixture() {
        scene.AddService<engine::NavMesh>().Build(
            {engine::WalkableArea::Rectangle({0, 0, 0}, 60, 4)});
        root = &scene.CreateGameObject("Street");
    }

    // Counts of the events each waypoint raised.
    struct Counts {
        int selected = 0;
        int paused = 0;
        int left = 0;
    };

    Waypoint& AddWaypoint(const std::string& name, const engine::Vector3& position) {
        engine::GameObject& object = scene.CreateGameObject(name, &root->GetTransform());
        object.GetTransform().SetPosition(position);
        Waypoint& waypoint = object.AddComponent<Waypoint>();
        // References into a std::map stay valid as entries are added, so the listeners can keep
        // this one. Two waypoints of the same name would share their counts.
        Counts& counts = events[name];
        waypoint.OnSelectedByPedestrian.AddListener([&counts] { ++counts.selected; });
        waypoint.OnPedestrianPauseStarted.AddListener([&counts] { ++counts.paused; });
        waypoint.OnLeavedByPedestrian.AddListener([&counts] { ++counts.left; });
        return waypoint;
    }

    static void Link(Waypoint& from, std::vector<Waypoint*> next) {
        std::vector<engine::Ref<Waypoint>> refs;
        for (Waypoint* w : next) {
            refs.emplace_back(w);
        }
        from.SetNextWaypoints(std::move(refs));
    }

    // The index is not checked, so it must be below the number of looks.
    engine::Prefab Template(std::size_t look = 0) {
        return PedestrianTemplate(PedestrianLooks()[look], settings);
    }

    // A pedestrian standing on `at`, facing `headingDegrees`, heading there.
    Pedestrian& Spawn(Waypoint& at, float headingDegrees = 0.0f) {
        engine::GameObject& object =
            scene.Instantiate(Template(), root ? &root->GetTransform() : nullptr,
                              at.GetTransform().Position(), engine::YawRotation(headingDegrees));
        Pedestrian& pedestrian = *object.GetComponent<Pedestrian>();
        // Raises the waypoint's selected event at once, so its count is already 1 before the first
        // frame.
        pedestrian.SetDestination(at);
        return pedestrian;
    }

    void Frames(int count, float dt = kFrame) {
        for (int i = 0; i < count; ++i) {
            scene.Step(dt);
        }
    }

    static constexpr float kFrame = 1.0f / 60.0f;

    // The clock and the log are declared before the scene because it is built with them; members
    // are destroyed in reverse order, so both outlive it.
    engine::FakeClock clock;
    engine::MemoryLog log;
    engine::Scene scene{clock, 2024, &log};
    engine::GameObject* root = nullptr;
    PedestrianTemplateSettings settings;
    std::map<std::string, Counts> events;
};

}  // namespace rue::testing
