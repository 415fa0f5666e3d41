/*
 * Asks the bubble manager for a bubble, on a timer or when told to, and shows it if the manager
 * agrees. Start hides the bubble and sets the first due time, so Update's first offer comes one
 * full interval later.
 */
#include "game/Ads/StandInCarrier.h"

#include <utility>

#include "engine/Scene/GameObject.h"
#include "engine/Scene/Scene.h"
#include "game/Characters/Bulle.h"
#include "game/DataAssets/BulleManager.h"

namespace rue {

StandInCarrier::StandInCarrier(engine::Ref<Bulle> bulle, BulleManager* manager,
                               float offerEverySeconds)
    : _bulle(std::move(bulle)), _manager(manager), _offerEverySeconds(offerEverySeconds) {}

void StandInCarrier::Start() {
    if (Bulle* bulle = _bulle.Get()) {
        bulle->Hide();
    }
    _nextOfferTime = Time() + _offerEverySeconds;
}

void StandInCarrier::Update() {
    // An interval of zero or less turns off the timer only; Offer can still be called directly.
    if (_offerEverySeconds <= 0.0f || Time() < _nextOfferTime) {
        return;
    }
    // Moved on even if the bubble is still visible, so that turn is skipped, not postponed.
    _nextOfferTime = Time() + _offerEverySeconds;
    if (Bulle* bulle = _bulle.Get(); bulle != nullptr && !bulle->IsVisible()) {
        Offer();
    }
}

bool StandInCarrier::Offer() {
    Bulle* bulle = _bulle.Get();
    int multiplierIndex = 0;
    if (bulle == nullptr || _manager == nullptr ||
        !_manager->CanDisplayBulle(this, multiplierIndex)) {
        return false;
    }
    bulle->Display(multiplierIndex);
    return true;
}

void StandInCarrier::Leave() {
    if (Bulle* bulle = _bulle.Get();
        bulle != nullptr && bulle->IsVisible() && _manager != nullptr) {
        _manager->DeleteCurrentPedestrian();
    }
    GetScene().Destroy(GetGameObject());
}

}  // namespace rue
