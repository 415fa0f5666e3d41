/*
 * Plays the game on its own: each turn it restarts stopped manual shops, takes a bonus bubble and
 * buys whatever has the lowest sum of waiting time and payback time. Buying follows a stored plan,
 * a target offer plus a time to reconsider it, which is dropped after a purchase, a bubble or a
 * reset. Making a plan first surveys the economy into a list of candidates, then weighs them
 * against the money at hand. The survey does not depend on money, so it is reused until a snapshot
 * of its inputs changes, and finer caches below it are checked by revision numbers and exact
 * values. Bot kinds differ in how far through this path they go.
 */
#include "game/Simulation/Bot.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "engine/Core/Clock.h"
#include "game/BigFloat/Conversions.h"
#include "game/BigFloat/Incremental.h"
#include "game/Bonus/BuyableBonuses.h"
#include "game/Bonus/BuyableManagers.h"
#include "game/DataAssets/Currency.h"
#include "game/DataAssets/GeneratorData.h"
#include "game/DataAssets/LevelMultipliers.h"
#include "game/DataAssets/Reputation.h"
#include "game/Generators/Generator.h"
#include "game/Generators/GeneratorsManager.h"
#include "game/Scenes/GameScene.h"

namespace rue {
namespace {

constexpr double Infinity = std::numeric_limits<double>::infinity();
constexpr double TicksPerSecond = static_cast<double>(engine::Clock::TicksPerSecond);
// A turn buys at most this many offers, so a rich street still yields the
// frame back; the rest is bought in the next frame.
constexpr int MaxPurchasesPerTurn = 32;
// Share of a manual shop's income a manager is worth beyond the taps it saves.
constexpr double ManagerAttentionShare = 0.3;
// Units costing at most this share of the money are bought in batches.
constexpr float SmallShare = 0.1f;
// The optimal bot saves for the next shop once the wait for it is at most
// this share of the time since the last shop opened (and always within
// CloseMinimumSeconds).
constexpr double CloseShare = 0.25;
constexpr double CloseMinimumSeconds = 10.0;
// While saving, the bot looks at its plan again after this share of the
// expected wait (money grows, and a cheaper offer may come to pay sooner).
constexpr double ReplanShare = 0.25;
constexpr double ReplanMinimumSeconds = 1.0;

// Seconds an offer at `price` adding `gain` a second takes to pay for
// itself; none when it adds nothing.
std::optional<double> PaybackOf(BigFloat price, BigFloat gain) {
    // Zero and negative gains are both turned away, so the division below has a positive divisor.
    // A price of 100 with a gain of 4 a second gives 25 seconds.
    if (!(gain > BigFloat(0.0f))) {
        return std::nullopt;
    }
    return ToDouble(price / gain);
}

// Seconds until `money` reaches `price` at `income` per second; 0 when it has.
double WaitSeconds(BigFloat price, BigFloat money, BigFloat income) {
    // Tested before the income, so an affordable offer waits 0 seconds even when nothing is being
    // earned.
    if (money >= price) {
        return 0.0;
    }
    if (!(income > BigFloat(0.0f))) {
        return Infinity;
    }
    // For example, a price of 100 with 40 in hand and 3 a second takes 20 seconds.
    return ToDouble((price - money) / income);
}

}  // namespace

std::optional<Bot::Kind> Bot::Parse(std::string_view name) {
    // An extra spelling for the idle bot; NameOf gives back "idle" for it, not "none".
    if (name == "none") {
        return Kind::Idle;
    }
    for (Kind kind : {Kind::Idle, Kind::Tapper, Kind::Greedy, Kind::Optimal}) {
        if (name == NameOf(kind)) {
            return kind;
        }
    }
    // An unknown name is reported as no value rather than falling back to some kind.
    return std::nullopt;
}

std::string_view Bot::NameOf(Kind kind) {
    switch (kind) {
        case Kind::Idle:
            return "idle";
        case Kind::Tapper:
            return "tapper";
        case Kind::Greedy:
            return "greedy";
        case Kind::Optimal:
            return "optimal";
    }
    return "idle";
}

std::int64_t Bot::Now() const {
    return _game.Scene().GetClock().NowTicks();
}

void Bot::Act() {
    if (_kind == Kind::Idle) {
        return;
    }
    TapStoppedShops();
    if (_kind == Kind::Tapper) {
        return;
    }
    // A negative result is treated as no bubble taken: neither the tally nor the plan changes.
    if (_controls.TapBubble() >= 0) {
        ++_tally.BubblesTapped;
        _planned = false;  // the reward may pay for what the bot saves for
    }
    Purchase();
}

void Bot::TapStoppedShops() {
    for (const auto& ref : _game.Generators().Generators()) {
        Generator& shop = *ref;
        // Only manual shops with at least one unit that stand still are tapped; running and
        // automatic ones are left alone.
        if (shop.Owned() > 0 && !shop.IsAuto() && !shop.IsRunning()) {
            _controls.TapBar(shop);
            ++_tally.Taps;
        }
    }
}

// Returns true only after a reset was carried out, which tells Purchase that what it knew of the
// street is out of date.
bool Bot::MaybePrestige() {
    if (_kind != Kind::Optimal) {
        return false;
    }
    if (!_game.Economy().Reputation().IsRatioIfResetAtLeast(2.0f)) {
        return false;
    }
    _controls.ResetForReputation();
    // The wait being timed belonged to the run that just ended and must not be recorded against
    // the new one.
    _waitShop = nullptr;
    ++_tally.Prestiges;
    // Restarts the measure of time since the last shop opened, which Plan uses to judge how close
    // the next shop is.
    _lastUnlockTicks = Now();
    _planned = false;
    TapStoppedShops();
    return true;
}

void Bot::Purchase() {
    const BigFloat& money = _game.Economy().Currency().Value();
    // The common turn: still saving for the same thing.
    if (_planned && money < _target.price && Now() < _replanTicks) {
        return;
    }
    // A reset uses up one of these passes too, so the loop is bounded whatever happens inside it.
    for (int purchase = 0; purchase < MaxPurchasesPerTurn; ++purchase) {
        // A plan that still stands goes straight to the purchase; a missing or expired one is made
        // anew, after the chance of a reset.
        if (!_planned || Now() >= _replanTicks) {
            if (MaybePrestige()) {
                continue;
            }
            Plan();
        }
        // The plan is kept when the money falls short, which lets the following turns leave
        // through the quick check above.
        if (_target.what == Offer::What::None ||
            _game.Economy().Currency().Value() < _target.price) {
            return;
        }
        // Cleared before the purchase, so the next pass or turn plans afresh even if the purchase
        // fails.
        _planned = false;
        const Offer taken = _target;
        // Read before Take changes the count; the wait being timed is identified by the shop and
        // the count it had then.
        const std::int32_t owned = taken.shop != nullptr ? taken.shop->Owned() : 0;
        // A failed purchase ends the turn; going on could plan and fail at the same offer until
        // the passes run out.
        if (!Take(taken)) {
            return;
        }
        // Recorded only if the unit bought is the one whose wait was being timed.
        if (taken.shop != nullptr && taken.shop == _waitShop && owned == _waitOwned) {
            NoteWait(*taken.shop, owned, static_cast<double>(Now() - _waitSince) / TicksPerSecond);
            _waitShop = nullptr;
        }
    }
}

// Returns true only when the purchase took effect, and updates the tally in that case alone.
bool Bot::Take(const Offer& offer) {
    switch (offer.what) {
        case Offer::What::None:
            return false;
        case Offer::What::FirstUnit: {
            _controls.BuyFirst(*offer.shop);
            // The owned count, not the call itself, shows whether the shop was opened.
            if (offer.shop->Owned() < 1) {
                return false;
            }
            ++_tally.UnitsBought;
            _lastUnlockTicks = Now();
            return true;
        }
        case Offer::What::Units: {
            const std::int32_t before = offer.shop->Owned();
            _controls.BuyUnits(*offer.shop, BatchFor(offer));
            // Counts the units actually gained, since a batch option may stand for any number of
            // them.
            _tally.UnitsBought += offer.shop->Owned() - before;
            return offer.shop->Owned() > before;
        }
        case Offer::What::Upgrade:
            if (!_controls.BuyUpgrade(offer.index)) {
                return false;
            }
            ++_tally.UpgradesBought;
            return true;
        case Offer::What::Manager:
            if (!_controls.HireManager(offer.index)) {
                return false;
            }
            ++_tally.ManagersBought;
            TapStoppedShops();
            return true;
    }
    return false;
}

// Enlarges a single-unit offer when units are cheap; an offer that already names a batch keeps it.
// With 1000 in hand the budget is 100: if a hundred units cost 400 and ten cost 30, ten are
// bought, provided the next milestone is at least ten units away.
BuyOption Bot::BatchFor(const Offer& offer) const {
    if (offer.option != BuyOption::One) {
        return offer.option;
    }
    // Units that cost a small share of the money change the ranking little:
    // a player buys them ten or a hundred at a time.
    const BigFloat budget = _game.Economy().Currency().Value() * BigFloat(SmallShare);
    const Generator& shop = *offer.shop;
    const std::int32_t toNext = shop.GetCountToNextBonus();
    // The larger batch is tried first, so the first one that fits is the biggest. A count to the
    // milestone of zero or less sets no limit.
    for (const auto& [option, count] :
         {std::pair{BuyOption::Hundred, 100}, std::pair{BuyOption::Ten, 10}}) {
        // Never past a milestone: the batch to it is an offer of its own.
        if ((toNext <= 0 || count <= toNext) &&
            Incremental::Cost(count, shop.Data()->InitialCost(), shop.Data()->Rate(),
                              shop.Owned()) <= budget) {
            return option;
        }
    }
    return BuyOption::One;
}

// Gathers the multipliers that do not depend on the unit count; IncomeAt adds those of the
// milestones, so one set of terms serves several counts.
Bot::ShopTerms Bot::TermsOf(const Generator& shop, BigFloat reputation) const {
    const BuyableBonuses& bonuses = _game.Economy().BuyableBonuses();
    return ShopTerms{&shop, bonuses.GetProfitMultiplierForGenerator(shop.Type()) * reputation,
                     bonuses.GetSpeedMultiplierForGenerator(shop.Type())};
}

// Income per second the shop would have with the given units and automation, which need not be its
// present state. A cycle producing 60 in 3 seconds gives 20.
BigFloat Bot::IncomeAt(const ShopTerms& terms, std::int32_t owned, bool isAuto) const {
    if (owned <= 0) {
        return BigFloat(0.0f);
    }
    const GeneratorData& data = *terms.shop->Data();
    const LevelMultipliers& milestones = data.LevelMultipliers();
    const BigFloat production =
        Incremental::Production(data.InitialProduction(), owned,
                                milestones.GetProfitMultiplierForLevel(owned) * terms.profit);
    BigFloat timer =
        data.InitialTimer() / (milestones.GetSpeedMultiplierForLevel(owned) * terms.speed);
    // A manual shop stands still until it is tapped, so each cycle is lengthened by the tap delay.
    // This is part of what a manager saves.
    if (!isAuto) {
        timer = timer + BigFloat(static_cast<float>(TapDelaySeconds));
    }
    return production / timer;
}

// The first offer is accepted whatever its score, even an infinite one. After that a payback that
// does not compare below the best score, NaN included, is turned away.
void Bot::Consider(Offer offer, double payback, BigFloat money, BigFloat income,
                   Offer& best) const {
    // Saving for an offer only adds to its score: one that takes at least the
    // best score to pay for itself cannot beat it, whatever it waits.
    if (best.what != Offer::What::None && !(payback < best.score)) {
        return;
    }
    offer.score = WaitSeconds(offer.price, money, income) + payback;
    // The strict comparison keeps the earlier offer when scores are equal, so the order of the
    // list decides ties.
    if (best.what == Offer::What::None || offer.score < best.score) {
        best = offer;
    }
}

// Returns the cached figures of one shop, with three outcomes: unchanged inputs return them at
// once, changed inputs that lead to identical terms only refresh the stamps, and anything else
// rebuilds them under a new revision.
const Bot::ShopOutlook& Bot::OutlookOf(std::size_t slot, Generator& shop, const PlanInputs& inputs,
                                       BigFloat reputation) {
    ShopOutlook& outlook = _outlooks[slot];
    const std::int32_t owned = shop.Owned();
    const bool isAuto = shop.IsAuto();
    const bool sameUnits = outlook.known && outlook.terms.shop == &shop && outlook.owned == owned &&
                           outlook.isAuto == isAuto;
    // The terms follow from the upgrades bought and the reputation alone.
    if (sameUnits && outlook.termsBonuses == inputs.bonuses &&
        outlook.termsPreviousRuns == inputs.previousRuns &&
        outlook.termsBonusPerPoint == inputs.bonusPerPoint) {
        return outlook;
    }
    const ShopTerms terms = TermsOf(shop, reputation);
    // The revision stays as it is here, so the income sums and manager paybacks that depend on
    // this outlook remain valid.
    if (sameUnits && SameBits(outlook.terms.profit, terms.profit) &&
        SameBits(outlook.terms.speed, terms.speed)) {
        outlook.termsBonuses = inputs.bonuses;
        outlook.termsPreviousRuns = inputs.previousRuns;
        outlook.termsBonusPerPoint = inputs.bonusPerPoint;
        return outlook;
    }
    // The income now may be one the last outlook worked out for a purchase
    // of one unit or of the units to the milestone: the same terms give it.
    std::optional<BigFloat> known;
    // For example, after an outlook at 10 units with 15 to the milestone, reaching 11 reuses the
    // one-more income and reaching 25 the batch income. The batch income was filled in only when
    // more than one unit was missing.
    if (outlook.known && outlook.terms.shop == &shop && outlook.isAuto == isAuto &&
        SameBits(outlook.terms.profit, terms.profit) &&
        SameBits(outlook.terms.speed, terms.speed)) {
        if (outlook.owned + 1 == owned) {
            known = outlook.oneMoreIncome;
        } else if (outlook.toNext > 1 && outlook.owned + outlook.toNext == owned) {
            known = outlook.batchIncome;
        }
    }
    // Starts from a blank outlook so that no batch figures of the old count linger; a reusable
    // income has already been copied out.
    outlook = ShopOutlook{};
    outlook.known = true;
    // Whoever stored a result together with the old number sees from the new one that it must be
    // recomputed.
    outlook.revision = ++_outlookRevisions;
    outlook.owned = owned;
    outlook.isAuto = isAuto;
    outlook.terms = terms;
    outlook.termsBonuses = inputs.bonuses;
    outlook.termsPreviousRuns = inputs.previousRuns;
    outlook.termsBonusPerPoint = inputs.bonusPerPoint;
    outlook.income = known ? *known : IncomeAt(terms, owned, isAuto);
    outlook.oneMoreIncome = IncomeAt(terms, owned + 1, isAuto);
    outlook.onePrice = shop.GetCurrentCost();
    // An unopened shop earns nothing, so its first unit's gain is its whole income, and no
    // milestone batch is offered yet.
    if (owned == 0) {
        outlook.onePayback = PaybackOf(outlook.onePrice, outlook.oneMoreIncome);
        return outlook;
    }
    // What counts is the added income, so units already owned do not make the next one look better
    // than it is.
    outlook.onePayback = PaybackOf(outlook.onePrice, outlook.oneMoreIncome - outlook.income);
    outlook.toNext = shop.GetCountToNextBonus();
    // With one unit missing, the batch would be the same purchase as the single unit.
    if (outlook.toNext > 1) {
        outlook.batchIncome = IncomeAt(terms, owned + outlook.toNext, isAuto);
        outlook.batchPrice = shop.GetCostToNextBonus();
        outlook.batchPayback = PaybackOf(outlook.batchPrice, outlook.batchIncome - outlook.income);
    }
    return outlook;
}

// Rebuilds the candidate list in a fixed order: shops, then upgrades, then managers. ChooseOffer
// settles equal scores by this order, so changing it can change what is bought. Offers without a
// payback are left out.
void Bot::ListOffers(const std::array<const ShopOutlook*, 12>& outlooks, BigFloat income) {
    _candidates.clear();
    const auto& registry = _game.Generators().Generators();
    for (std::size_t s = 0; s < registry.size(); ++s) {
        Generator& shop = *registry[s];
        const ShopOutlook& outlook = *outlooks[s];
        const bool first = outlook.owned == 0;
        if (outlook.onePayback) {
            Offer one{first ? Offer::What::FirstUnit : Offer::What::Units, &shop, BuyOption::One,
                      -1, outlook.onePrice};
            _candidates.push_back({one, *outlook.onePayback});
        }
        if (!first && outlook.batchPayback) {
            Offer batch{Offer::What::Units, &shop, BuyOption::Next, -1, outlook.batchPrice};
            _candidates.push_back({batch, *outlook.batchPayback});
        }
    }
    EconomyAssets& economy = _game.Economy();
    const Reputation& reputation = economy.Reputation();
    // The first rows of the upgrade list: the upgrades not bought yet, in order.
    const BuyableBonuses& bonuses = economy.BuyableBonuses();
    // Memos are indexed by position in the full list, not by row, so they stay matched when bought
    // upgrades drop out of the rows.
    _upgradeMemos.resize(static_cast<std::size_t>(bonuses.GetCount()));
    // The rows change only with the purchases, so they are collected again only when the revision
    // differs.
    if (!_upgradeRowsKnown || _upgradeRowsRevision != bonuses.Revision()) {
        _upgradeRows.clear();
        for (std::int32_t index = 0; index < bonuses.GetCount() &&
                                     static_cast<std::int32_t>(_upgradeRows.size()) < ListedOffers;
             ++index) {
            if (!bonuses.GetIsPurchased(index)) {
                _upgradeRows.push_back({index, bonuses.GetBonus(index)});
            }
        }
        _upgradeRowsRevision = bonuses.Revision();
        _upgradeRowsKnown = true;
    }
    for (const UpgradeRow& row : _upgradeRows) {
        const std::int32_t index = row.index;
        const BuyableBonus& bonus = row.bonus;
        Offer offer{Offer::What::Upgrade, nullptr, BuyOption::One, index, bonus.Price()};
        std::optional<double> payback;
        // The income already includes the present reputation multiplier, so the added share is
        // divided by it. With an income of 100, a multiplier of 0.01, 50 points held and a present
        // multiplier of 2, the gain is 100 * 0.5 / 2 = 25 a second.
        if (bonus.MultiplierType() == MultiplierType::Reputation) {
            const BigFloat held = reputation.GetCurrentReputation();
            payback = PaybackOf(offer.price, income * (BigFloat(bonus.Multiplier()) * held) /
                                                 reputation.GetProfitMultiplier());
        } else {
            BigFloat base = income;
            // An upgrade for one shop acts on that shop's income alone. Types count from 1 here,
            // so the slot is the type less one, which requires the shops to be registered in type
            // order.
            if (bonus.Generator() != GeneratorType::All) {
                base = outlooks[static_cast<std::size_t>(bonus.Generator()) - 1]->income;
            }
            // A shop's upgrade pays back the same until that shop's income changes.
            RowMemo& memo = _upgradeMemos[static_cast<std::size_t>(index)];
            const AmountKey key = KeyOf(base);
            if (!memo.known || memo.base != key) {
                // Only the part above 1 is new income: a multiplier of 3 adds twice the base.
                memo.payback = PaybackOf(offer.price, base * BigFloat(bonus.Multiplier() - 1.0f));
                memo.base = key;
                memo.known = true;
            }
            payback = memo.payback;
        }
        if (payback) {
            _candidates.push_back({offer, *payback});
        }
    }
    // The first rows of the manager list, likewise.
    const BuyableManagers& managers = economy.BuyableManagers();
    _managerMemos.resize(static_cast<std::size_t>(managers.GetCount()));
    // Each row also keeps its shop's pointer, which saves looking the shop up on every survey.
    if (!_managerRowsKnown || _managerRowsRevision != managers.Revision()) {
        _managerRows.clear();
        for (std::int32_t index = 0; index < managers.GetCount() &&
                                     static_cast<std::int32_t>(_managerRows.size()) < ListedOffers;
             ++index) {
            if (!managers.GetIsPurchased(index)) {
                const BuyableManager manager = managers.GetManager(index);
                _managerRows.push_back(
                    {index, manager, _game.Generators().GetGenerator(manager.Generator())});
            }
        }
        _managerRowsRevision = managers.Revision();
        _managerRowsKnown = true;
    }
    for (const ManagerRow& row : _managerRows) {
        const std::int32_t index = row.index;
        const BuyableManager& manager = row.manager;
        Generator* shop = row.shop;
        // A manager adds nothing to a shop that is unopened or already automatic, so the row is
        // passed over but stays listed.
        if (shop == nullptr || shop->Owned() == 0 || shop->IsAuto()) {
            continue;
        }
        Offer offer{Offer::What::Manager, shop, BuyOption::One, index, manager.Price()};
        ShopOutlook& outlook = _outlooks[static_cast<std::size_t>(shop->Type()) - 1];
        RowMemo& memo = _managerMemos[static_cast<std::size_t>(index)];
        // The outlook's revision covers the units, the automation and the multipliers, so an equal
        // number means the payback still holds.
        if (!memo.known || memo.revision != outlook.revision) {
            // A manual shop's income now is the one without a manager.
            const BigFloat manual = outlook.income;
            const BigFloat automatic = IncomeAt(outlook.terms, shop->Owned(), true);
            // With 10 a second by hand and 15 automatic, the gain is 5 plus 0.3 * 10, or 8; a
            // price of 80 then pays back in 10 seconds.
            memo.payback = PaybackOf(
                offer.price, (automatic - manual) + manual * BigFloat(ManagerAttentionShare));
            memo.revision = outlook.revision;
            memo.known = true;
        }
        if (memo.payback) {
            _candidates.push_back({offer, *memo.payback});
        }
    }
}

// Collects the values whose change makes a survey out of date. Money is absent because candidates
// hold prices and paybacks, not waits. Anything new that alters a price or an income must be added
// here, or Plan will go on using old candidates.
Bot::PlanInputs Bot::InputsNow() const {
    PlanInputs inputs;
    const auto& registry = _game.Generators().Generators();
    inputs.shops = registry.size();
    for (std::size_t s = 0; s < registry.size(); ++s) {
        const Generator& shop = *registry[s];
        inputs.owned[s] = shop.Owned();
        inputs.isAuto[s] = shop.IsAuto();
    }
    const EconomyAssets& economy = _game.Economy();
    inputs.bonuses = economy.BuyableBonuses().Revision();
    inputs.managers = economy.BuyableManagers().Revision();
    inputs.previousRuns = KeyOf(economy.Currency().PreviousRuns());
    inputs.bonusPerPoint = KeyOf(economy.Reputation().BonusPerReputationPoint());
    return inputs;
}

void Bot::Survey(const PlanInputs& inputs) {
    EconomyAssets& economy = _game.Economy();
    const auto& registry = _game.Generators().Generators();
    std::array<const ShopOutlook*, GeneratorsManager::ShopCount> outlooks{};
    const BigFloat reputationMultiplier = economy.Reputation().GetProfitMultiplier();
    BigFloat income(0.0f);
    // The running sum up to a shop is the one kept while no outlook up to it
    // changed (purchases mostly go to the newest shops, at the end).
    bool kept = true;
    // Each slot stores the sum of the incomes up to and including it. If only slot 9 changed, the
    // sums of slots 0 to 8 are reused and those from 9 on are added up again.
    for (std::size_t s = 0; s < registry.size(); ++s) {
        outlooks[s] = &OutlookOf(s, *registry[s], inputs, reputationMultiplier);
        // Once false this stays false, because every later sum contains the changed income.
        kept = kept && _incomeSums[s].revision == outlooks[s]->revision;
        if (!kept) {
            _incomeSums[s] = {income + outlooks[s]->income, outlooks[s]->revision};
        }
        income = _incomeSums[s].sum;
    }
    _nextShop = nullptr;
    _nextPrice = BigFloat();
    // The next shop is the first unopened one in registry order; it stays null once all are open.
    for (std::size_t s = 0; s < registry.size() && _nextShop == nullptr; ++s) {
        if (outlooks[s]->owned == 0) {
            _nextShop = registry[s].Get();
            _nextPrice = outlooks[s]->onePrice;
        }
    }
    ListOffers(outlooks, income);
    // With an empty list this equals the list's size, which ChooseOffer reads as having no offer
    // to start from.
    _soonest = 0;
    for (std::size_t place = 0; place < _candidates.size(); ++place) {
        const double payback = _candidates[place].payback;
        // NaN cannot be ordered, so a single one marks the shortcut as unusable and leaves the
        // choice to the plain pass in list order.
        if (std::isnan(payback)) {
            _soonest = _candidates.size();
            break;
        }
        if (payback < _candidates[_soonest].payback) {
            _soonest = place;
        }
    }
    _surveyIncome = income;
    _surveyInputs = inputs;
    _surveyed = true;
}

// Picks the candidate of least score for the money at hand and reports its wait separately, since
// the score mixes wait and payback.
void Bot::ChooseOffer(BigFloat money, Offer& best, double& wait) const {
    const BigFloat income = _surveyIncome;
    const std::size_t count = _candidates.size();
    if (_soonest < count) {
        // Weighed first, the offer that pays back soonest sets a score most
        // others fall short of on their payback alone (a score is the wait,
        // at least 0, plus the payback). The best is still the offer of least
        // score and, among equals, the first of the list: what weighing the
        // list in order finds.
        std::size_t bestPlace = count;
        double bestWait = Infinity;
        bool sound = true;
        const auto weigh = [&](std::size_t place) {
            const Candidate& candidate = _candidates[place];
            // Skips the wait calculation for offers that cannot win. If the soonest offer has
            // payback 20 and wait 10, its score is 30, and an offer with payback 50 is dropped
            // without working out its wait.
            if (bestPlace < count && (candidate.payback > best.score ||
                                      (candidate.payback == best.score && place > bestPlace))) {
                return;
            }
            const double offerWait = WaitSeconds(candidate.offer.price, money, income);
            const double score = offerWait + candidate.payback;
            // The shortcut relies on ordered scores, so a NaN stops it and the whole list is
            // weighed again below.
            if (std::isnan(score)) {
                sound = false;
                return;
            }
            if (bestPlace == count || score < best.score ||
                (score == best.score && place < bestPlace)) {
                best = candidate.offer;
                best.score = score;
                bestPlace = place;
                bestWait = offerWait;
            }
        };
        weigh(_soonest);
        for (std::size_t place = 0; place < count && sound; ++place) {
            if (place != _soonest) {
                weigh(place);
            }
        }
        if (sound) {
            wait = bestWait;
            return;
        }
        // Discards the half-finished choice, since Consider would otherwise compare against it.
        best = Offer{};
    }
    for (const Candidate& candidate : _candidates) {
        Consider(candidate.offer, candidate.payback, money, income, best);
    }
    // Consider keeps only the combined score, so the wait is worked out again for the winner.
    wait = best.what == Offer::What::None ? Infinity : WaitSeconds(best.price, money, income);
}

void Bot::Plan() {
    const BigFloat money = _game.Economy().Currency().Value();
    const PlanInputs inputs = InputsNow();
    // Money changes all the time, but by itself it only calls for weighing the candidates again,
    // not for a new survey.
    if (!_surveyed || !(inputs == _surveyInputs)) {
        Survey(inputs);
    }
    const BigFloat income = _surveyIncome;
    Offer best;
    double wait = Infinity;
    // The optimal bot saves for the next shop once it is close, whatever
    // else is on offer.
    if (_kind == Kind::Optimal && _nextShop != nullptr) {
        const BigFloat price = _nextPrice;
        const double nextWait = WaitSeconds(price, money, income);
        const double sinceUnlock = static_cast<double>(Now() - _lastUnlockTicks) / TicksPerSecond;
        // If the last shop opened 200 seconds ago, a next shop within 50 seconds is saved for;
        // after 20 seconds the share would be 5, so the minimum of 10 applies.
        if (nextWait <= std::max(CloseMinimumSeconds, CloseShare * sinceUnlock)) {
            // The score is the wait alone, as this choice is not compared with other offers.
            best = Offer{Offer::What::FirstUnit, _nextShop, BuyOption::One, -1, price, nextWait};
            wait = nextWait;
        }
    }
    if (best.what == Offer::What::None) {
        ChooseOffer(money, best, wait);
    }
    _target = best;
    // Set even when nothing is worth buying, so an empty result also holds until the time to look
    // again.
    _planned = true;
    const bool unit = best.what == Offer::What::Units || best.what == Offer::What::FirstUnit;
    // Only waits for units are timed; choosing an upgrade or a manager abandons the current one.
    if (!unit) {
        _waitShop = nullptr;
    } else if (best.shop != _waitShop || best.shop->Owned() != _waitOwned) {
        // Reached only for a different shop or count. Planning the same unit again keeps the old
        // start, so the recorded wait spans all the plans made for it.
        _waitShop = best.shop;
        _waitOwned = best.shop->Owned();
        _waitSince = Now();
    }
    // A wait of 40 seconds is looked at again after 10; one of 2 seconds after the minimum of 1.
    const double look = std::max(ReplanMinimumSeconds, ReplanShare * wait);
    // An offer that can never be paid for has an infinite wait, which does not fit an integer; the
    // cap of 365 days keeps the conversion to ticks in range.
    const double capped = std::min(look, 365.0 * 86400.0);
    _replanTicks = Now() + static_cast<std::int64_t>(capped * TicksPerSecond);
}

void Bot::NoteWait(const Generator& shop, std::int32_t owned, double seconds) {
    UnitWait& longest = _longestWaits[static_cast<std::size_t>(shop.Type()) - 1];
    // The strict comparison keeps the earlier record when two waits are equally long.
    if (seconds > longest.Seconds) {
        longest = UnitWait{seconds, owned};
    }
}

std::array<UnitWait, 12> Bot::LongestUnitWaits() const {
    // Works on a copy: the wait still under way is shown in the result but not recorded, as it may
    // yet be abandoned.
    std::array<UnitWait, 12> waits = _longestWaits;
    if (_waitShop != nullptr && _waitShop->Owned() == _waitOwned) {
        UnitWait& longest = waits[static_cast<std::size_t>(_waitShop->Type()) - 1];
        const double seconds = static_cast<double>(Now() - _waitSince) / TicksPerSecond;
        if (seconds > longest.Seconds) {
            longest = UnitWait{seconds, _waitOwned};
        }
    }
    return waits;
}

// Tells how long the bot can be left alone: 0 means it has something to do now, infinity that no
// time is known. It must agree with what Act does, or turns would be missed or wasted.
double Bot::SecondsToNextTurn() const {
    if (_kind == Kind::Idle) {
        return Infinity;
    }
    const std::int64_t now = Now();
    double next = Infinity;
    for (const auto& ref : _game.Generators().Generators()) {
        const Generator& shop = *ref;
        if (shop.Owned() == 0 || shop.IsAuto()) {
            continue;
        }
        // A stopped manual shop earns nothing until tapped, so no later event matters.
        if (!shop.IsRunning()) {
            return 0.0;
        }
        next = std::min(next, static_cast<double>(shop.GetRemainingSeconds(now)));
    }
    // The tapper neither plans nor takes bubbles, so only the earliest finish counts; without
    // manual shops that is infinite.
    if (_kind == Kind::Tapper) {
        return std::max(0.0, next);
    }
    if (!_planned || _controls.BubbleShowing()) {
        return 0.0;
    }
    const BigFloat money = _game.Economy().Currency().Value();
    // The target can be paid for already, for instance when the last turn ended at its purchase
    // limit.
    if (_target.what != Offer::What::None && money >= _target.price) {
        return 0.0;
    }
    const double replan = static_cast<double>(_replanTicks - now) / TicksPerSecond;
    // Whichever comes first, a shop finishing or the plan expiring; a time already past counts as
    // 0.
    return std::max(0.0, std::min(next, replan));
}

}  // namespace rue
