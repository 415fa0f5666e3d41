#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Ads/AdsRecords.h"
#include "engine/Ads/RewardedAd.h"
#include "engine/Core/Event.h"

namespace rue::engine {
class Scene;
}

namespace rue::engine::ads {

// An ads mediation SDK: started once with the app's key, it hands out
// rewarded-ad objects for ad unit ids and can open its integration test
// suite. Its notifications are queued and raised from its own per-frame step
// on the main thread, so handlers run between frames like any other game code
// and need no locking.
//
// A scene has at most one SDK; components find it with `FindSdk`.
class Sdk {
public:
    virtual ~Sdk() = default;

    // Starts the SDK for `appKey`, optionally for one user and limited to some
    // ad formats (none listed: all). Answered by OnInitSuccess or OnInitFailed.
    virtual void Init(std::string_view appKey,
                      const std::optional<std::string>& userId = std::nullopt,
                      const std::vector<AdFormat>& adFormats = {}) = 0;

    // Opens the SDK's integration test suite (a report of how the app's
    // account and ad units are set up).
    virtual void LaunchTestSuite() = 0;

    // A new rewarded-ad object for the ad unit, owned by the caller.
    virtual std::unique_ptr<RewardedAd> CreateRewardedAd(std::string_view adUnitId) = 0;

    Event<const Configuration&> OnInitSuccess;
    Event<const InitError&> OnInitFailed;
};

// The SDK of the scene, or nullptr when the scene has none.
Sdk* FindSdk(const Scene& scene);

// Makes `sdk` the scene's SDK (nullptr removes it). The SDK must outlive its
// registration; the simulated provider registers and unregisters itself.
void SetSdk(Scene& scene, Sdk* sdk);

}  // namespace rue::engine::ads
