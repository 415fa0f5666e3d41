// The figures of bench/run that no other suite measures: the floor of the
// number type (the two libm calls its normalisation and powers rest on),
// the game's start-up to its first frame, a save without fsync beside the
// crash-safe one, and a steady frame of the scene after a played hour.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "bench/CountingAllocator.h"
#include "engine/Core/Clock.h"
#include "engine/Core/Log.h"
#include "engine/Files/FileSystem.h"
#include "engine/Files/Files.h"
#include "engine/Files/TemporaryFolder.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/HeadlessRunner.h"
#include "game/Characters/Pedestrian.h"
#include "game/Characters/PedestrianFirstSpawn.h"
#include "game/Content/ContentDirectory.h"
#include "game/SaveSystem/SaveFile.h"
#include "game/SaveSystem/SaveSlots.h"
#include "game/Scenes/GameContent.h"
#include "game/Scenes/GameScene.h"
#include "tools/Simulation/Simulation.h"

namespace {

using namespace rue;

const ContentDirectory& Directory() {
    static const ContentDirectory directory{std::filesystem::path(RUE_SOURCE_DIR) / "content",
                                            "content"};
    return directory;
}

// One log10f and one powf on inputs that change every call: what one
// normalisation of the number type cannot go below.
void Floor_Log10fPowf(benchmark::State& state) {
    float x = 1.2345f;
    float sink = 0.0f;
    for (auto _ : state) {
        const float exponent = std::floor(std::log10(x));
        sink += std::pow(10.0f, exponent - 1.0f);
        x = x * 1.0001f + 0.5f;
        if (x > 1e30f) {
            x = 1.2345f;
        }
        benchmark::DoNotOptimize(sink);
    }
}
BENCHMARK(Floor_Log10fPowf);

// From nothing to the first frame: the content read from disk and checked,
// the scene assembled (street, shops, interface, session), a new game set
// up, and one frame run.
void Scene_StartUpToFirstFrame(benchmark::State& state) {
    for (auto _ : state) {
        std::vector<std::string> errors;
        auto content = LoadGameContent(Directory(), errors);
        engine::FakeClock clock;
        engine::MemoryLog log;
        auto game = std::make_unique<GameScene>(*content, clock, 1, &log);
        StartNewGame(*game);
        engine::HeadlessRunner runner(game->Scene(), clock);
        runner.RunFrames(1, 1.0f / 60.0f);
        benchmark::DoNotOptimize(game.get());
    }
}
BENCHMARK(Scene_StartUpToFirstFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

int Pedestrians(const engine::Scene& scene) {
    int count = 0;
    for (const auto& object : scene.Objects()) {
        // Those walking: the spawners' pools keep others parked.
        const Pedestrian* pedestrian = object ? object->GetComponent<Pedestrian>() : nullptr;
        const bool walking = pedestrian != nullptr && !object->IsDestroyed() &&
                             object->ActiveInHierarchy() && !pedestrian->IsParked();
        count += walking ? 1 : 0;
    }
    return count;
}

// One frame of the whole scene after an hour of the optimal player's game:
// most shops open and automatic, the panels showing them, the street's
// pedestrians topped up to the argument (the first spawn run again until
// there are that many; 0 takes the street life out),
// at 60 frames a second; with the heap allocations it makes.
void Scene_SteadyFrame(benchmark::State& state) {
    std::vector<std::string> errors;
    static const auto content = LoadGameContent(Directory(), errors);
    engine::MemoryLog log;
    SimulationSettings settings;
    settings.Player = Bot::Kind::Optimal;
    settings.FrameTime = 1.0f;
    settings.Log = &log;
    // 0: the street without its life (no pedestrians, cars or shop-keepers).
    settings.StreetLife = state.range(0) > 0;
    Simulation simulation(*content, settings);
    simulation.Play(3600.0);
    engine::FakeClock& clock = simulation.Clock();
    engine::Scene& scene = simulation.Game().Scene();
    auto frame = [&] {
        clock.AdvanceSeconds(1.0 / 60.0);
        scene.AdvanceTime(1.0f / 60.0f);
        scene.RunFrame();
    };
    const int wanted = static_cast<int>(state.range(0));
    PedestrianFirstSpawn* firstSpawn = simulation.Game().Objects().FirstSpawn.Get();
    for (int tries = 0; firstSpawn != nullptr && Pedestrians(scene) < wanted && tries < 100;
         ++tries) {
        firstSpawn->Spawn();
        frame();
    }
    state.counters["pedestrians"] = Pedestrians(scene);
    const std::uint64_t before = bench::AllocationCount();
    for (auto _ : state) {
        frame();
    }
    state.counters["allocs/frame"] = benchmark::Counter(
        static_cast<double>(bench::AllocationCount() - before), benchmark::Counter::kAvgIterations);
}
BENCHMARK(Scene_SteadyFrame)->UseRealTime()->Arg(0)->Arg(100)->Iterations(3000);

// The real file system with its fsyncs turned into nothing: what the
// crash-safe save costs beyond writing and renaming.
class NoSyncFile final : public engine::WritableFile {
public:
    explicit NoSyncFile(std::unique_ptr<engine::WritableFile> file) : _file(std::move(file)) {}
    void Write(std::span<const std::byte> data) override { _file->Write(data); }
    void Sync() override {}
    void Close() override { _file->Close(); }

private:
    std::unique_ptr<engine::WritableFile> _file;
};

class NoSyncFileSystem final : public engine::FileSystem {
public:
    bool Exists(const std::string& path) override { return _posix.Exists(path); }
    void Delete(const std::string& path) override { _posix.Delete(path); }
    void Rename(const std::string& from, const std::string& to) override {
        _posix.Rename(from, to);
    }
    std::unique_ptr<engine::ReadableFile> OpenRead(const std::string& path) override {
        return _posix.OpenRead(path);
    }
    std::unique_ptr<engine::WritableFile> CreateTruncate(const std::string& path) override {
        return std::make_unique<NoSyncFile>(_posix.CreateTruncate(path));
    }
    void SyncFolder(const std::string&) override {}
    void CreateFolders(const std::string& path) override { _posix.CreateFolders(path); }

private:
    engine::PosixFileSystem _posix;
};

SaveData ShippedSizeSave() {
    SaveData data;
    data.version = SaveFile::CurrentVersion;
    data.value = BigFloat(4.5f, 40);
    data.previousRuns = BigFloat(1.5f, 60);
    data.currentRun = BigFloat(2.0f, 41);
    data.bonusFlags.assign(86, true);
    data.managerFlags.assign(12, true);
    for (int i = 0; i < SaveFile::ShopCount; ++i) {
        data.shops.push_back({100 + i, true, true, 638'400'000'000'000'000LL + i});
    }
    data.saveTicks = 638'400'000'000'000'000LL;
    return data;
}

void SaveCommitWithoutFsync(benchmark::State& state) {
    const engine::TemporaryFolder folder("rue-bench");
    NoSyncFileSystem fileSystem;
    engine::Files files(fileSystem, folder.Path());
    engine::MemoryLog log;
    SaveSlots slots(files, log);
    const auto bytes = SaveFile::Encode(ShippedSizeSave());
    for (int i = 0; i < SaveSlots::Count; ++i) {
        slots.Commit(bytes);
    }
    for (auto _ : state) {
        slots.Commit(bytes);
    }
    state.SetLabel("write, rotate 5, rename; no fsync");
}
BENCHMARK(SaveCommitWithoutFsync)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
