/*
 * Builds the shared setting for interface tests: a small fixed economy and a scene on a fake
 * clock. UIEconomy owns the currency, bonuses, managers and reputation, and hands them on to the
 * shops' data. UITest sets the screen size first, then creates the camera and the sound player.
 * Shop() adds generators that read that one economy, and Played() shows which clips the silent
 * audio device has recorded.
 */
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Audio/AudioDevice.h"
#include "engine/Audio/AudioSource.h"
#include "engine/Core/Clock.h"
#include "engine/Core/Log.h"
#include "engine/Render/Camera.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Scene.h"
#include "engine/UI/Screen.h"
#include "game/Audio/GameSounds.h"
#include "game/Audio/SFXPlayer.h"
#include "game/Bonus/BuyableBonuses.h"
#include "game/Bonus/BuyableManagers.h"
#include "game/DataAssets/Currency.h"
#include "game/DataAssets/GeneratorData.h"
#include "game/DataAssets/GeneratorIcons.h"
#include "game/DataAssets/GeneratorsData.h"
#include "game/DataAssets/Reputation.h"
#include "game/DataAssets/UIColors.h"
#include "game/Generators/Generator.h"

namespace rue::testing {

// The economy of an interface test: every shop's first unit costs 10, each
// next one 10% more, a cycle takes 2 s and pays 1 per unit; milestones at 25
// (profit x2) and 50 (speed x2).
struct UIEconomy {
    explicit UIEconomy(float timer = 2.0f, std::vector<BuyableBonus> upgrades = {},
                       std::vector<BuyableManager> managers = {})
        : bonuses(std::move(upgrades)),
          managers(std::move(managers)),
          reputation(currency, BigFloat(1.0f), BigFloat(1.0f), BigFloat(0.5f)),
          data(currency, bonuses, reputation, Shops(timer)) {}

    // Returns twelve equal shops that differ from the defaults in cycle time alone. With a timer
    // of 2, each takes 2 s per cycle and costs 10 for the first unit, then 11 for the second.
    static std::array<GeneratorData, 12> Shops(float timer) {
        auto make = [timer] {
            return GeneratorData(
                LevelMultipliers({LevelMultiplier(25, 2.0f, MultiplierType::Profit),
                                  LevelMultiplier(50, 2.0f, MultiplierType::Speed)}),
                BigFloat(10.0f), BigFloat(1.1f), BigFloat(timer), BigFloat(1.0f));
        };
        return {make(), make(), make(), make(), make(), make(),
                make(), make(), make(), make(), make(), make()};
    }

    // Members are initialised in this order whatever the constructor's list says. Currency has to
    // precede reputation, and currency, bonuses and reputation have to precede data, because their
    // constructors take them.
    Currency currency;
    BuyableBonuses bonuses;
    BuyableManagers managers;
    Reputation reputation;
    GeneratorsData data;
};

inline GeneratorIcons TestIcons() {
    std::array<engine::Sprite, GeneratorIcons::IconCount> sprites;
    for (std::size_t i = 0; i < sprites.size(); ++i) {
        // Each sprite gets a path of its own, such as "icons/3.png" for index 3, so a test can
        // tell from the path which icon was chosen.
        sprites[i].Path = "icons/" + std::to_string(i) + ".png";
    }
    return GeneratorIcons(sprites);
}

inline UIColors TestColors() {
    return UIColors({0.29f, 0.2f, 0.15f, 1}, {0.12f, 0.31f, 0.55f, 1}, {0.18f, 0.55f, 0.24f, 1},
                    {0.75f, 0.22f, 0.17f, 1});
}

// A scene with a camera at (0, 7, -14) looking along +z, a sound-effect
// player and shops made on demand.
class UITest : public ::testing::Test {
protected:
    explicit UITest(float timer = 2.0f) : economy(timer) {
        scene.Service<engine::Screen>().SetSize(1080, 1920);
        engine::GameObject& camera = scene.CreateGameObject("Main Camera");
        camera.GetTransform().SetPosition({0, 7, -14});
        cameraComponent = &camera.AddComponent<engine::Camera>();
        engine::GameObject& sfx = scene.CreateGameObject("SFX");
        // The inner call runs first, so the audio source exists by the time the player receives
        // its pointer.
        sfx.AddComponent<SFXPlayer>(&sfx.AddComponent<engine::AudioSource>());
    }

    // A shop of `type` already initialised with `owned` units.
    Generator& Shop(GeneratorType type, std::int32_t owned, bool running = false,
                    bool automatic = false) {
        engine::GameObject& object = scene.CreateGameObject("Shop");
        auto& shop = object.AddComponent<Generator>(type, economy.data);
        // The start time comes from the fake clock, so a shop's progress does not depend on real
        // time.
        shop.Init(owned, running, automatic, clock.NowTicks());
        return shop;
    }

    const std::vector<engine::SilentAudioDevice::Played>& Played() {
        return scene.Service<engine::AudioSystem>().Silent().PlayedClips();
    }

    // The clock and the log stay above the scene, which takes both when it is initialised.
    engine::FakeClock clock;
    engine::MemoryLog log;
    engine::Scene scene{clock, 5, &log};
    UIEconomy economy;
    GeneratorIcons icons = TestIcons();
    UIColors colors = TestColors();
    GameSounds sounds = GameSounds::Make();
    engine::Camera* cameraComponent = nullptr;
};

}  // namespace rue::testing
