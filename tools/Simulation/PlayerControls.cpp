/*
 * Carries out a bot's presses on the game. The constructor looks up the shops' panels and the buy
 * quantity selector; taps and unit purchases go through their handlers where these exist and
 * otherwise act on the shop directly. Upgrades and managers are paid for and applied here on the
 * economy, and a reset uses the reputation screen or, without one, the same kind of direct steps.
 * Bubbles and videos have no such substitute: without their object, the call reports that nothing
 * happened.
 */
#include "tools/Simulation/PlayerControls.h"

#include "engine/Core/Clock.h"
#include "engine/Scene/GameObject.h"
#include "game/Ads/ProfitBoostOffer.h"
#include "game/Bonus/BuyableBonuses.h"
#include "game/Bonus/BuyableManagers.h"
#include "game/Characters/Bulle.h"
#include "game/DataAssets/BulleManager.h"
#include "game/DataAssets/Currency.h"
#include "game/DataAssets/ProfitBoost.h"
#include "game/DataAssets/Reputation.h"
#include "game/Generators/Generator.h"
#include "game/Generators/GeneratorsManager.h"
#include "game/Scenes/GameScene.h"
#include "game/UI/BuyOptionSelector.h"
#include "game/UI/DoubleAwayEarnings.h"
#include "game/UI/GameInterface.h"
#include "game/UI/GeneratorBuyButton.h"
#include "game/UI/GeneratorFirstBuyButton.h"
#include "game/UI/GeneratorRunningUI.h"
#include "game/UI/GeneratorUI.h"
#include "game/UI/ReputationUI.h"

namespace rue {
namespace {

// The bubble showing over its carrier's head, or nullptr.
Bulle* ShowingBubble(const GameScene& game) {
    // The economy knows only the carrier, so the bubble is searched for among its children. One
    // that exists but is hidden counts as no bubble, since a player couldn't tap it.
    engine::Component* carrier = game.Economy().BulleManager().CurrentBulle();
    if (carrier == nullptr) {
        return nullptr;
    }
    Bulle* bubble = carrier->GetGameObject().GetComponentInChildren<Bulle>();
    return bubble != nullptr && bubble->IsVisible() ? bubble : nullptr;
}

std::int64_t Now(const GameScene& game) {
    return game.Scene().GetClock().NowTicks();
}

void RefreshShop(Generator& shop) {
    shop.RefreshCurrentProduction();
    shop.RefreshCurrentTimer();
}

}  // namespace

// The look-up happens once, so the interface has to exist before this object is built for presses
// to reach its handlers. Without it the panels and the selector stay empty, and the methods take
// their direct paths.
PlayerControls::PlayerControls(GameScene& game) : _game(game) {
    const GameInterface* ui = game.Scene().FindService<GameInterface>();
    if (ui == nullptr) {
        return;
    }
    for (std::size_t i = 0; i < _panels.size(); ++i) {
        GeneratorUI* bar = ui->Panels[i].Get();
        if (bar == nullptr) {
            continue;
        }
        const engine::GameObject& root = bar->GetGameObject();
        _panels[i] = Panel{bar, root.GetComponentInChildren<GeneratorFirstBuyButton>(),
                           root.GetComponentInChildren<GeneratorRunningUI>()};
    }
    if (const engine::GameObject* button = ui->Hud.buyOption.Get()) {
        _selector = button->GetComponent<BuyOptionSelector>();
    }
}

// Panels are stored by shop type less one. A type of 0 wraps to a huge index and fails the range
// check. A panel that is returned may still lack parts, so callers test the one they need.
const PlayerControls::Panel* PlayerControls::PanelOf(const Generator& shop) const {
    const auto index = static_cast<std::size_t>(shop.Type()) - 1;
    return index < _panels.size() ? &_panels[index] : nullptr;
}

void PlayerControls::TapBar(Generator& shop) {
    if (const Panel* panel = PanelOf(shop); panel != nullptr && panel->bar) {
        panel->bar->ClickOnBar();
        return;
    }
    // A tap must not restart a cycle that is under way.
    if (shop.IsRunning()) {
        return;
    }
    shop.Launch(Now(_game));
}

void PlayerControls::BuyFirst(Generator& shop) {
    if (const Panel* panel = PanelOf(shop); panel != nullptr && panel->firstBuy) {
        panel->firstBuy->ClickOnBuyFirst();
        return;
    }
    shop.BuyOne();
    // The owned count shows whether the purchase went through; if it didn't, the shop stays closed
    // and no cycle starts.
    if (shop.Owned() < 1) {
        return;
    }
    shop.Launch(Now(_game));
    shop.OpenShop();
}

// The selector only steps forward, so this presses until the wanted option comes up, and not at
// all when it is already set. The option is shared by all shops and stays set after the purchase.
void PlayerControls::Choose(BuyOption option) {
    // One lap of the selector's five options at most.
    for (int press = 0; press < 5 && BuyOptionSelector::CurrentBuyOption() != option; ++press) {
        _selector->ChangeBuyOption();
    }
}

void PlayerControls::BuyUnits(Generator& shop, BuyOption option) {
    if (const Panel* panel = PanelOf(shop); panel != nullptr && panel->running && _selector) {
        // Has to come before the click, which is given no quantity of its own.
        Choose(option);
        panel->running->ClickOnBuy();
        return;
    }
    shop.Buy(GeneratorBuyButton::QuantityFor(option, shop));
}

// Returns false and changes nothing when the upgrade is already owned or costs more than the money
// in hand; a price equal to the money is accepted. The index is the row's own list index, as an
// Offer carries it.
bool PlayerControls::BuyUpgrade(std::int32_t index) {
    EconomyAssets& economy = _game.Economy();
    BuyableBonuses& bonuses = economy.BuyableBonuses();
    if (bonuses.GetIsPurchased(index)) {
        return false;
    }
    const BuyableBonus bonus = bonuses.GetBonus(index);
    Currency& money = economy.Currency();
    if (bonus.Price() > money.Value()) {
        return false;
    }
    money.SetValue(money.Value() - bonus.Price());
    bonuses.SetIsPurchased(index);
    if (bonus.MultiplierType() == MultiplierType::Reputation) {
        // Done before the shops are refreshed, so that they work out their figures with the new
        // bonus in place.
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

// Follows the same rules as BuyUpgrade: false with nothing changed when the manager is already
// hired or too expensive. Instead of a refresh, the manager's shop is switched to running by
// itself.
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
    if (Generator* shop = _game.Generators().GetGenerator(offer.Generator())) {
        shop->SetIsAuto();
    }
    return true;
}

void PlayerControls::ResetForReputation() {
    if (ReputationUI* screen = _game.Objects().ReputationScreen.Get()) {
        screen->ResetGame();
        return;
    }
    EconomyAssets& economy = _game.Economy();
    const std::int64_t now = Now(_game);
    economy.BuyableBonuses().ResetPurchased();
    economy.BuyableManagers().ResetPurchased();
    economy.Reputation().RestoreToDefault();
    Currency& currency = economy.Currency();
    // The run's earnings have to be added before the next line clears them: 1000 from earlier runs
    // and 500 from this one become 1500, and the current run starts again at 0.
    currency.SetPreviousRuns(currency.PreviousRuns() + currency.CurrentRun());
    currency.SetCurrentRun(BigFloat());
    currency.SetValue(BigFloat());
    for (const auto& ref : _game.Generators().Generators()) {
        // The shops come last, once upgrades, managers and money are back at their start. The
        // Bakery begins with one unit, so the new run has a shop to earn with; the others begin
        // closed.
        ref->Init(ref->Type() == GeneratorType::Bakery ? 1 : 0, false, false, now);
    }
}

int PlayerControls::TapBubble() {
    Bulle* bubble = ShowingBubble(_game);
    if (bubble == nullptr) {
        return -1;
    }
    // Read before the click, which may change or dismiss the bubble. The caller gets the
    // multiplier that was tapped, or -1 when none was showing.
    const int multiplier = bubble->CurrentMultiplier();
    bubble->OnClick();
    return multiplier;
}

bool PlayerControls::BubbleShowing() const {
    return ShowingBubble(_game) != nullptr;
}

bool PlayerControls::WatchBoostVideo() {
    ProfitBoostOffer* offer = _game.Objects().BoostOffer.Get();
    return offer != nullptr && offer->ClickOnBoost();
}

// Only looks at the offer's state, so a bot can ask without starting the video.
bool PlayerControls::BoostOffered() const {
    const ProfitBoostOffer* offer = _game.Objects().BoostOffer.Get();
    return offer != nullptr && offer->GetState() == ProfitBoostOffer::State::Ready;
}

double PlayerControls::BoostSecondsLeft() const {
    return _game.Economy().ProfitBoost().SecondsLeftAt(Now(_game));
}

// Inside this class the method's name hides the component class of the same name, hence the full
// qualification here and in DoubleOffered. False means that no doubling was started.
bool PlayerControls::DoubleAwayEarnings() {
    ::rue::DoubleAwayEarnings* twice = _game.Objects().DoubleEarnings.Get();
    return twice != nullptr && twice->ClickOnDouble();
}

bool PlayerControls::DoubleOffered() const {
    const ::rue::DoubleAwayEarnings* twice = _game.Objects().DoubleEarnings.Get();
    return twice != nullptr && twice->CanDouble();
}

}  // namespace rue
