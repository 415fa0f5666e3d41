#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/Ads/SimulatedAdsProvider.h"
#include "engine/Core/Clock.h"
#include "engine/Core/Log.h"
#include "engine/Files/Files.h"
#include "engine/Files/TemporaryFolder.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/HeadlessRunner.h"
#include "game/Ads/AdsSettings.h"
#include "game/Ads/ProfitBoostOffer.h"
#include "game/Content/EconomyAssets.h"
#include "game/DataAssets/ProfitBoost.h"
#include "game/Scenes/GameScene.h"
#include "game/Scenes/SessionSettings.h"
#include "tests/tools/Simulation/ShippedGameContent.h"

namespace rue::testing {

// Quick starts, loads and videos; `fill` is the share of loads filled.
inline AdsSettings TestAds(float fill) {
    AdsSettings ads{"5c0ffee42", "r3w4rd3d0000unit", {}};
    ads.Network.initLatency = 1.0f;
    ads.Network.loadLatency = 1.0f;
    ads.Network.videoSeconds = 2.0f;
    ads.Network.fill = fill;
    return ads;
}

// The data folder several launches of the game share, and the wall clock.
struct Device {
    engine::TemporaryFolder folder{"rue-boost"};
    engine::PosixFileSystem posix;
    engine::Files files{posix, folder.Path()};
    engine::FakeClock clock{engine::Clock::UnixEpochTicks + 56 * 365LL * 86400 * 10'000'000};
};

// One launch of the game on the device, with the simulated ads network,
// run headless in frames of 0.1 s.
struct Launch {
    explicit Launch(Device& device, float fill = 1.0f)
        : clock(device.clock),
          game(ShippedGameContent(), device.clock, 3, &log, [&device, fill](engine::Scene& scene) {
              scene.AddService<AdsSettings>(TestAds(fill));
              UseSession(scene, SessionSettings{&device.files, false});
          }) {}

    void Seconds(double seconds) { runner.RunSeconds(seconds, 0.1f); }
    ProfitBoostOffer& Offer() { return *game.Objects().BoostOffer; }
    const ProfitBoost& Boost() { return game.Economy().ProfitBoost(); }
    engine::ads::SimulatedAdsProvider& Ads() { return *game.Objects().AdsNetwork; }
    engine::GameObject& Find(const std::string& name) { return *game.Scene().Find(name); }
    bool LogSays(const std::string& words) const {
        for (const auto& line : log.Lines()) {
            if (line.text.find(words) != std::string::npos) {
                return true;
            }
        }
        return false;
    }
    // Plays the boost's video to its end from the menu row's handler.
    void WatchBoostVideo() {
        ASSERT_EQ(Offer().GetState(), ProfitBoostOffer::State::Ready);
        ASSERT_TRUE(Offer().ClickOnBoost());
        ASSERT_TRUE(Ads().IsVideoShowing());
        Seconds(2.5);
        Ads().CloseVideo();
        Seconds(0.1);
    }

    engine::FakeClock& clock;
    engine::MemoryLog log;
    GameScene game;
    engine::HeadlessRunner runner{game.Scene(), clock};
};

}  // namespace rue::testing
