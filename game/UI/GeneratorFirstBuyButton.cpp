/*
 * Runs the panel of a shop that has no unit yet. SetGenerator must supply the shop first; until
 * then Update returns early and a press does nothing. The first Update with a shop binds the title
 * and price, and every Update sets whether the button can be pressed.
 */
#include "game/UI/GeneratorFirstBuyButton.h"

#include "engine/Core/Clock.h"
#include "engine/Scene/GameObject.h"
#include "engine/UI/Button.h"
#include "engine/UI/Label.h"
#include "game/Audio/SFXPlayer.h"
#include "game/Generators/Generator.h"
#include "game/Generators/GeneratorNames.h"
#include "game/UI/DisplayNotation.h"

namespace rue {

void GeneratorFirstBuyButton::SetActive(bool active) {
    if (GetGameObject().ActiveSelf() != active) {
        GetGameObject().SetActive(active);
    }
}

void GeneratorFirstBuyButton::Update() {
    Generator* generator = _generator.Get();
    if (generator == nullptr) {
        return;
    }
    if (!_textsBound) {
        BindTexts();
    }
    if (engine::Button* button = _firstBuyButton.Get()) {
        button->SetInteractable(generator->CanBuy(1));
    }
}

void GeneratorFirstBuyButton::BindTexts() {
    // Set once and never cleared, so the callbacks read _generator afresh on each call instead of
    // capturing the shop.
    _textsBound = true;
    const engine::Ref<engine::Component> self(this);
    if (engine::Label* title = _unlockTitle.Get()) {
        title->Bind(self, [this](std::string& text) {
            const Generator* generator = _generator.Get();
            if (generator == nullptr || !_titleInputs.Changed(generator)) {
                return false;
            }
            text = "Unlock " + GeneratorNames::GetNameFor(generator->Type());
            return true;
        });
    }
    if (engine::Label* price = _unlockPrice.Get()) {
        price->Bind(self, [this](std::string& text) {
            const Generator* generator = _generator.Get();
            const AmountFormat format = UIAmountFormat(GetScene());
            // The notation is part of the inputs, so switching it rewrites the price even though
            // no unit was bought.
            if (generator == nullptr || !_priceInputs.Changed(generator->Owned(), format)) {
                return false;
            }
            const BigFloatStrings cost = generator->GetCostNext(format);
            text = cost.real + " " + cost.unit;
            return true;
        });
    }
}

void GeneratorFirstBuyButton::ClickOnBuyFirst() {
    Generator* generator = _generator.Get();
    if (generator == nullptr) {
        return;
    }
    generator->BuyOne();
    // Two taps in one frame can reach here after the money ran out: with no
    // unit bought the shop must stay closed and silent.
    if (generator->Owned() < 1) {
        return;
    }
    // The shop now owns a unit, so its first cycle starts from the current wall clock time. The
    // shop is opened before OnBuy fires, so listeners find it already launched and open.
    generator->Launch(WallClock().NowTicks());
    generator->OpenShop();
    _onBuy.Invoke();
    // The sound is optional: without a player the purchase still completes.
    if (SFXPlayer* player = SFXPlayer::Player()) {
        player->PlayOneShot(_clip);
    }
}

}  // namespace rue
