// What a save and a load cost: the save blocks the frame it runs in (every
// 30 s, on focus loss and on quit), so its time is the frame's hitch. The
// byte encoding and decoding alone, then the whole crash-safe commit to a
// real folder (write, fsync, rotate, rename, fsync of the folder) with five
// saves in the set, and a load reading the newest slot.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/Core/Log.h"
#include "engine/Files/BinaryReader.h"
#include "engine/Files/FileSystem.h"
#include "engine/Files/Files.h"
#include "engine/Files/MemoryFile.h"
#include "engine/Files/TemporaryFolder.h"
#include "game/SaveSystem/SaveFile.h"
#include "game/SaveSystem/SaveSlots.h"

namespace {

using namespace rue;

// A save of the shipped size: 86 upgrades, 12 managers, twelve shops.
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

void SaveEncode(benchmark::State& state) {
    const SaveData data = ShippedSizeSave();
    for (auto _ : state) {
        benchmark::DoNotOptimize(SaveFile::Encode(data));
    }
}
BENCHMARK(SaveEncode);

void SaveDecode(benchmark::State& state) {
    const auto bytes = SaveFile::Encode(ShippedSizeSave());
    for (auto _ : state) {
        engine::MemoryReadableFile file(bytes);
        engine::BinaryReader reader(file);
        benchmark::DoNotOptimize(SaveFile::Read(reader));
    }
}
BENCHMARK(SaveDecode);

void SaveCommitToDisk(benchmark::State& state) {
    // Next to the other temporary files (set TMPDIR to measure another disk).
    engine::TemporaryFolder folder("rue-bench");
    engine::PosixFileSystem fileSystem;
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
    state.SetLabel("write, fsync, rotate 5, rename, fsync folder");
}
BENCHMARK(SaveCommitToDisk)->Unit(benchmark::kMillisecond)->UseRealTime();

void SaveLoadFromDisk(benchmark::State& state) {
    engine::TemporaryFolder folder("rue-bench");
    engine::PosixFileSystem fileSystem;
    engine::Files files(fileSystem, folder.Path());
    engine::MemoryLog log;
    SaveSlots slots(files, log);
    slots.Commit(SaveFile::Encode(ShippedSizeSave()));
    for (auto _ : state) {
        auto file = files.OpenRead(slots.PathOf(0));
        engine::BinaryReader reader(*file);
        benchmark::DoNotOptimize(SaveFile::Read(reader));
    }
}
BENCHMARK(SaveLoadFromDisk)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
