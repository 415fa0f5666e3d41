#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Ads/ProviderSettings.h"
#include "engine/Ads/Sdk.h"
#include "engine/Ads/VideoOverlay.h"
#include "engine/Core/Random.h"
#include "engine/Scene/Component.h"

namespace rue::engine::ads {

class SimulatedRewardedAd;

// An ads network of our own that behaves like a real mediation SDK: starts
// and loads take time and can fail as its settings say, every notification
// is queued and raised from this component's per-frame step (never inside
// the call that caused it), and a shown video covers the game until the
// player closes it. Watching to the end raises displayed, rewarded, closed;
// closing early raises displayed, closed.
//
// Put it on an object of the scene before the components that use it: it
// registers itself as the scene's SDK when created, and builds the video's
// UI objects under its own object.
class SimulatedAdsProvider final : public Component, public Sdk {
public:
    explicit SimulatedAdsProvider(ProviderSettings settings = {});
    ~SimulatedAdsProvider() override;

    // Sdk.
    void Init(std::string_view appKey, const std::optional<std::string>& userId = std::nullopt,
              const std::vector<AdFormat>& adFormats = {}) override;
    void LaunchTestSuite() override;
    std::unique_ptr<RewardedAd> CreateRewardedAd(std::string_view adUnitId) override;

    // Component.
    void Awake() override;
    void OnDestroy() override;
    // The network's step: answers the requests whose time has come, runs the
    // video, then raises the notifications queued before this step began.
    void Update() override;

    const ProviderSettings& Settings() const { return _settings; }
    // Changes how the network behaves from now on (a developer switching to
    // "no fill" mid-run); the counts of first failures already seen are
    // kept, and the seed is not reapplied.
    void SetSettings(const ProviderSettings& settings) { _settings = settings; }
    bool IsInitialized() const { return _isInitialized; }
    // Requests seen so far, for diagnostics and tests.
    int InitRequests() const { return _initRequests; }
    int LoadRequests() const { return _loadRequests; }
    int ShowRequests() const { return _showRequests; }
    int TestSuiteLaunches() const { return _testSuiteLaunches; }
    // Notifications queued and not yet raised.
    std::size_t PendingNotifications() const { return _queue.size(); }

    // The video on screen, if any.
    bool IsVideoShowing() const { return _video.has_value(); }
    // Seconds until the video has run to the end (0 once it has).
    float VideoSecondsLeft() const;
    // Whether the video has run to the end, so closing keeps the reward.
    bool IsVideoComplete() const { return _video && _video->complete; }
    // The player's close control: after the end the reward is already
    // granted; before it, the video is skipped and nothing is granted.
    void CloseVideo();
    // The player's "learn more" control on the video.
    void ClickVideo();
    // The video's UI objects (under this component's object).
    const VideoOverlay& Overlay() const { return _overlay; }

    // The app key is accepted when it is 9 lowercase hexadecimal characters.
    static bool IsValidAppKey(std::string_view appKey);
    // An ad unit id is accepted when it is 16 lowercase letters and digits.
    static bool IsValidAdUnitId(std::string_view adUnitId);

private:
    friend class SimulatedRewardedAd;

    // What the ad objects share with the provider; they hold it weakly, so an
    // ad that outlives its provider does nothing, and a provider that
    // outlives an ad drops the ad's notifications.
    struct Registry {
        std::map<int, SimulatedRewardedAd*> ads;  // by id, in creation order
        SimulatedAdsProvider* provider = nullptr;
    };

    struct InitAttempt {
        double due;
        bool validKey;
        std::string appKey;
    };
    struct Video {
        int adId;
        AdInfo info;
        double startedAt;
        bool complete = false;
    };
    struct Notification {
        int adId;  // 0: SDK-wide
        std::function<void(SimulatedRewardedAd*)> raise;
    };

    double Now() const;
    void Queue(int adId, std::function<void(SimulatedRewardedAd*)> raise);
    void RequestLoad(SimulatedRewardedAd& ad);
    void RequestShow(SimulatedRewardedAd& ad);
    void Forget(int adId);
    void ResolveInits(double now);
    void ResolveLoads(double now);
    void RefreshLoaded(double now);
    void RunVideo(double now);
    void Deliver();
    AdInfo NewAdInfo(const std::string& adUnitId);

    ProviderSettings _settings;
    Random _random;
    std::shared_ptr<Registry> _registry;
    std::vector<InitAttempt> _initAttempts;
    std::vector<Notification> _queue;
    // The batch being raised keeps its room for the next one: a step with
    // notifications allocates nothing once the queue has grown.
    std::vector<Notification> _spare;
    std::optional<Video> _video;
    VideoOverlay _overlay;
    bool _isInitialized = false;
    int _nextAdId = 1;
    int _nextInstance = 1;
    int _initRequests = 0;
    int _validInitRequests = 0;
    int _loadRequests = 0;
    int _answeredLoads = 0;
    int _showRequests = 0;
    int _shownReadyVideos = 0;
    int _testSuiteLaunches = 0;
};

// The rewarded-ad object the simulated network hands out.
class SimulatedRewardedAd final : public RewardedAd {
public:
    ~SimulatedRewardedAd() override;

    void LoadAd() override;
    bool IsAdReady() const override { return _ready; }
    void ShowAd(const std::optional<std::string>& placementName = std::nullopt) override;

private:
    friend class SimulatedAdsProvider;
    SimulatedRewardedAd(std::string adUnitId, int id,
                        std::weak_ptr<SimulatedAdsProvider::Registry> registry)
        : RewardedAd(std::move(adUnitId)), _id(id), _registry(std::move(registry)) {}

    SimulatedAdsProvider* Provider() const;

    int _id;
    std::weak_ptr<SimulatedAdsProvider::Registry> _registry;
    bool _loading = false;
    double _loadDue = 0.0;
    bool _ready = false;
    double _loadedAt = 0.0;
    AdInfo _info;
};

}  // namespace rue::engine::ads
