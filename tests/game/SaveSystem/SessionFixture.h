#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Core/Clock.h"
#include "engine/Core/DateTime.h"
#include "engine/Core/Log.h"
#include "engine/Files/Files.h"
#include "engine/Files/TemporaryFolder.h"
#include "engine/Scene/Scene.h"
#include "game/Bonus/BuyableManagers.h"
#include "game/Generators/Generator.h"
#include "game/Generators/GeneratorsManager.h"
#include "game/SaveSystem/SaveSystem.h"
#include "tests/game/Generators/ShopFixture.h"
#include "tests/support/FaultInjectingFileSystem.h"

namespace rue::testing {

// Ten upgrades: profit and speed ones, and reputation ones at 2 (+10%), 5
// (+25%) and 8 (+50%).
inline std::vector<BuyableBonus> TenUpgrades() {
    std::vector<BuyableBonus> upgrades;
    for (int i = 0; i < 10; ++i) {
        const bool reputation = i == 2 || i == 5 || i == 8;
        const float multiplier = i == 2 ? 0.1f : i == 5 ? 0.25f : i == 8 ? 0.5f : 2.0f;
        upgrades.emplace_back(reputation ? GeneratorType::Percent : GeneratorType::All, multiplier,
                              reputation
                                  ? MultiplierType::Reputation
                                  : (i % 2 == 0 ? MultiplierType::Profit : MultiplierType::Speed),
                              BigFloat(100.0f * static_cast<float>(i + 1)));
    }
    return upgrades;
}

// One manager per shop.
inline std::vector<BuyableManager> TwelveManagers() {
    std::vector<BuyableManager> managers;
    for (int type = 1; type <= 12; ++type) {
        managers.emplace_back(static_cast<GeneratorType>(type), BigFloat(1000.0f * type));
    }
    return managers;
}

// A game scene reduced to what the session needs: the economy, the twelve
// shops and their registry, and a save system over a temporary data folder
// whose file operations can be made to fail.
class SessionFixture : public ::testing::Test {
public:
    static constexpr std::int64_t Start = 638'400'000'000'000'000LL;  // early 2024

    explicit SessionFixture(std::vector<BuyableBonus> upgrades = TenUpgrades())
        : economy(Tuning{}, std::move(upgrades)), managers(TwelveManagers()) {}

    // Creates the shops, registry and save system (and whatever `extra`
    // adds) in one build, as scene assembly does.
    template <typename Extra>
    void Build(Extra&& extra) {
        engine::Scene::BuildScope scope(scene);
        BuildCore();
        extra();
    }
    void Build() {
        Build([] {});
    }

    void BuildCore() {
        for (int type = 1; type <= 12; ++type) {
            shops.push_back(&scene.CreateGameObject("shop").AddComponent<Generator>(
                static_cast<GeneratorType>(type), economy.data));
        }
        registry = &scene.CreateGameObject("registry").AddComponent<GeneratorsManager>();
        for (Generator* shop : shops) {
            registry->SetGenerator(shop->Type(), *shop);
        }
        saveSystem = &scene.CreateGameObject("save").AddComponent<SaveSystem>(
            economy.currency, registry, economy.bonuses, managers, [this] { ++bubbleRestarts; },
            economy.reputation, &files, log);
    }

    Generator& Shop(int type) { return *shops[static_cast<std::size_t>(type - 1)]; }

    std::string Slot(int slot) const { return saveSystem->Slots()->PathOf(slot); }
    bool SlotExists(int slot) { return posix.Exists(Slot(slot)); }
    // Saves completed: renames of the temporary file into slot 0.
    int SavesMade() const {
        int count = 0;
        for (const std::string& line : faulty.Journal()) {
            if (line.find(".tmp -> ") != std::string::npos &&
                line.find("FAILED") == std::string::npos) {
                ++count;
            }
        }
        return count;
    }

    engine::FakeClock clock{Start};
    engine::MemoryLog log;
    engine::Scene scene{clock, 7, &log};
    engine::TemporaryFolder folder;
    engine::PosixFileSystem posix;
    engine::FaultInjectingFileSystem faulty{posix};
    engine::Files files{faulty, folder.Path()};
    TestEconomy economy;
    BuyableManagers managers;
    std::vector<Generator*> shops;
    GeneratorsManager* registry = nullptr;
    SaveSystem* saveSystem = nullptr;
    int bubbleRestarts = 0;
};

}  // namespace rue::testing
