// The game loading save files it did not write. Whatever the bytes of the
// newest slot, loading must neither crash nor trip a sanitizer, the shops
// must take the state it gives them and go on stepping (time moving on, a
// day later, the clock set back), and what the game then saves must load
// back as the same state.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Core/Clock.h"
#include "engine/Core/Log.h"
#include "engine/Files/Files.h"
#include "engine/Scene/Scene.h"
#include "fuzz/MemoryFileSystem.h"
#include "game/Content/EconomyAssets.h"
#include "game/Content/EconomyLoader.h"
#include "game/Generators/Generator.h"
#include "game/Generators/GeneratorsManager.h"
#include "game/SaveSystem/SaveFile.h"
#include "game/SaveSystem/SaveSystem.h"

namespace rue::fuzzing {
namespace {

constexpr std::int64_t Start = 638'400'000'000'000'000LL;  // early 2024
constexpr std::int64_t Second = engine::Clock::TicksPerSecond;

EconomyContent ShippedEconomy() {
    ContentReport report("economy.json");
    auto content = LoadEconomyFile(std::string(RUE_SOURCE_DIR) + "/content/economy.json", report);
    if (!content) {
        Fail("the shipped economy does not load");
    }
    return *content;
}

// The economy, the twelve shops, their registry and the save system, over
// files in memory.
struct Game {
    Game() : content(ShippedEconomy()), economy(content) {
        engine::Scene::BuildScope scope(scene);
        for (int type = 1; type <= 12; ++type) {
            shops.push_back(&scene.CreateGameObject("shop").AddComponent<Generator>(
                static_cast<GeneratorType>(type), economy.GeneratorsData()));
        }
        auto& registry = scene.CreateGameObject("registry").AddComponent<GeneratorsManager>();
        for (Generator* shop : shops) {
            registry.SetGenerator(shop->Type(), *shop);
        }
        saves = &scene.CreateGameObject("save").AddComponent<SaveSystem>(
            economy.Currency(), &registry, economy.BuyableBonuses(), economy.BuyableManagers(),
            nullptr, economy.Reputation(), &files, log);
    }

    void Load() {
        std::int64_t ticks = 0;
        saves->Load(ticks);
    }

    engine::FakeClock clock{Start};
    engine::MemoryLog log;
    MemoryFileSystem memory;
    engine::Files files{memory, "/data"};
    EconomyContent content;
    EconomyAssets economy;
    engine::Scene scene{clock, 1, &log};
    std::vector<Generator*> shops;
    SaveSystem* saves = nullptr;
};

Game& TheGame() {
    static Game game;
    return game;
}

}  // namespace
}  // namespace rue::fuzzing

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace rue;
    using namespace rue::fuzzing;
    Game& game = TheGame();
    game.memory.Clear();
    game.log.Clear();
    game.clock.Set(Start);
    game.memory.Put("/data/data_0.qel", AsBytes(data, size));
    game.Load();

    // What was loaded, saved and loaded again, is the same state.
    const SaveData loaded = game.saves->Capture();
    if (!game.saves->Save()) {
        Fail("saving to memory failed");
    }
    game.memory.Clear();
    game.memory.Put("/data/data_0.qel", SaveFile::Encode(loaded));
    game.Load();
    // Loading builds every amount through normalisation, which can leave a
    // mantissa a hair below 1 (0.9999995 from 99999.95): building it again
    // moves it once more, to the same number. Everything else must come
    // back byte for byte.
    SaveData expected = loaded;
    for (BigFloat* amount : {&expected.value, &expected.previousRuns, &expected.currentRun}) {
        *amount = BigFloat(amount->Value(), amount->Exponent());
    }
    if (SaveFile::Encode(game.saves->Capture()) != SaveFile::Encode(expected)) {
        Fail("a loaded save does not load back the same after saving");
    }

    // The shops go on from whatever state they were given.
    for (const std::int64_t step :
         {Second, 86'400 * Second, -3'600 * Second, 400 * 86'400 * Second}) {
        game.clock.AdvanceTicks(step);
        for (Generator* shop : game.shops) {
            shop->Step(game.clock.NowTicks());
            shop->GetProgress(game.clock.NowTicks());
            shop->GetRemainingSeconds(game.clock.NowTicks());
            shop->Launch(game.clock.NowTicks());
        }
    }
    return 0;
}
