/*
 * Carries out a player's actions directly on the game's shops and economy, with no screen
 * involved. Purchases of upgrades and managers share one path: refuse what is already bought or
 * too dear, take the money, set the purchased flag, then pass the effect on to the shops. A
 * refusal returns before anything has changed. Actions that start or reset a shop read the time
 * from the scene's own clock.
 */
#include "game/Simulation/PlayerControls.h"

#include "engine/Core/Clock.h"
#include "engine/Scene/GameObject.h"
#include "game/Bonus/BuyableBonuses.h"
#include "game/Bonus/BuyableManagers.h"
#include "game/Characters/Bulle.h"
#include "game/DataAssets/BulleManager.h"
#include "game/DataAssets/Currency.h"
#include "game/DataAssets/Reputation.h"
#include "game/Generators/Generator.h"
#include "game/Generators/GeneratorsManager.h"
#include "game/Scenes/GameScene.h"
#include "game/UI/GeneratorBuyButton.h"

namespace rue {
namespace {

// The bubble showing over its carrier's head, or nullptr.
Bulle* ShowingBubble(const GameScene& game) {
    engine::Component* carrier = game.Economy().BulleManager().CurrentBulle();
    if (carrier == nullptr) {
        return nullptr;
    }
    Bulle* bubble = carrier->GetGameObject().GetComponentInChildren<Bulle>();
    // A carrier can hold a bubble that is hidden; it counts as none, so a tap and BubbleShowing
    // agree on what can be pressed.
    return bubble != nullptr && bubble->IsVisible() ? bubble : nullptr;
}

std::int64_t Now(GameScene& game) {
    return game.Scene().GetClock().NowTicks();
}

void RefreshShop(Generator& shop) {
    shop.RefreshCurrentProduction();
    shop.RefreshCurrentTimer();
}

}  // namespace

// A tap during a cycle does nothing, so it can't launch a shop that is already running.
void PlayerControls::TapBar(Generator& shop) {
    if (shop.IsRunning()) {
        return;
    }
    shop.Launch(Now(_game));
}

// Meant for a shop without units: success is read from the owned count, so after a purchase that
// didn't go through the shop is neither launched nor opened.
void PlayerControls::BuyFirst(Generator& shop) {
    shop.BuyOne();
    if (shop.Owned() < 1) {
        return;
    }
    shop.Launch(Now(_game));
    shop.OpenShop();
}

void PlayerControls::BuyUnits(Generator& shop, BuyOption option) {
    shop.Buy(GeneratorBuyButton::QuantityFor(option, shop));
}

bool PlayerControls::BuyUpgrade(std::int32_t index) {
    EconomyAssets& economy = _game.Economy();
    BuyableBonuses& bonuses = economy.BuyableBonuses();
    if (bonuses.GetIsPurchased(index)) {
        return false;
    }
    const BuyableBonus bonus = bonuses.GetBonus(index);
    Currency& money = economy.Currency();
    // A price equal to the money held is accepted and leaves zero.
    if (bonus.Price() > money.Value()) {
        return false;
    }
    money.SetValue(money.Value() - bonus.Price());
    bonuses.SetIsPurchased(index);
    // This comes before the refresh below, so shops that recompute their production find the new
    // bonus per point in place.
    if (bonus.MultiplierType() == MultiplierType::Reputation) {
        economy.Reputation().AddToBonusPerReputationPoint(BigFloat(bonus.Multiplier()));
    }
    // The upgrade list refreshes the shops the upgrade is for (every shop
    // for All; a reputation upgrade names All).
    for (const auto& ref : _game.Generators().Generators()) {
        if (bonus.Generator() == GeneratorType::All || ref->Type() == bonus.Generator()) {
            RefreshShop(*ref);
        }
    }
    return true;
}

bool PlayerControls::HireManager(std::int32_t index) {
    EconomyAssets& economy = _game.Economy();
    BuyableManagers& managers = economy.BuyableManagers();
    if (managers.GetIsPurchased(index)) {
        return false;
    }
    const BuyableManager offer = managers.GetManager(index);
    Currency& money = economy.Currency();
    if (offer.Price() > money.Value()) {
        return false;
    }
    money.SetValue(money.Value() - offer.Price());
    managers.SetIsPurchased(index);
    // If the street lacks the manager's shop, the manager is still paid for and marked, and only
    // the switch to automatic is skipped.
    if (Generator* shop = _game.Generators().GetGenerator(offer.Generator())) {
        shop->SetIsAuto();
    }
    return true;
}

void PlayerControls::ResetForReputation() {
    EconomyAssets& economy = _game.Economy();
    const std::int64_t now = Now(_game);
    economy.BuyableBonuses().ResetPurchased();
    economy.BuyableManagers().ResetPurchased();
    economy.Reputation().RestoreToDefault();
    Currency& currency = economy.Currency();
    // The run must be added before it is cleared on the next line, or its earnings would be lost:
    // 500 from earlier runs and 200 from this one become 700 and 0.
    currency.SetPreviousRuns(currency.PreviousRuns() + currency.CurrentRun());
    currency.SetCurrentRun(BigFloat());
    currency.SetValue(BigFloat());
    for (const auto& ref : _game.Generators().Generators()) {
        // The Bakery restarts with one unit and the others with none, all from the same tick.
        ref->Init(ref->Type() == GeneratorType::Bakery ? 1 : 0, false, false, now);
    }
}

int PlayerControls::TapBubble() {
    Bulle* bubble = ShowingBubble(_game);
    if (bubble == nullptr) {
        return -1;
    }
    // Read before the click, which may change the bubble; -1 is kept for when none is showing.
    const int multiplier = bubble->CurrentMultiplier();
    bubble->OnClick();
    return multiplier;
}

bool PlayerControls::BubbleShowing() const {
    return ShowingBubble(_game) != nullptr;
}

}  // namespace rue
