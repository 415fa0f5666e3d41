/*
 * Ranks what a bot could buy by the seconds until it has paid for itself. Update compares the
 * revisions in KeyNow with those of its last run, has Look rework the shops that moved on, sums
 * the street's income, and has ListOffers rebuild the candidates with their paybacks. Best then
 * adds the wait for the money to each payback and picks the least sum. Best and SecondsToAfford
 * read the income and list that Update left, so Update has to run first after a purchase or a
 * reset.
 */
#include "tools/Simulation/OfferRanking.h"

#include <cmath>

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

// Share of a manual shop's income a manager is worth beyond the taps it saves.
constexpr double ManagerAttentionShare = 0.3;

// Seconds an offer at `price` adding `gain` a second takes to pay for
// itself; none when it adds nothing.
std::optional<double> PaybackOf(BigFloat price, BigFloat gain) {
    // Written as a negated greater-than so that a gain that doesn't compare, such as NaN, counts
    // as adding nothing too. It also keeps the division below from a zero divisor. A price of 100
    // with a gain of 4 a second gives 25 seconds.
    if (!(gain > BigFloat(0.0f))) {
        return std::nullopt;
    }
    return ToDouble(price / gain);
}

}  // namespace

// Money is left out of the key on purpose: it changes all the time, and Best takes it as an
// argument. Slots past the registry's size keep their default values, so two keys compare equal
// when the shops in use do. The registry may hold at most 12 shops, the size of the key's array.
OfferRanking::ListKey OfferRanking::KeyNow() const {
    const EconomyAssets& economy = _game.Economy();
    const ReputationKey reputation{KeyOf(economy.Currency().PreviousRuns()),
                                   KeyOf(economy.Reputation().BonusPerReputationPoint())};
    const std::uint64_t bonuses = economy.BuyableBonuses().Revision();
    ListKey key;
    const auto& registry = _game.Generators().Generators();
    key.shopCount = registry.size();
    for (std::size_t s = 0; s < registry.size(); ++s) {
        const Generator& shop = *registry[s];
        key.shops[s] = {&shop, shop.Revision(), bonuses, reputation};
    }
    key.managers = economy.BuyableManagers().Revision();
    return key;
}

void OfferRanking::Update() {
    ListKey key = KeyNow();
    if (_key == key) {
        return;
    }
    const auto& registry = _game.Generators().Generators();
    const BigFloat reputation = _game.Economy().Reputation().GetProfitMultiplier();
    _income = BigFloat(0.0f);
    _nextShop = Offer{};
    for (std::size_t s = 0; s < registry.size(); ++s) {
        ShopOutlook& outlook = _outlooks[s];
        // An outlook without a key yet differs from every key, so the first Update looks at all
        // shops. Later, one purchase of units reworks one shop, while an upgrade or a reputation
        // change moves a part of the key that all shops share.
        if (outlook.key != key.shops[s]) {
            Look(outlook, *registry[s], reputation);
            outlook.key = key.shops[s];
        }
        // Summed over every shop, the unchanged ones included, because the total restarts from
        // zero on each pass.
        _income = _income + outlook.income;
        if (outlook.owned == 0 && _nextShop.what == Offer::What::None) {
            _nextShop = Offer{Offer::What::FirstUnit, registry[s].Get(), BuyOption::One, -1,
                              outlook.onePrice};
        }
    }
    // Has to follow the loop: upgrades for all shops are valued on the complete income, and the
    // unit offers copy the outlooks' paybacks.
    ListOffers();
    _soonest = 0;
    for (std::size_t place = 0; place < _candidates.size(); ++place) {
        const double payback = _candidates[place].payback;
        if (std::isnan(payback)) {
            // A NaN compares false with everything, so no least payback can be trusted once one is
            // in the list. The place past the end tells Best to weigh in order instead.
            _soonest = _candidates.size();
            break;
        }
        if (payback < _candidates[_soonest].payback) {
            _soonest = place;
        }
    }
    _key = std::move(key);
}

// Reputation is folded into the profit factor once here, so IncomeAt multiplies only by the
// milestones of the unit count it is asked about.
OfferRanking::ShopTerms OfferRanking::TermsOf(const Generator& shop, BigFloat reputation) const {
    const BuyableBonuses& bonuses = _game.Economy().BuyableBonuses();
    return ShopTerms{&shop, bonuses.GetProfitMultiplierForGenerator(shop.Type()) * reputation,
                     bonuses.GetSpeedMultiplierForGenerator(shop.Type())};
}

// Works for unit counts the shop doesn't have yet, which is how Look and ListOffers compare the
// income before and after a purchase. With a production of 6 and a timer of 0.5 seconds, an
// automatic shop earns 12 a second; a manual one takes 0.5 + 1/60 seconds a cycle and earns about
// 11.61.
BigFloat OfferRanking::IncomeAt(const ShopTerms& terms, std::int32_t owned, bool isAuto) const {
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
    if (!isAuto) {
        timer = timer + BigFloat(static_cast<float>(TapDelaySeconds));
    }
    return production / timer;
}

void OfferRanking::Look(ShopOutlook& outlook, Generator& shop, BigFloat reputation) const {
    // Starts from a blank outlook so that batch figures of an earlier state don't linger when
    // there is no batch now. This drops the key as well, which Update sets again after the call.
    outlook = ShopOutlook{};
    outlook.owned = shop.Owned();
    outlook.isAuto = shop.IsAuto();
    outlook.terms = TermsOf(shop, reputation);
    const std::int32_t owned = outlook.owned;
    outlook.income = IncomeAt(outlook.terms, owned, outlook.isAuto);
    outlook.oneMoreIncome = IncomeAt(outlook.terms, owned + 1, outlook.isAuto);
    outlook.onePrice = shop.GetCurrentCost();
    // A closed shop earns nothing, so its first unit's whole income is the gain, and no batch is
    // offered.
    if (owned == 0) {
        outlook.onePayback = PaybackOf(outlook.onePrice, outlook.oneMoreIncome);
        return;
    }
    outlook.onePayback = PaybackOf(outlook.onePrice, outlook.oneMoreIncome - outlook.income);
    outlook.toNext = shop.GetCountToNextBonus();
    // With one unit to go, the batch would be the single unit already listed. Otherwise the income
    // is taken at the milestone itself: with 20 units and 5 to go it is that of 25 units, with the
    // milestone's multipliers, set against the price of all 5.
    if (outlook.toNext > 1) {
        outlook.batchIncome = IncomeAt(outlook.terms, owned + outlook.toNext, outlook.isAuto);
        outlook.batchPrice = shop.GetCostToNextBonus();
        outlook.batchPayback = PaybackOf(outlook.batchPrice, outlook.batchIncome - outlook.income);
    }
}

// Outlooks are filled by registry position but looked up below by shop type less one, so the
// registry has to list the shops in the order of their types.
void OfferRanking::ListOffers() {
    _candidates.clear();
    const auto& registry = _game.Generators().Generators();
    for (std::size_t s = 0; s < registry.size(); ++s) {
        Generator& shop = *registry[s];
        const ShopOutlook& outlook = _outlooks[s];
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
    for (const BuyableBonusWithIndex& row :
         economy.BuyableBonuses().GetBonusesToDisplay(ListedOffers)) {
        const BuyableBonus& bonus = row.Bonus;
        const Offer offer{Offer::What::Upgrade, nullptr, BuyOption::One, row.Index, bonus.Price()};
        std::optional<double> payback;
        // A reputation upgrade adds its multiplier to the bonus of each point held, so the profit
        // multiplier grows by multiplier times points. With an income of 100, a multiplier of
        // 0.01, 50 points held and a present profit multiplier of 2, the gain is 100 * 0.5 / 2 =
        // 25 a second.
        if (bonus.MultiplierType() == MultiplierType::Reputation) {
            const BigFloat held = reputation.GetCurrentReputation();
            payback = PaybackOf(offer.price, _income * (BigFloat(bonus.Multiplier()) * held) /
                                                 reputation.GetProfitMultiplier());
        } else {
            BigFloat base = _income;
            if (bonus.Generator() != GeneratorType::All) {
                base = _outlooks[static_cast<std::size_t>(bonus.Generator()) - 1].income;
            }
            // An upgrade of x3 on an income of 100 adds 200 a second. One for a closed shop
            // multiplies zero, has no payback and stays off the list.
            payback = PaybackOf(offer.price, base * BigFloat(bonus.Multiplier() - 1.0f));
        }
        if (payback) {
            _candidates.push_back({offer, *payback});
        }
    }
    for (const BuyableManagerWithIndex& row :
         economy.BuyableManagers().GetManagersToDisplay(ListedOffers)) {
        Generator* shop = _game.Generators().GetGenerator(row.Manager.Generator());
        // A manager adds no income to a closed shop or to one that already runs by itself.
        if (shop == nullptr || shop->Owned() == 0 || shop->IsAuto()) {
            continue;
        }
        const Offer offer{Offer::What::Manager, shop, BuyOption::One, row.Index,
                          row.Manager.Price()};
        const ShopOutlook& outlook = _outlooks[static_cast<std::size_t>(shop->Type()) - 1];
        // A manual shop's income now is the one without a manager.
        const BigFloat manual = outlook.income;
        const BigFloat automatic = IncomeAt(outlook.terms, shop->Owned(), true);
        // With 11.61 a second by hand and 12 automatic, the gain is 0.39 plus 30% of 11.61, about
        // 3.87 a second.
        if (const auto payback = PaybackOf(
                offer.price, (automatic - manual) + manual * BigFloat(ManagerAttentionShare))) {
            _candidates.push_back({offer, *payback});
        }
    }
}

double OfferRanking::SecondsToAfford(BigFloat price, BigFloat money) const {
    // Checked before the income, so an offer the money covers needs no wait even on a street that
    // earns nothing. Otherwise a price of 500 with 200 in hand and 10 a second takes 30 seconds.
    if (money >= price) {
        return 0.0;
    }
    if (!(_income > BigFloat(0.0f))) {
        return Never;
    }
    return ToDouble((price - money) / _income);
}

OfferRanking::Choice OfferRanking::Best(BigFloat money) const {
    const std::size_t count = _candidates.size();
    // True for an empty list and after a NaN payback.
    if (_soonest >= count) {
        return BestInOrder(money);
    }
    // Weighed first, the offer that pays back soonest sets a score most
    // others fall short of on their payback alone (a score is the wait, at
    // least 0, plus the payback). The best is still the offer of least score
    // and, among equals, the first of the list: what weighing the list in
    // order finds.
    Choice best;
    std::size_t bestPlace = count;
    bool sound = true;
    // Skips a candidate before the costly wait is computed when its payback alone rules it out. If
    // the best score is 60 (payback 50, wait 10), a payback of 70 is passed over, while one of 55
    // is weighed and wins if the money already covers it.
    const auto weigh = [&](std::size_t place) {
        const Candidate& candidate = _candidates[place];
        if (bestPlace < count && (candidate.payback > best.offer.score ||
                                  (candidate.payback == best.offer.score && place > bestPlace))) {
            return;
        }
        const double wait = SecondsToAfford(candidate.offer.price, money);
        const double score = wait + candidate.payback;
        if (std::isnan(score)) {
            sound = false;
            return;
        }
        // The places decide between equal scores because the soonest offer is weighed out of turn.
        if (bestPlace == count || score < best.offer.score ||
            (score == best.offer.score && place < bestPlace)) {
            best = {candidate.offer, wait};
            best.offer.score = score;
            bestPlace = place;
        }
    };
    weigh(_soonest);
    for (std::size_t place = 0; place < count && sound; ++place) {
        if (place != _soonest) {
            weigh(place);
        }
    }
    // A NaN score ends the loop early, and the whole list is weighed again in order.
    return sound ? best : BestInOrder(money);
}

OfferRanking::Choice OfferRanking::BestInOrder(BigFloat money) const {
    Offer best;
    for (const Candidate& candidate : _candidates) {
        // Saving for an offer only adds to its score: one that takes at least
        // the best score to pay for itself cannot beat it, whatever it waits.
        if (best.what != Offer::What::None && !(candidate.payback < best.score)) {
            continue;
        }
        Offer offer = candidate.offer;
        offer.score = SecondsToAfford(offer.price, money) + candidate.payback;
        // The strict comparison keeps the earlier offer among equal scores.
        if (best.what == Offer::What::None || offer.score < best.score) {
            best = offer;
        }
    }
    if (best.what == Offer::What::None) {
        return {};
    }
    return {best, SecondsToAfford(best.price, money)};
}

}  // namespace rue
