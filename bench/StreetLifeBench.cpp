#include <benchmark/benchmark.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "bench/ShippedContent.h"
#include "engine/Core/Clock.h"
#include "engine/Navigation/NavMesh.h"
#include "engine/Render/Renderer.h"
#include "engine/Render/ViewWatch.h"
#include "engine/Scene/HeadlessRunner.h"
#include "engine/Scene/Ref.h"
#include "game/Characters/Pedestrian.h"
#include "game/Characters/PedestrianFirstSpawn.h"
#include "game/Content/ContentDirectory.h"
#include "game/Environment/Waypoint.h"
#include "game/Generators/Generator.h"
#include "game/Generators/GeneratorsManager.h"
#include "game/Scenes/GameContent.h"
#include "game/Scenes/GameScene.h"
#include "game/Scenes/StreetLife.h"

namespace rue {
namespace {

// The whole game scene, headless, with a crowd of `count` pedestrians kept
// up: besides the spawners' own, pedestrians are put on random waypoints of
// the network whenever some have left the street.
class CrowdedStreet {
public:
    explicit CrowdedStreet(int count)
        : clock(engine::Clock::UnixEpochTicks + 55 * 365LL * 86400 * engine::Clock::TicksPerSecond),
          game(ShippedContent(), clock, 42),
          runner(game.Scene(), clock),
          _count(count) {
        StartNewGame(game);
        for (const auto& shop : game.Generators().Generators()) {
            shop->Init(10, true, true, clock.NowTicks());  // every shop open
        }
        TopUp();
        runner.RunFrames(120, 1.0f / 60.0f);
        TopUp();
    }

    int Pedestrians() const {
        int n = 0;
        for (const auto& object : game.Scene().Objects()) {
            // Those walking: the spawners' pools keep others parked.
            const Pedestrian* pedestrian = object->GetComponent<Pedestrian>();
            if (!object->IsDestroyed() && object->ActiveInHierarchy() && pedestrian != nullptr &&
                !pedestrian->IsParked()) {
                ++n;
            }
        }
        return n;
    }

    // Adds pedestrians until `count` walk the street.
    void TopUp() {
        int missing = _count - Pedestrians();
        auto& random = game.Scene().GetRandom();
        const auto& waypoints = game.Objects().Waypoints;
        const auto& looks = game.Objects().Pedestrians;
        for (; missing > 0; --missing) {
            Waypoint& at = *waypoints[static_cast<std::size_t>(
                random.Range(0, static_cast<int>(waypoints.size())))];
            engine::GameObject& object = game.Scene().Instantiate(
                looks[static_cast<std::size_t>(random.Range(0, static_cast<int>(looks.size())))],
                nullptr, at.GetTransform().Position(), engine::IdentityRotation());
            object.GetComponent<Pedestrian>()->SetDestination(at);
        }
    }

    engine::FakeClock clock;
    GameScene game;
    engine::HeadlessRunner runner;

private:
    int _count;
};

// One frame of the whole scene (all components, no drawing), frame time in
// milliseconds.
void BM_StreetLifeFrame(benchmark::State& state) {
    CrowdedStreet street(static_cast<int>(state.range(0)));
    const float dt = static_cast<float>(state.range(1)) / 1000.0f;
    int frame = 0;
    for (auto _ : state) {
        street.runner.RunFrames(1, dt);
        if (++frame % 30 == 0) {
            state.PauseTiming();
            street.TopUp();
            state.ResumeTiming();
        }
    }
    state.counters["pedestrians"] = street.Pedestrians();
    // Percent of a 60 fps frame: seconds per frame * 6000.
    state.counters["pct_of_60fps"] = benchmark::Counter(
        1.0 / 6000.0, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_StreetLifeFrame)
    ->ArgNames({"pedestrians", "ms"})
    ->Args({20, 16})
    ->Args({100, 16})
    ->Args({400, 16})
    ->Args({20, 1000})
    ->Unit(benchmark::kMicrosecond);

// The same frame under a view, as the window plays it: after each frame
// every shape is stamped drawn, as the front end stamps what it draws, so
// the crowd steers finely, every walker's object follows it and every
// character is posed (the drawing itself is not counted).
void BM_StreetLifeFrameWatched(benchmark::State& state) {
    CrowdedStreet street(static_cast<int>(state.range(0)));
    const float dt = static_cast<float>(state.range(1)) / 1000.0f;
    engine::Scene& scene = street.game.Scene();
    engine::ViewWatch& view = scene.Service<engine::ViewWatch>();
    // Held by reference: the street removes objects between two gatherings
    // (a walker that came from no pool, at the end of its walk).
    std::vector<engine::Ref<const engine::Renderer>> shapes;
    auto gather = [&] {
        shapes.clear();
        for (const auto& object : scene.Objects()) {
            for (const auto& component : object->Components()) {
                if (const auto* shape = dynamic_cast<const engine::Renderer*>(component.get())) {
                    shapes.emplace_back(shape);
                }
            }
        }
    };
    gather();
    int frame = 0;
    for (auto _ : state) {
        street.runner.RunFrames(1, dt);
        const std::int64_t drawn = scene.GetTime().frameCount;
        view.MarkDrawn(drawn);
        for (const auto& ref : shapes) {
            if (const engine::Renderer* shape = ref.Get()) {
                shape->MarkDrawn(drawn);
            }
        }
        if (++frame % 30 == 0) {
            state.PauseTiming();
            street.TopUp();
            gather();
            state.ResumeTiming();
        }
    }
    state.counters["pedestrians"] = street.Pedestrians();
    state.counters["pct_of_60fps"] = benchmark::Counter(
        1.0 / 6000.0, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_StreetLifeFrameWatched)
    ->ArgNames({"pedestrians", "ms"})
    ->Args({100, 16})
    ->Unit(benchmark::kMicrosecond);

// The street's navigation mesh built from the shipped walkable areas, as
// start-up builds it.
void BM_StreetNavMeshBuild(benchmark::State& state) {
    const StreetContent& street = ShippedContent().Street;
    std::vector<engine::WalkableArea> areas;
    for (const WalkableAreaContent& content : street.WalkableAreas) {
        engine::WalkableArea area;
        for (const engine::Vector2& corner : content.Polygon) {
            area.outline.push_back({corner.x, content.Height, corner.y});
        }
        areas.push_back(std::move(area));
    }
    for (auto _ : state) {
        engine::NavMesh mesh;
        mesh.Build(areas, StreetNavMeshSettings());
        benchmark::DoNotOptimize(mesh.PolygonCount());
    }
}
BENCHMARK(BM_StreetNavMeshBuild)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace rue
