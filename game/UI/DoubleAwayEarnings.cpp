/*
 * Offers to pay the absence's earnings a second time in return for a rewarded video. The window's
 * display event sets _offered, Update asks CanDouble every frame, and Place rearranges the buttons
 * when the answer changes. A press goes through ClickOnDouble to the ad manager, and the payment
 * comes back separately through OnAdReward, which sets _doubled and so ends the offer. The ad
 * manager is looked up in Start, so CanDouble stays false before that.
 */
#include "game/UI/DoubleAwayEarnings.h"

#include "engine/Scene/GameObject.h"
#include "engine/UI/RectTransform.h"
#include "game/Ads/RewardedAdManager.h"
#include "game/BigFloat/BigFloat.h"
#include "game/BigFloat/Notation.h"
#include "game/DataAssets/Currency.h"
#include "game/UI/DisplayNotation.h"
#include "game/UI/WelcomeBack.h"

namespace rue {
namespace {

// The two buttons side by side at the window's foot, or the close button
// alone in the middle.
constexpr float kButtonsY = 720.0f;
// The centres lie 205 either side of the middle and each button is 390 wide, so the right one
// spans 10 to 400 and a gap of 20 separates the two.
constexpr float kSideBySideX = 205.0f;
constexpr float kSideBySideWidth = 390.0f;
constexpr float kAloneWidth = 520.0f;
constexpr float kButtonHeight = 150.0f;

void PlaceAt(engine::Button& button, float x, float width) {
    if (auto* rect = button.GetGameObject().GetComponent<engine::RectTransform>()) {
        rect->Place({0.5f, 1.0f}, {0.5f, 1.0f}, {x, -kButtonsY}, {width, kButtonHeight});
    }
}

}  // namespace

DoubleAwayEarnings::DoubleAwayEarnings(engine::Ref<WelcomeBack> welcome,
                                       engine::Ref<engine::Button> button,
                                       engine::Ref<engine::Button> collect,
                                       engine::Ref<engine::Label> amount, Currency& currency)
    : _welcome(std::move(welcome)),
      _button(std::move(button)),
      _collect(std::move(collect)),
      _amount(std::move(amount)),
      _currency(&currency) {}

void DoubleAwayEarnings::Awake() {
    // The listeners hold a Ref instead of a bare this, so an event that fires after the component
    // is gone does nothing.
    const engine::Ref<DoubleAwayEarnings> self(*this);
    if (WelcomeBack* welcome = _welcome.Get()) {
        welcome->OnDisplay().AddListener([self] {
            if (self) {
                self->_offered = true;
            }
        });
    }
    if (engine::Button* button = _button.Get()) {
        button->OnClick().AddListener([self] {
            if (self) {
                self->ClickOnDouble();
            }
        });
    }
    // _placedWithDouble starts as true, so this first call counts as a change and really hides the
    // button and centres the other one.
    Place(false);
}

void DoubleAwayEarnings::Start() {
    _adManager = RewardedAdManager::Instance();
    if (RewardedAdManager* ads = _adManager.Get()) {
        const engine::Ref<DoubleAwayEarnings> self(*this);
        _rewardListener = ads->OnAdReward.AddListener([self](RewardedAdType type) {
            if (self) {
                self->OnAdReward(type);
            }
        });
    }
}

void DoubleAwayEarnings::OnDestroy() {
    if (RewardedAdManager* ads = _adManager.Get()) {
        ads->OnAdReward.RemoveListener(_rewardListener);
    }
}

bool DoubleAwayEarnings::CanDouble() const {
    const WelcomeBack* welcome = _welcome.Get();
    const RewardedAdManager* ads = _adManager.Get();
    return _offered && !_doubled && welcome != nullptr && welcome->Earned() > BigFloat(0.0f) &&
           ads != nullptr && ads->IsRewardedAdReady();
}

void DoubleAwayEarnings::Update() {
    Place(CanDouble());
}

void DoubleAwayEarnings::Place(bool withDouble) {
    // Update comes here every frame, so the buttons are touched only when the answer flips.
    if (withDouble == _placedWithDouble) {
        return;
    }
    _placedWithDouble = withDouble;
    if (engine::Button* button = _button.Get()) {
        button->GetGameObject().SetActive(withDouble);
        if (withDouble) {
            PlaceAt(*button, -kSideBySideX, kSideBySideWidth);
        }
    }
    if (engine::Button* collect = _collect.Get()) {
        PlaceAt(*collect, withDouble ? kSideBySideX : 0.0f,
                withDouble ? kSideBySideWidth : kAloneWidth);
    }
}

bool DoubleAwayEarnings::ClickOnDouble() {
    if (!CanDouble()) {
        return false;
    }
    // CanDouble has just checked _adManager for null, so it is used here without another check.
    return _adManager->ShowRewardedAd(RewardedAdType::DoubleAwayEarnings);
}

void DoubleAwayEarnings::OnAdReward(RewardedAdType type) {
    const WelcomeBack* welcome = _welcome.Get();
    // CanDouble would be the wrong test here: it also asks whether a video is ready now, which
    // says nothing about the one just watched.
    if (type != RewardedAdType::DoubleAwayEarnings || !_offered || _doubled || welcome == nullptr) {
        return;
    }
    _doubled = true;
    // One share is credited and two are displayed: with 500 earned, the money and the run each
    // grow by 500 while the label shows the amount 1000.
    const BigFloat earned = welcome->Earned();
    _currency->SetValue(_currency->Value() + earned);
    _currency->SetCurrentRun(_currency->CurrentRun() + earned);
    if (engine::Label* amount = _amount.Get()) {
        const BigFloatStrings strings =
            AmountStrings(earned * BigFloat(2.0f), false, UIAmountFormat(GetScene()));
        amount->SetText(strings.real + " " + strings.unit);
    }
    Place(false);
}

}  // namespace rue
