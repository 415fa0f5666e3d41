#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Ads/SimulatedAdsProvider.h"
#include "engine/Audio/AudioDevice.h"
#include "engine/Audio/AudioSource.h"
#include "engine/Core/Clock.h"
#include "engine/Core/Log.h"
#include "engine/Render/Camera.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/HeadlessRunner.h"
#include "engine/Scene/Scene.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/RectTransform.h"
#include "game/Ads/RewardedAdManager.h"
#include "game/Ads/StandInCarrier.h"
#include "game/Audio/GameSounds.h"
#include "game/Audio/SFXPlayer.h"
#include "game/Characters/Bulle.h"
#include "game/DataAssets/BulleManager.h"
#include "game/Generators/Generator.h"
#include "game/Generators/GeneratorsManager.h"
#include "game/UI/BonusDisplay.h"
#include "tests/game/Generators/ShopFixture.h"

namespace rue::testing {

// A street for the bubble: twelve shops (2 s cycles paying 1 per unit) in a
// registry, the sound-effect player, a HUD with the bonus popup, the
// simulated ads network with the rewarded-ad manager, and stand-in carriers
// made on demand. The wall clock and the engine time move together.
class BubbleTest : public ::testing::Test {
protected:
    static constexpr const char* AdUnit = "r3w4rd3d0000unit";

    explicit BubbleTest(engine::ads::ProviderSettings network = Network()) {
        engine::Scene::BuildScope scope(scene);
        scene.CreateGameObject("Main Camera").AddComponent<engine::Camera>();
        engine::GameObject& sfx = scene.CreateGameObject("SFX");
        sfx.AddComponent<SFXPlayer>(&sfx.AddComponent<engine::AudioSource>());
        provider =
            &scene.CreateGameObject("Ads").AddComponent<engine::ads::SimulatedAdsProvider>(network);
        for (int type = 1; type <= 12; ++type) {
            shops.push_back(&scene.CreateGameObject("Shop").AddComponent<Generator>(
                static_cast<GeneratorType>(type), economy.data));
        }
        registry = &scene.CreateGameObject("Registry").AddComponent<GeneratorsManager>();
        for (Generator* shop : shops) {
            registry->SetGenerator(shop->Type(), *shop);
        }
        registry->SetBulleManager(&bulles);
        adManager = &scene.CreateGameObject("RewardedAdManager")
                         .AddComponent<RewardedAdManager>(AdUnit, &bulles);
        engine::GameObject& hud = scene.CreateGameObject("HUD");
        hud.AddComponent<engine::RectTransform>();
        hud.AddComponent<engine::Canvas>();
        display = &BuildBonusDisplay(hud.GetTransform(), bulles);
    }

    void SetUp() override {
        for (Generator* shop : shops) {
            shop->Init(0, false, false, clock.NowTicks());
        }
        SetProduction(2);
        bulles.InitTimer();
        Frames(1);
    }

    // A network that answers at once and shows 2-second videos.
    static engine::ads::ProviderSettings Network() {
        engine::ads::ProviderSettings network;
        network.initLatency = 0.0f;
        network.loadLatency = 0.0f;
        network.videoSeconds = 2.0f;
        return network;
    }

    // The street's production per second: the bakery's units pay 1 per 2 s.
    void SetProduction(int perSecond) {
        shops[0]->Init(perSecond * 2, false, false, clock.NowTicks());
    }

    // Starts the SDK and loads a video, as the initializer does.
    void VideoReady() {
        provider->Init("5c0ffee42");
        Frames(1);
        adManager->LoadRewardedAd();
        Frames(2);
        ASSERT_TRUE(adManager->IsRewardedAdReady());
    }

    StandInCarrier& Carrier() {
        engine::Scene::BuildScope scope(scene);
        engine::GameObject& object = scene.CreateGameObject("Carrier");
        Bulle& bulle = BuildBulle(object, bulles);
        return object.AddComponent<StandInCarrier>(&bulle, &bulles);
    }

    void Frames(int count) { runner.RunFrames(count, 0.1f); }
    void Seconds(double seconds) { runner.RunSeconds(seconds, 0.1f); }
    // Moves the wall clock alone (the app was in the background).
    void Wait(double seconds) { clock.AdvanceSeconds(seconds); }

    const Currency& Money() const { return economy.currency; }
    std::vector<std::string> Sounds() {
        std::vector<std::string> names;
        for (const auto& played : scene.Service<engine::AudioSystem>().Silent().PlayedClips()) {
            names.push_back(played.clip);
        }
        return names;
    }
    std::string PopupText() const { return display->GetLabel()->Text(); }

    engine::FakeClock clock;
    engine::MemoryLog log;
    engine::Scene scene{clock, 11, &log};
    engine::HeadlessRunner runner{scene, clock};
    TestEconomy economy;
    GameSounds sounds = GameSounds::Make();
    BulleManager bulles{30.0f, 30.0f, economy.currency, &sounds.Reward, clock, scene.GetRandom()};
    engine::ads::SimulatedAdsProvider* provider = nullptr;
    std::vector<Generator*> shops;
    GeneratorsManager* registry = nullptr;
    RewardedAdManager* adManager = nullptr;
    BonusDisplay* display = nullptr;
};

}  // namespace rue::testing
