#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "engine/Core/Random.h"
#include "engine/Navigation/NavMesh.h"

namespace rue::engine {
namespace {

// A street of the game's size: two 60 m sidewalks, three crossings and a row
// of shop doorways on each side.
std::vector<WalkableArea> BenchStreet() {
    std::vector<WalkableArea> areas = {
        WalkableArea::Rectangle({0, 0, 0}, 60, 3),
        WalkableArea::Rectangle({0, 0, 10}, 60, 3),
    };
    for (float x : {-20.0f, 0.0f, 20.0f}) {
        areas.push_back(WalkableArea::Rectangle({x, 0, 5}, 3, 8));
    }
    for (int i = 0; i < 6; ++i) {
        const float x = -25.0f + 10.0f * static_cast<float>(i);
        areas.push_back(WalkableArea::Rectangle({x, 0, -2.5f}, 1.6f, 2.5f));
        areas.push_back(WalkableArea::Rectangle({x, 0, 12.5f}, 1.6f, 2.5f));
    }
    return areas;
}

void BM_NavMeshBuild(benchmark::State& state) {
    const auto areas = BenchStreet();
    NavMeshSettings settings;
    settings.cellSize = static_cast<float>(state.range(0)) / 100.0f;
    for (auto _ : state) {
        NavMesh mesh;
        mesh.Build(areas, settings);
        benchmark::DoNotOptimize(mesh.PolygonCount());
    }
}
BENCHMARK(BM_NavMeshBuild)->Arg(10)->Arg(15)->Arg(20)->Unit(benchmark::kMillisecond);

// One frame of a crowd of N agents walking between random points, with frame
// time in milliseconds, with or without avoidance of one another.
void BM_CrowdStep(benchmark::State& state) {
    NavMesh mesh;
    mesh.Build(BenchStreet());
    Random random(3);
    auto randomPoint = [&] {
        return Vector3{random.Range(-28.0f, 28.0f), 0.0f, random.Value() < 0.5f ? 0.0f : 10.0f};
    };
    const float dt = static_cast<float>(state.range(1)) / 1000.0f;
    NavAgentParams params;
    params.avoidOthers = state.range(2) != 0;
    std::vector<NavMesh::AgentId> ids;
    for (int i = 0; i < state.range(0); ++i) {
        ids.push_back(mesh.AddAgent(randomPoint(), params));
        mesh.SetDestination(ids.back(), randomPoint());
    }
    for (int i = 0; i < 120; ++i) {
        mesh.Step(1.0f / 60.0f);
    }
    for (auto _ : state) {
        mesh.Step(dt);
        for (const auto id : ids) {
            if (!mesh.PathPending(id) && mesh.RemainingDistance(id) <= 0.5f) {
                mesh.SetDestination(id, randomPoint());
            }
        }
    }
}
BENCHMARK(BM_CrowdStep)
    ->ArgNames({"agents", "ms", "avoid"})
    ->Args({20, 16, 1})
    ->Args({100, 16, 1})
    ->Args({400, 16, 1})
    ->Args({100, 16, 0})
    ->Args({100, 1000, 1})
    ->Unit(benchmark::kMicrosecond);

// Coarse walkers nobody watches, `range(0)` one-second steps between two
// looks at where they stand (as a headless street asks only the walkers it
// wakes). The walkers pace a 56 m sidewalk end to end, starting at
// different places, so their routes are planned once and the steps are
// what is measured.
void BM_CoarseWalk(benchmark::State& state) {
    NavMeshSettings settings;
    settings.detailUnwatched = false;
    NavMesh mesh;
    mesh.Build(BenchStreet(), settings);
    const Vector3 ends[2] = {{-28.0f, 0.0f, 0.0f}, {28.0f, 0.0f, 0.0f}};
    std::vector<NavMesh::AgentId> ids;
    std::vector<int> heading;
    for (int i = 0; i < 32; ++i) {
        ids.push_back(mesh.AddAgent({-27.0f + 1.7f * static_cast<float>(i), 0.0f, 0.0f}, {}));
        heading.push_back(i % 2);
        mesh.SetDestination(ids.back(), ends[heading.back()]);
    }
    const auto owed = static_cast<int>(state.range(0));
    std::int64_t steps = 0;
    for (auto _ : state) {
        for (int i = 0; i < owed; ++i) {
            mesh.Step(1.0f);
        }
        for (const auto id : ids) {
            benchmark::DoNotOptimize(mesh.Position(id));
        }
        for (std::size_t i = 0; i < ids.size(); ++i) {
            if (mesh.RemainingDistance(ids[i]) <= 0.5f) {
                heading[i] = 1 - heading[i];
                mesh.SetDestination(ids[i], ends[heading[i]]);
            }
        }
        steps += owed * static_cast<std::int64_t>(ids.size());
    }
    state.counters["walker steps"] = benchmark::Counter(
        static_cast<double>(steps), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_CoarseWalk)->ArgNames({"owed"})->Arg(8)->Arg(30)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace rue::engine
