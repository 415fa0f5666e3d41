/*
 * Offers one manager for hire in a row of widgets and takes the payment on a press. Init supplies
 * the offer, and the other methods do nothing before it. The button's state is polled every frame
 * through CanBuy, but Buy makes its own checks, then takes the money, marks the manager as
 * purchased and tells the list.
 */
#include "game/UI/BuyableManagerUI.h"

#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"
#include "game/Audio/SFXPlayer.h"
#include "game/Bonus/BuyableManagers.h"
#include "game/DataAssets/Currency.h"
#include "game/DataAssets/GeneratorIcons.h"
#include "game/Generators/GeneratorNames.h"
#include "game/UI/DisplayNotation.h"
#include "game/UI/OfferTexts.h"
#include "game/UI/SpawnBuyableManagers.h"

namespace rue {

BuyableManagerUI::BuyableManagerUI(BuyableManagers& managers, OfferRowAssets assets,
                                   OfferRowWidgets widgets)
    : _managers(&managers), _assets(std::move(assets)), _widgets(std::move(widgets)) {}

void BuyableManagerUI::Init(BuyableManagerWithIndex buyableManager, SpawnBuyableManagers& manager) {
    _currentManager = buyableManager;
    _manager = &manager;
    // The texts are composed here and not in Update, so a later change of notation or culture
    // shows only after another UpdateText call.
    UpdateText();
    RefreshButton();
}

void BuyableManagerUI::UpdateText() {
    if (!_currentManager) {
        return;
    }
    const BuyableManager& offer = _currentManager->Manager;
    const OfferColors colors = OfferColorsFrom(*_assets.ColorsData);
    if (_widgets.Price) {
        _widgets.Price->SetText(OfferPriceText(offer.Price(), colors, UIAmountFormat(GetScene())));
    }
    if (_widgets.Description) {
        _widgets.Description->SetText(
            ManagerDescription(GeneratorNames::GetNameFor(offer.Generator()), colors));
    }
    if (_widgets.Icon) {
        _widgets.Icon->SetSprite(_assets.IconsData->GetIconFor(offer.Generator()));
    }
}

void BuyableManagerUI::Update() {
    RefreshButton();
}

void BuyableManagerUI::RefreshButton() {
    if (_currentManager && _widgets.BuyButton) {
        _widgets.BuyButton->SetInteractable(
            _managers->CanBuy(_currentManager->Index, _assets.CurrencyData->Value()));
    }
}

void BuyableManagerUI::Buy() {
    if (!_currentManager) {
        return;
    }
    const std::int32_t index = _currentManager->Index;
    // Two taps before the list is rebuilt must not pay twice for one manager.
    if (_managers->GetIsPurchased(index)) {
        return;
    }
    // Taken by index from the collection and not from the copy on show, so the price charged is
    // the collection's.
    const BuyableManager offer = _managers->GetManager(index);
    Currency& money = *_assets.CurrencyData;
    // Rejects only a price above the money: 200 against 200 hires the manager and leaves 0.
    if (offer.Price() > money.Value()) {
        return;
    }
    money.SetValue(money.Value() - offer.Price());
    // Set before the list is told, so a second press finds the manager already bought even if this
    // row is still there.
    _managers->SetIsPurchased(index);
    if (_manager) {
        _manager->OnManagerBuyed(offer.Generator());
    }
    if (SFXPlayer* player = SFXPlayer::Player()) {
        player->PlayOneShot(&_assets.PurchaseClip);
    }
}

}  // namespace rue
