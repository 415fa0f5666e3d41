/*
 * Simulates an ads network on the scene's clock: requests are noted with a due time, and `Update`
 * answers them later. `Init` and the ad objects' `LoadAd` store pending work, the resolve steps
 * decide success or failure from the settings and one shared random sequence, and outcomes go into
 * a queue that `Deliver` empties at the end of the step. Ad objects belong to their callers and
 * reach the provider through a shared registry, which maps ids to live ads. Notifications carry an
 * id instead of a pointer, so one whose ad has been destroyed is dropped. At most one video is on
 * screen at a time.
 */
#include "engine/Ads/SimulatedAdsProvider.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "engine/Core/Log.h"
#include "engine/Scene/Scene.h"

namespace rue::engine::ads {
namespace {

constexpr const char* kNetworkName = "Simulated";
constexpr const char* kRewardName = "Reward";

bool IsLowerHex(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
}

bool IsLowerAlnum(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z');
}

}  // namespace

SimulatedAdsProvider::SimulatedAdsProvider(ProviderSettings settings)
    : _settings(settings), _random(settings.seed), _registry(std::make_shared<Registry>()) {
    // Ad objects reach the provider through this pointer, which is cleared again in `OnDestroy`
    // and the destructor.
    _registry->provider = this;
}

SimulatedAdsProvider::~SimulatedAdsProvider() {
    _registry->provider = nullptr;
}

bool SimulatedAdsProvider::IsValidAppKey(std::string_view appKey) {
    return appKey.size() == 9 && std::all_of(appKey.begin(), appKey.end(), IsLowerHex);
}

bool SimulatedAdsProvider::IsValidAdUnitId(std::string_view adUnitId) {
    return adUnitId.size() == 16 && std::all_of(adUnitId.begin(), adUnitId.end(), IsLowerAlnum);
}

void SimulatedAdsProvider::Awake() {
    SetSdk(GetScene(), this);
    // The overlay's controls call straight into `CloseVideo` and `ClickVideo`, which queue their
    // notifications for `Update` to raise.
    _overlay.Build(
        GetTransform(), [this] { CloseVideo(); }, [this] { ClickVideo(); });
}

void SimulatedAdsProvider::OnDestroy() {
    // Another SDK may have been registered since `Awake`, and its registration must not be
    // removed.
    if (FindSdk(GetScene()) == this) {
        SetSdk(GetScene(), nullptr);
    }
    // From here on `LoadAd` and `ShowAd` on surviving ad objects do nothing, and their destructors
    // no longer call `Forget`.
    _registry->provider = nullptr;
    _queue.clear();
    _video.reset();
}

double SimulatedAdsProvider::Now() const {
    return GetScene().GetTime().elapsed;
}

// Id 0 marks an SDK-wide notification. Ad ids start at 1, so the two cannot be confused.
void SimulatedAdsProvider::Queue(int adId, std::function<void(SimulatedRewardedAd*)> raise) {
    _queue.push_back({adId, std::move(raise)});
}

void SimulatedAdsProvider::Init(std::string_view appKey,
                                const std::optional<std::string>& /*userId*/,
                                const std::vector<AdFormat>& /*adFormats*/) {
    // A malformed key is not refused here: its validity is stored and reported once the latency
    // has passed. The due time is fixed now, so an attempt at 2.0 with a latency of 1.0 is due at
    // 3.0 even if the settings change meanwhile.
    ++_initRequests;
    const bool valid = IsValidAppKey(appKey);
    _initAttempts.push_back(
        {Now() + static_cast<double>(_settings.initLatency), valid, std::string(appKey)});
}

void SimulatedAdsProvider::LaunchTestSuite() {
    ++_testSuiteLaunches;
    std::string units;
    for (const auto& [id, ad] : _registry->ads) {
        units += (units.empty() ? "" : ", ") + ad->AdUnitId();
    }
    GetScene().GetLog().Info(std::string("Ads integration test suite: network ") + kNetworkName +
                             (_isInitialized ? ", started" : ", not started") +
                             ", rewarded ad units [" + units + "]");
}

std::unique_ptr<RewardedAd> SimulatedAdsProvider::CreateRewardedAd(std::string_view adUnitId) {
    const int id = _nextAdId++;
    // `SimulatedRewardedAd` has a private constructor that `make_unique` cannot call, so the
    // friend provider uses `new`. The registry keeps a plain pointer, which the ad's destructor
    // removes through `Forget`.
    std::unique_ptr<SimulatedRewardedAd> ad(
        new SimulatedRewardedAd(std::string(adUnitId), id, _registry));
    _registry->ads[id] = ad.get();
    return ad;
}

// Runs from the ad's destructor. Notifications still queued for the ad stay in the queue, and
// `Deliver` skips them because the id is no longer found. If the ad's video was on screen it
// disappears without an OnAdClosed.
void SimulatedAdsProvider::Forget(int adId) {
    _registry->ads.erase(adId);
    if (_video && _video->adId == adId) {
        _video.reset();
        _overlay.Hide();
    }
}

AdInfo SimulatedAdsProvider::NewAdInfo(const std::string& adUnitId) {
    AdInfo info;
    info.adUnitId = adUnitId;
    info.adFormat = AdFormatName(AdFormat::Rewarded);
    info.adNetwork = kNetworkName;
    info.instanceId = "sim-" + std::to_string(_nextInstance++);
    // Takes one draw from the sequence that also decides start failures and fill, so adding or
    // moving a draw changes later outcomes for the same seed.
    info.revenue = static_cast<double>(_random.Range(0.005f, 0.05f));
    return info;
}

void SimulatedAdsProvider::RequestLoad(SimulatedRewardedAd& ad) {
    ++_loadRequests;
    if (ad._loading) {
        return;  // answered by the load already under way
    }
    // Refused without waiting for the load latency, but still through the queue, so the handler
    // does not run inside `LoadAd`. Such a request does not use up one of the `loadFailures`.
    if (!_isInitialized) {
        const AdError error{ad.AdUnitId(), errors::NotStarted, "The ads SDK has not been started"};
        Queue(ad._id,
              [error](SimulatedRewardedAd* target) { target->OnAdLoadFailed.Invoke(error); });
        return;
    }
    // While this is set, further requests share the one answer; `ResolveLoads` clears it.
    ad._loading = true;
    // A video that is already loaded is confirmed at once.
    ad._loadDue = Now() + (ad._ready ? 0.0 : static_cast<double>(_settings.loadLatency));
}

void SimulatedAdsProvider::RequestShow(SimulatedRewardedAd& ad) {
    ++_showRequests;
    const int id = ad._id;
    // Copies the ad's record and id into the queued callback, so later changes to the ad do not
    // alter the report. An ad that has never loaded reports an empty record.
    auto fail = [&](int code, std::string message) {
        AdDisplayInfoError error{ad._info, {ad.AdUnitId(), code, std::move(message)}};
        Queue(id,
              [error](SimulatedRewardedAd* target) { target->OnAdDisplayFailed.Invoke(error); });
    };
    if (!ad._ready) {
        fail(errors::NoAdToShow, "No ad is ready to show");
        return;
    }
    if (_video) {
        fail(errors::ShowFailed, "Another ad is already showing");
        return;
    }
    // The old count is compared: with `displayFailures` at 2, counts 0 and 1 fail and count 2
    // plays. Shows refused by the checks above do not count.
    if (_shownReadyVideos++ < _settings.displayFailures) {
        // The video stays loaded: the network keeps it for a later show.
        fail(errors::ShowFailed, "Show failed: the video could not be played");
        return;
    }
    // The loaded video is used up as soon as it starts, so another show needs a new load. `_video`
    // keeps its own copy of the record, so loading the next video meanwhile does not change what
    // this one reports.
    ad._ready = false;
    _video = Video{id, ad._info, Now()};
    _overlay.Show(0.0f, _settings.videoSeconds, ad._info.adNetwork);
    const AdInfo info = ad._info;
    Queue(id, [info](SimulatedRewardedAd* target) { target->OnAdDisplayed.Invoke(info); });
}

float SimulatedAdsProvider::VideoSecondsLeft() const {
    if (!_video || _video->complete) {
        return 0.0f;
    }
    // For a 5 second video started at 10.0, this gives 3 at 12.0. It can pass zero before
    // `RunVideo` marks the video complete, hence the clamp.
    const double left = static_cast<double>(_settings.videoSeconds) - (Now() - _video->startedAt);
    return left > 0.0 ? static_cast<float>(left) : 0.0f;
}

void SimulatedAdsProvider::CloseVideo() {
    if (!_video) {
        return;
    }
    // The id and record are copied out first because the reset destroys them. For a completed
    // video `RunVideo` has already queued the reward, so OnAdRewarded comes before OnAdClosed.
    const int id = _video->adId;
    const AdInfo info = _video->info;
    _video.reset();
    _overlay.Hide();
    Queue(id, [info](SimulatedRewardedAd* target) { target->OnAdClosed.Invoke(info); });
}

void SimulatedAdsProvider::ClickVideo() {
    if (!_video) {
        return;
    }
    // The video keeps running after a click, and a further click queues another notification.
    const AdInfo info = _video->info;
    Queue(_video->adId, [info](SimulatedRewardedAd* target) { target->OnAdClicked.Invoke(info); });
}

void SimulatedAdsProvider::Update() {
    // The time is read once so that the stages agree on what is due. `Deliver` comes last, so
    // answers found in this step are also raised in it.
    const double now = Now();
    ResolveInits(now);
    ResolveLoads(now);
    RefreshLoaded(now);
    RunVideo(now);
    if (_video) {
        _overlay.Show(static_cast<float>(now - _video->startedAt), _settings.videoSeconds,
                      _video->info.adNetwork);
    } else {
        _overlay.Hide();
    }
    Deliver();
}

void SimulatedAdsProvider::ResolveInits(double now) {
    std::vector<InitAttempt> due;
    // The predicate copies out the due attempts as it removes them, leaving the others pending for
    // a later step.
    std::erase_if(_initAttempts, [&](const InitAttempt& attempt) {
        if (attempt.due > now) {
            return false;
        }
        due.push_back(attempt);
        return true;
    });
    for (const InitAttempt& attempt : due) {
        InitError error;
        if (!attempt.validKey) {
            error = {errors::InvalidAppKey, "Invalid app key '" + attempt.appKey +
                                                "': expected 9 lowercase hexadecimal characters"};
        } else if (!_isInitialized) {
            // Counts attempts with a valid key made before the SDK has started. With
            // `initFailures` at 2, the first two fail and the third is left to the failure rate. A
            // rate of 0 takes no random draw.
            const bool firstFailures = _validInitRequests++ < _settings.initFailures;
            const bool drawnFailure = !firstFailures && _settings.initFailureRate > 0.0f &&
                                      _random.Value() < _settings.initFailureRate;
            if (firstFailures || drawnFailure) {
                error = {errors::StartFailed, "Start failed: the ads network could not be reached"};
            }
        }
        // Code 0 means success, which is also how a valid attempt ends once the SDK is running. A
        // bad key at that point is reported as failed but does not stop the SDK.
        if (error.errorCode != 0) {
            Queue(0, [this, error](SimulatedRewardedAd*) { OnInitFailed.Invoke(error); });
            continue;
        }
        // Set before the notification is raised, so an OnInitSuccess handler can call `LoadAd` at
        // once and not be refused.
        _isInitialized = true;
        Configuration configuration{attempt.appKey, false};
        Queue(0,
              [this, configuration](SimulatedRewardedAd*) { OnInitSuccess.Invoke(configuration); });
    }
}

void SimulatedAdsProvider::ResolveLoads(double now) {
    // The loop below only queues callbacks and runs no handlers, so these plain pointers stay
    // valid until it ends.
    std::vector<SimulatedRewardedAd*> due;
    for (const auto& [id, ad] : _registry->ads) {
        if (ad->_loading && ad->_loadDue <= now) {
            due.push_back(ad);
        }
    }
    // Answer in request order, whatever the map's order.
    std::sort(due.begin(), due.end(),
              [](const SimulatedRewardedAd* a, const SimulatedRewardedAd* b) {
                  // Loads asked for in the same frame under the same latency share a due time, so
                  // the lower id decides.
                  return a->_loadDue != b->_loadDue ? a->_loadDue < b->_loadDue : a->_id < b->_id;
              });
    for (SimulatedRewardedAd* ad : due) {
        ad->_loading = false;
        const int id = ad->_id;
        // An ad that is already ready skips the failure count and the draw, and is confirmed with
        // its existing record.
        if (!ad->_ready) {
            AdError error{ad->AdUnitId(), 0, {}};
            // The forced failures come first, then `fill` decides. With `loadFailures` at 1 and
            // `fill` at 0.5, the first load fails, and a later one succeeds when its draw is below
            // 0.5. A `fill` of 0 or 1 is settled without a draw.
            if (_answeredLoads++ < _settings.loadFailures) {
                error.errorCode = errors::LoadFailed;
                error.errorMessage = "Load failed: the ads network could not be reached";
            } else if (!(_settings.fill >= 1.0f ||
                         (_settings.fill > 0.0f && _random.Value() < _settings.fill))) {
                error.errorCode = errors::NoFill;
                error.errorMessage = "No fill: no ad is available for this ad unit";
            }
            if (error.errorCode != 0) {
                Queue(id, [error](SimulatedRewardedAd* target) {
                    target->OnAdLoadFailed.Invoke(error);
                });
                continue;
            }
            // The ad can be shown from this point, slightly before its OnAdLoaded is raised.
            ad->_ready = true;
            ad->_loadedAt = now;
            ad->_info = NewAdInfo(ad->AdUnitId());
        }
        const AdInfo info = ad->_info;
        Queue(id, [info](SimulatedRewardedAd* target) { target->OnAdLoaded.Invoke(info); });
    }
}

void SimulatedAdsProvider::RefreshLoaded(double now) {
    if (_settings.refreshSeconds <= 0.0f) {
        return;
    }
    const double period = static_cast<double>(_settings.refreshSeconds);
    for (const auto& [id, ad] : _registry->ads) {
        if (ad->_ready && !ad->_loading && now - ad->_loadedAt >= period) {
            // The next period counts from this step, not from the exact due moment. With a period
            // of 30, a video loaded at 10 and replaced at 40.2 is next due at 70.2.
            ad->_loadedAt = now;
            ad->_info = NewAdInfo(ad->AdUnitId());
            const AdInfo info = ad->_info;
            Queue(id,
                  [info](SimulatedRewardedAd* target) { target->OnAdInfoChanged.Invoke(info); });
        }
    }
}

void SimulatedAdsProvider::RunVideo(double now) {
    if (!_video || _video->complete) {
        return;
    }
    if (now - _video->startedAt >= static_cast<double>(_settings.videoSeconds)) {
        // Marks the reward as queued, so the early return above keeps it from being granted again.
        // The video stays on screen until `CloseVideo` is called.
        _video->complete = true;
        const AdInfo info = _video->info;
        const Reward reward{kRewardName, 1};
        Queue(_video->adId, [info, reward](SimulatedRewardedAd* target) {
            target->OnAdRewarded.Invoke(info, reward);
        });
    }
}

void SimulatedAdsProvider::Deliver() {
    // Only what was queued before this step began: handlers that ask for
    // more get their answers in a later step.
    if (_queue.empty()) {
        return;
    }
    // The batch borrows the spare buffer and swaps it with the queue, so handlers append to a
    // different vector from the one being looped over.
    std::vector<Notification> batch = std::move(_spare);
    batch.clear();
    batch.swap(_queue);
    for (Notification& notification : batch) {
        SimulatedRewardedAd* target = nullptr;
        if (notification.adId != 0) {
            // The lookup happens right before the call because an earlier handler in the same
            // batch may have destroyed the ad.
            const auto found = _registry->ads.find(notification.adId);
            if (found == _registry->ads.end()) {
                continue;  // its ad object is gone
            }
            target = found->second;
        }
        // Each notification is an entry point of its own: a handler's error
        // is logged and does not swallow the notifications after it.
        try {
            notification.raise(target);
        } catch (const std::exception& error) {
            GetScene().GetLog().Error(std::string("Ads notification handler: ") + error.what());
        }
    }
    // Clearing destroys the callbacks but keeps the capacity, which goes back to `_spare` for the
    // next batch.
    batch.clear();
    _spare = std::move(batch);
}

// Gives null in two cases: the provider has been destroyed and the registry went with it, or
// `OnDestroy` has cleared the pointer while the registry still exists.
SimulatedAdsProvider* SimulatedRewardedAd::Provider() const {
    const auto registry = _registry.lock();
    return registry ? registry->provider : nullptr;
}

SimulatedRewardedAd::~SimulatedRewardedAd() {
    if (SimulatedAdsProvider* provider = Provider()) {
        provider->Forget(_id);
    }
}

void SimulatedRewardedAd::LoadAd() {
    // Without a provider the request is dropped and no notification follows.
    if (SimulatedAdsProvider* provider = Provider()) {
        provider->RequestLoad(*this);
    }
}

void SimulatedRewardedAd::ShowAd(const std::optional<std::string>& /*placementName*/) {
    if (SimulatedAdsProvider* provider = Provider()) {
        provider->RequestShow(*this);
    }
}

}  // namespace rue::engine::ads
