#pragma once

#include "engine/Core/Event.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Ref.h"
#include "engine/UI/Button.h"
#include "engine/UI/Label.h"
#include "game/DataAssets/Enums.h"

namespace rue {

class Currency;
class RewardedAdManager;
class WelcomeBack;

// The welcome-back window's "Double it": a rewarded video that pays what the
// shops earned during the absence once more. Offered once per return, from
// the moment the window shows; the button is shown only while a video is
// ready (the ad manager's answer), the absence earned something and it has
// not been used. Once the video has been watched to its end, the amount is
// credited like any reward (spendable money and this run's earnings), the
// window's amount shows the doubled sum and the button goes.
class DoubleAwayEarnings final : public engine::Component {
public:
    // `button` is the window's Double it button and `collect` its close
    // button, which moves to the middle while Double it is not shown;
    // `amount` is the window's amount label. `currency` must outlive the
    // component. The ad manager is looked up when the component starts.
    DoubleAwayEarnings(engine::Ref<WelcomeBack> welcome, engine::Ref<engine::Button> button,
                       engine::Ref<engine::Button> collect, engine::Ref<engine::Label> amount,
                       Currency& currency);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    // Shows or hides the button.
    void Update() override;

    // Whether the button is offered now.
    bool CanDouble() const;
    // The button's press: plays the video when it is offered. True when a
    // video started.
    bool ClickOnDouble();
    // A video's reward: a DoubleAwayEarnings pays the absence's earnings again.
    void OnAdReward(RewardedAdType type);
    bool Doubled() const { return _doubled; }

private:
    void Place(bool withDouble);

    engine::Ref<WelcomeBack> _welcome;
    engine::Ref<engine::Button> _button;
    engine::Ref<engine::Button> _collect;
    engine::Ref<engine::Label> _amount;
    Currency* _currency;
    engine::Ref<RewardedAdManager> _adManager;
    engine::Event<RewardedAdType>::Handle _rewardListener = 0;
    bool _offered = false;  // the window has shown this run
    bool _doubled = false;
    bool _placedWithDouble = true;
};

}  // namespace rue
