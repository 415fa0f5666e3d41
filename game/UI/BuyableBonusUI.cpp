/*
 * Shows one upgrade in a row of widgets and pays for it on a press. Init must supply the upgrade
 * first: until then the refresh, the text and the purchase do nothing. Update polls whether the
 * upgrade can be bought, while Buy checks again for itself before it takes the money, marks the
 * upgrade, applies a reputation bonus and tells the list.
 */
#include "game/UI/BuyableBonusUI.h"

#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"
#include "game/Audio/SFXPlayer.h"
#include "game/Bonus/BuyableBonuses.h"
#include "game/DataAssets/Currency.h"
#include "game/DataAssets/GeneratorIcons.h"
#include "game/DataAssets/Reputation.h"
#include "game/Generators/GeneratorNames.h"
#include "game/UI/DisplayNotation.h"
#include "game/UI/OfferTexts.h"
#include "game/UI/SpawnBuyableBonuses.h"

namespace rue {

BuyableBonusUI::BuyableBonusUI(BuyableBonuses& bonuses, OfferRowAssets assets,
                               OfferRowWidgets widgets)
    : _bonuses(&bonuses), _assets(std::move(assets)), _widgets(std::move(widgets)) {}

void BuyableBonusUI::Init(BuyableBonusWithIndex bonus, SpawnBuyableBonuses& manager) {
    _currentBonus = bonus;
    _manager = &manager;
    UpdateText();
    RefreshButton();
}

void BuyableBonusUI::UpdateText() {
    if (!_currentBonus) {
        return;
    }
    const BuyableBonus& bonus = _currentBonus->Bonus;
    const OfferColors colors = OfferColorsFrom(*_assets.ColorsData);
    const AmountFormat format = UIAmountFormat(GetScene());
    // Each widget is optional: a missing one is skipped and the others are still filled.
    if (_widgets.Price) {
        _widgets.Price->SetText(OfferPriceText(bonus.Price(), colors, format));
    }
    // A reputation upgrade is shown without a shop: it gets an empty name and the Percent icon.
    const bool reputation = bonus.MultiplierType() == MultiplierType::Reputation;
    if (_widgets.Description) {
        const std::string name = reputation ? "" : GeneratorNames::GetNameFor(bonus.Generator());
        _widgets.Description->SetText(UpgradeDescription(bonus.MultiplierType(), bonus.Multiplier(),
                                                         name, colors, *format.culture));
    }
    if (_widgets.Icon) {
        _widgets.Icon->SetSprite(
            _assets.IconsData->GetIconFor(reputation ? GeneratorType::Percent : bonus.Generator()));
    }
}

void BuyableBonusUI::Update() {
    RefreshButton();
}

void BuyableBonusUI::RefreshButton() {
    if (_currentBonus && _widgets.BuyButton) {
        _widgets.BuyButton->SetInteractable(
            _bonuses->CanBuy(_currentBonus->Index, _assets.CurrencyData->Value()));
    }
}

void BuyableBonusUI::Buy() {
    if (!_currentBonus) {
        return;
    }
    const std::int32_t index = _currentBonus->Index;
    // Two taps before the list is rebuilt must not pay twice for one upgrade.
    if (_bonuses->GetIsPurchased(index)) {
        return;
    }
    // Read from the collection by index and copied, so that the multiplier and generator stay
    // usable after the purchase is marked.
    const BuyableBonus bonus = _bonuses->GetBonus(index);
    Currency& money = *_assets.CurrencyData;
    // Equal money is enough: a price of 50 with 50 in hand leaves 0.
    if (bonus.Price() > money.Value()) {
        return;
    }
    money.SetValue(money.Value() - bonus.Price());
    _bonuses->SetIsPurchased(index);
    if (bonus.MultiplierType() == MultiplierType::Reputation) {
        _assets.ReputationData->AddToBonusPerReputationPoint(BigFloat(bonus.Multiplier()));
    }
    // Told once the money, the purchased mark and the reputation bonus are final, so a list that
    // rebuilds itself here sees the new state.
    if (_manager) {
        _manager->OnBonusBuyed(bonus.Generator());
    }
    if (SFXPlayer* player = SFXPlayer::Player()) {
        player->PlayOneShot(&_assets.PurchaseClip);
    }
}

}  // namespace rue
