#pragma once

#include <cstdint>
#include <optional>

#include "engine/Core/Event.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Ref.h"
#include "game/DataAssets/Enums.h"
#include "game/SaveSystem/BoostFile.h"

namespace rue::engine {
class Files;
}

namespace rue {

class ProfitBoost;
class RewardedAdManager;

// Sells the timed profit boost for a rewarded video and keeps it across
// launches. When created it reads the boost's end back from its file beside
// the saves (a missing or damaged file: no boost, said in the log; it never
// stops the game loading), before the shops' first step, so the catch-up of
// an absence is paid boosted for the part the boost covered. The menu row's
// handler plays a video; once it has been watched to the end the boost runs
// its hours longer and the file is written at once. A write that fails is
// logged and tried again every 30 seconds, on focus loss and on quit.
class ProfitBoostOffer final : public engine::Component {
public:
    static constexpr float RetrySeconds = 30.0f;

    // What the menu row can do now.
    enum class State {
        Ready,    // a video is ready and would add time
        NoVideo,  // no video can be shown now (none loaded, or no ads)
        Full,     // the boost already runs as long ahead as it may
    };

    // `boost` must outlive the component. `files` is the data folder (none:
    // the boost lasts as long as the scene). The ad manager is looked up
    // when the component starts (RewardedAdManager::Instance).
    ProfitBoostOffer(ProfitBoost& boost, const engine::Files* files);

    // Reads the boost back from its file.
    void Awake() override;
    // Listens for the videos' rewards.
    void Start() override;
    void OnDestroy() override;
    // Tries a failed write again.
    void Update() override;
    void OnApplicationFocus(bool hasFocus) override;
    void OnApplicationQuit() override;

    State GetState() const;
    // The menu row's press: plays the video when the row is Ready. True when
    // a video started.
    bool ClickOnBoost();
    // A video's reward: a TwoHoursBonus runs the boost longer.
    void OnAdReward(RewardedAdType type);

    const ProfitBoost& Boost() const { return *_boost; }
    // Whether the boost's last change is not on disk yet.
    bool WritePending() const { return _writePending; }

private:
    void Write();
    RewardedAdManager* AdManager() const;

    ProfitBoost* _boost;
    const engine::Files* _dataFolder;
    std::optional<BoostFiles> _files;  // made in Awake, with the scene's log
    engine::Ref<RewardedAdManager> _adManager;
    engine::Event<RewardedAdType>::Handle _rewardListener = 0;
    bool _writePending = false;
    float _lastWriteAttempt = 0.0f;  // engine time
};

}  // namespace rue
