/*
 * Measures the cost of one scene step while a crowd walks a closed loop of twelve waypoints. Loop
 * builds the mesh, the waypoints and the pedestrians, then runs the scene for a while, so that the
 * timed part holds nothing but Scene::Step with a fixed time step.
 */
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/Core/Clock.h"
#include "engine/Core/Log.h"
#include "engine/Navigation/NavMesh.h"
#include "engine/Scene/Scene.h"
#include "game/Characters/Pedestrian.h"
#include "game/Characters/StreetLooks.h"
#include "game/Environment/Waypoint.h"

namespace rue {
namespace {

// N pedestrians walking a loop of waypoints with pauses on a 60 m sidewalk:
// navigation, pedestrian logic, animators and poses, without the shops.
class Loop {
public:
    explicit Loop(int pedestrians) {
        scene.AddService<engine::NavMesh>().Build(
            {engine::WalkableArea::Rectangle({0, 0, 0}, 60, 4)});
        std::vector<Waypoint*> points;
        for (int i = 0; i < 12; ++i) {
            // Named by append: GCC 12 at -O3 takes "W" + a temporary string
            // for an overlapping copy (-Wrestrict).
            std::string name = "W";
            name += std::to_string(i);
            engine::GameObject& o = scene.CreateGameObject(name);
            // Six points per side, 10.8 m apart: W0 to W5 run from x = -27 to 27 at z = -1, and
            // the mirrored x brings W6 to W11 back at z = 1.
            const float x = -27.0f + 54.0f * static_cast<float>(i % 6) / 5.0f;
            o.GetTransform().SetPosition({i < 6 ? x : -x, 0, i < 6 ? -1.0f : 1.0f});
            Waypoint& w = o.AddComponent<Waypoint>();
            if (i % 3 == 1) {
                w.SetPause(true, 1.0f, 4.0f);
                w.SetRotation(true, 180.0f);
            }
            points.push_back(&w);
        }
        // A second pass, since a waypoint can only link to one that exists; the modulo leads W11
        // back to W0.
        for (std::size_t i = 0; i < points.size(); ++i) {
            points[i]->SetNextWaypoints({points[(i + 1) % points.size()]});
        }
        PedestrianTemplateSettings settings;
        for (int i = 0; i < pedestrians; ++i) {
            // Past twelve pedestrians the starting points repeat: with 20, W0 to W7 get two each.
            Waypoint& at = *points[static_cast<std::size_t>(i) % points.size()];
            engine::GameObject& p =
                scene.Instantiate(PedestrianTemplate(PedestrianLooks()[i % 6], settings), nullptr,
                                  at.GetTransform().Position(), engine::IdentityRotation());
            p.GetComponent<Pedestrian>()->SetDestination(at);
        }
        // Five simulated seconds outside the timing, so setup and the first steps are not
        // measured.
        for (int i = 0; i < 300; ++i) {
            scene.Step(1.0f / 60.0f);
        }
    }

    // The scene is built with the clock and the log, so both are declared before it and destroyed
    // after it.
    engine::FakeClock clock;
    engine::MemoryLog log;
    engine::Scene scene{clock, 9, &log};
};

void BM_PedestrianFrame(benchmark::State& state) {
    Loop loop(static_cast<int>(state.range(0)));
    const float dt = static_cast<float>(state.range(1)) / 1000.0f;
    for (auto _ : state) {
        loop.scene.Step(dt);
    }
    // Percent of a 60 fps frame: seconds per frame * 6000.
    state.counters["pct_of_60fps"] = benchmark::Counter(
        1.0 / 6000.0, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_PedestrianFrame)
    ->ArgNames({"pedestrians", "ms"})
    ->Args({20, 16})
    ->Args({100, 16})
    ->Args({400, 16})
    ->Args({100, 1000})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace rue
