// The interface walk every drawn frame and every tap go through: the whole
// game scene's canvases and their graphics in drawing order, with the
// street's life in it (its pedestrians carry world canvases of their own).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/ShippedContent.h"
#include "engine/Core/Clock.h"
#include "engine/Render/Camera.h"
#include "engine/Scene/HeadlessRunner.h"
#include "engine/UI/EventSystem.h"
#include "engine/UI/UITree.h"
#include "game/Content/ContentDirectory.h"
#include "game/Scenes/GameContent.h"
#include "game/Scenes/GameScene.h"

namespace rue {
namespace {

struct PlayedStreet {
    PlayedStreet() : clock(engine::SystemClock().NowTicks()), game(ShippedContent(), clock, 1) {
        StartNewGame(game);
        engine::HeadlessRunner runner(game.Scene(), clock);
        runner.RunFrames(600, 1.0f / 60.0f);  // ten seconds: the street fills up
    }
    engine::FakeClock clock;
    GameScene game;
};

// What a drawn frame collects before it draws.
void UI_CollectUI(benchmark::State& state) {
    PlayedStreet street;
    const engine::Scene& scene = street.game.Scene();
    std::size_t elements = 0;
    for (auto _ : state) {
        const auto views = engine::CollectUI(scene, engine::Camera::Main(scene));
        elements = 0;
        for (const auto& view : views) {
            elements += view.elements.size();
        }
        benchmark::DoNotOptimize(elements);
    }
    state.counters["elements"] = static_cast<double>(elements);
}
BENCHMARK(UI_CollectUI)->Unit(benchmark::kMicrosecond);

// The list of what lies under a finger, as every press and release looks it up.
void UI_RaycastAll(benchmark::State& state) {
    PlayedStreet street;
    engine::EventSystem& events = engine::EventSystem::For(street.game.Scene());
    std::vector<engine::RaycastResult> hits;
    for (auto _ : state) {
        events.RaycastAll({540.0f, 960.0f}, hits);
        benchmark::DoNotOptimize(hits.data());
    }
}
BENCHMARK(UI_RaycastAll)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace rue
