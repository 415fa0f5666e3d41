#include <benchmark/benchmark.h>

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/CountingAllocator.h"
#include "bench/ShippedContent.h"
#include "engine/Core/Clock.h"
#include "engine/Scene/HeadlessRunner.h"
#include "game/Content/ContentDirectory.h"
#include "game/DataAssets/Currency.h"
#include "game/Generators/Generator.h"
#include "game/Generators/GeneratorsManager.h"
#include "game/Scenes/GameContent.h"
#include "game/Scenes/GameScene.h"

namespace rue {
namespace {

using engine::Clock;

// The real game scene with a new game, every shop owning `units` units.
struct Street {
    explicit Street(bool automatic, std::int32_t units = 10)
        : clock(engine::SystemClock().NowTicks()),
          game(ShippedContent(), clock, 1),
          runner(game.Scene(), clock) {
        StartNewGame(game);
        for (const auto& shop : game.Generators().Generators()) {
            shop->Init(units, automatic, automatic, clock.NowTicks());
        }
    }
    engine::FakeClock clock;
    GameScene game;
    engine::HeadlessRunner runner;
};

// One step of an automatic shop, called as every frame calls it (1/60 s on).
void BM_GeneratorStepAutomatic(benchmark::State& state) {
    Street street(true);
    Generator& shop = street.game.Shop(GeneratorType::Bakery);
    std::int64_t now = street.clock.NowTicks();
    const std::int64_t frame = Clock::TicksPerSecond / 60;
    const std::uint64_t before = bench::AllocationCount();
    for (auto _ : state) {
        now += frame;
        shop.Step(now);
    }
    state.counters["allocs/step"] = benchmark::Counter(
        static_cast<double>(bench::AllocationCount() - before), benchmark::Counter::kAvgIterations);
    benchmark::DoNotOptimize(street.game.Economy().Currency().Value());
}
BENCHMARK(BM_GeneratorStepAutomatic);

// One step of a running manual shop whose cycle is not over yet.
void BM_GeneratorStepManualWaiting(benchmark::State& state) {
    Street street(false);
    Generator& shop = street.game.Shop(GeneratorType::Jewelry);  // the longest cycle
    shop.Launch(street.clock.NowTicks());
    const std::int64_t now = street.clock.NowTicks() + Clock::TicksPerSecond;
    for (auto _ : state) {
        shop.Step(now);
    }
    benchmark::DoNotOptimize(shop.IsRunning());
}
BENCHMARK(BM_GeneratorStepManualWaiting);

// One step that pays the catch-up of an absence of `range(0)` seconds: every
// step finds exactly that much time since the last, so each pays
// absence / cycle cycles. Whole cycles are counted by one division, so the
// cost must not depend on the absence.
void BM_GeneratorCatchUp(benchmark::State& state) {
    Street street(true);
    Generator& shop = street.game.Shop(GeneratorType::Bakery);
    const std::int64_t start = street.clock.NowTicks();
    const std::int64_t absence = state.range(0) * Clock::TicksPerSecond;
    // Far from the 64-bit limit: the clock starts over before it.
    const std::int64_t limit = start + (std::int64_t{1} << 60);
    std::int64_t now = start;
    shop.Init(10, true, true, now);
    for (auto _ : state) {
        now += absence;
        if (now > limit) {
            now = start + absence;
            shop.Init(10, true, true, start);
        }
        shop.Step(now);
    }
    benchmark::DoNotOptimize(street.game.Economy().Currency().Value());
}
BENCHMARK(BM_GeneratorCatchUp)
    ->Arg(1)                 // one second
    ->Arg(3600)              // an hour
    ->Arg(400 * 24 * 3600);  // 400 days

// One frame of the whole headless game scene in steady state, every shop
// automatic and paying, with the heap allocations it makes.
void BM_GameSceneFrame(benchmark::State& state) {
    Street street(true);
    street.runner.RunFrames(600, 1.0f / 60.0f);  // warm up: ten seconds of play
    const std::uint64_t before = bench::AllocationCount();
    for (auto _ : state) {
        street.runner.RunFrames(1, 1.0f / 60.0f);
    }
    state.counters["allocs/frame"] = benchmark::Counter(
        static_cast<double>(bench::AllocationCount() - before), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_GameSceneFrame);

// The twelve shops' steps of one frame alone.
void BM_TwelveShopSteps(benchmark::State& state) {
    Street street(true);
    std::int64_t now = street.clock.NowTicks();
    const std::int64_t frame = Clock::TicksPerSecond / 60;
    const auto& shops = street.game.Generators().Generators();
    const std::uint64_t before = bench::AllocationCount();
    for (auto _ : state) {
        now += frame;
        for (const auto& shop : shops) {
            shop->Step(now);
        }
    }
    state.counters["allocs/frame"] = benchmark::Counter(
        static_cast<double>(bench::AllocationCount() - before), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_TwelveShopSteps);

}  // namespace
}  // namespace rue
