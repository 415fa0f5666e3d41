#pragma once

#include <string>

#include "engine/Ads/AdsRecords.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Ref.h"
#include "engine/Scene/Routine.h"

namespace rue {

class RewardedAdManager;

// Starts the scene's ads SDK with the app's key and retries a failed start:
// up to 4 retries, 10 seconds apart, so at most 5 attempts per Initialize.
// A successful start loads the first rewarded ad and opens the SDK's
// integration test suite. Needs an ads SDK in the scene.
class MediationInitializer final : public engine::Component {
public:
    // Retries after a failed start, and the wait before each.
    static constexpr int MaxRetries = 4;
    static constexpr float RetryDelaySeconds = 10.0f;

    // `appKey`: the app's key with the ads provider (9 lowercase hexadecimal
    // characters, from the ads settings); `rewardedAdManager`: the manager
    // whose first ad is loaded once the SDK has started.
    MediationInitializer(std::string appKey, engine::Ref<RewardedAdManager> rewardedAdManager);

    // Subscribes to the SDK's start notifications, before any start request.
    void Awake() override;

    // Starts the SDK, with a fresh count of failed attempts. The session
    // manager calls it once, just before its first frame.
    void Initialize();

    // SDK handlers.
    void OnInitSuccess(const engine::ads::Configuration& configuration);
    void OnInitFailed(const engine::ads::InitError& error);

    // Waits, then asks the SDK to start again (the count is kept).
    engine::Routine TryReInit();

    bool IsInitialized() const { return _isInitialized; }
    bool IsInitPending() const { return _isInitPending; }
    // Failed starts since the last Initialize.
    int InitCounter() const { return _initCounter; }
    const std::string& AppKey() const { return _appKey; }

private:
    void StartSdk();

    std::string _appKey;
    engine::Ref<RewardedAdManager> _rewardedAdManager;
    bool _isInitialized = false;
    bool _isInitPending = false;
    int _initCounter = 0;
};

}  // namespace rue
