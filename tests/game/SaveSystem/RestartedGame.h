#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/Core/Clock.h"
#include "engine/Core/Log.h"
#include "engine/Files/Files.h"
#include "engine/Scene/Scene.h"
#include "game/Bonus/BuyableManagers.h"
#include "game/Generators/Generator.h"
#include "game/Generators/GeneratorsManager.h"
#include "game/SaveSystem/SaveSystem.h"
#include "tests/game/SaveSystem/SessionFixture.h"

namespace rue::testing {

// What the player would find after the machine went down: a copy of the data
// folder as it is now, loaded by a new game over healthy files. Copying keeps
// the running game's folder as it was, so it can go on and finish what it had
// left undone once the fault is gone.
class RestartedGame {
public:
    // Copies every file of `dataFolder` and loads the copy.
    explicit RestartedGame(const std::string& dataFolder, std::int64_t now)
        : clock(now), economy(Tuning{}, TenUpgrades()), managers(TwelveManagers()) {
        for (const auto& entry : std::filesystem::directory_iterator(dataFolder)) {
            std::filesystem::copy_file(
                entry.path(), std::filesystem::path(copy.Path()) / entry.path().filename());
        }
        engine::Scene::BuildScope scope(scene);
        for (int type = 1; type <= 12; ++type) {
            shops.push_back(&scene.CreateGameObject("shop").AddComponent<Generator>(
                static_cast<GeneratorType>(type), economy.data));
        }
        auto& registry = scene.CreateGameObject("registry").AddComponent<GeneratorsManager>();
        for (Generator* shop : shops) {
            registry.SetGenerator(shop->Type(), *shop);
        }
        saveSystem = &scene.CreateGameObject("save").AddComponent<SaveSystem>(
            economy.currency, &registry, economy.bonuses, managers, nullptr, economy.reputation,
            &files, log);
        saveSystem->Load(saveTicks);
    }

    Generator& Shop(int type) { return *shops[static_cast<std::size_t>(type - 1)]; }

    engine::FakeClock clock;
    engine::MemoryLog log;
    engine::Scene scene{clock, 1, &log};
    engine::TemporaryFolder copy;
    engine::PosixFileSystem posix;
    engine::Files files{posix, copy.Path()};
    TestEconomy economy;
    BuyableManagers managers;
    std::vector<Generator*> shops;
    SaveSystem* saveSystem = nullptr;
    std::int64_t saveTicks = 0;
};

}  // namespace rue::testing
