#include "game/UI/GeneratorFirstBuyButton.h"

#include "engine/Core/Clock.h"
#include "engine/Scene/GameObject.h"
#include "engine/UI/Button.h"
#include "engine/UI/Label.h"
#include "game/Audio/SFXPlayer.h"
#include "game/Generators/Generator.h"
#include "game/Generators/GeneratorNames.h"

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
    if (engine::Button* button = _firstBuyButton.Get()) {
        button->SetInteractable(generator->CanBuy(1));
    }
    if (engine::Label* title = _unlockTitle.Get()) {
        title->SetText("Unlock " + GeneratorNames::GetNameFor(generator->Type()));
    }
    if (engine::Label* price = _unlockPrice.Get()) {
        const BigFloatStrings cost = generator->GetCostNext();
        price->SetText(cost.real + " " + cost.unit);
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
    generator->Launch(WallClock().NowTicks());
    generator->OpenShop();
    _onBuy.Invoke();
    if (SFXPlayer* player = SFXPlayer::Player()) {
        player->PlayOneShot(_clip);
    }
}

}  // namespace rue
