#pragma once

#include "engine/Animation/Animator.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Ref.h"

namespace rue {

// The small animated sign over a shop that plays when a purchase reaches a
// milestone: one animation for profit, one for speed, one for both. Its
// three operations listen to the shop's milestone events, and wake the
// sign's view (on the animator's object) that rests while nothing plays.
class UnlocksIndicators : public engine::Component {
public:
    explicit UnlocksIndicators(engine::Ref<engine::Animator> animator)
        : _animator(std::move(animator)) {}

    void DisplayProfitOnlyIndicator() { Trigger(_profitId); }
    void DisplaySpeedOnlyIndicator() { Trigger(_speedId); }
    void DisplaySpeedAndProfitIndicator() { Trigger(_speedAndProfitId); }

private:
    // Pulls the trigger and wakes the view resting beside the animator.
    void Trigger(int id);

    engine::Ref<engine::Animator> _animator;
    int _profitId = engine::Animator::StringToHash("Profit");
    int _speedId = engine::Animator::StringToHash("Speed");
    int _speedAndProfitId = engine::Animator::StringToHash("SpeedAndProfit");
};

}  // namespace rue
