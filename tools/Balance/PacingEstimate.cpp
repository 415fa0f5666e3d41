/*
 * Simulates a player who buys greedily in the game's economy, and reports when first units and
 * resets come, what was bought and how much was earned. Estimator's Run picks the option with the
 * best score, lets simulated time pass until it is affordable, buys it and perhaps resets, until
 * the horizon or the bound on purchases. Money, upgrades and reputation are kept in the
 * EconomyAssets, while the clock, the units and the result are the Estimator's own. Each shop's
 * income is cached, so a change to units, upgrades or reputation must be followed by a refresh
 * before the next choice.
 */
#include "tools/Balance/PacingEstimate.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "game/BigFloat/Conversions.h"
#include "game/BigFloat/Incremental.h"
#include "game/Content/EconomyAssets.h"

namespace rue {
namespace {

constexpr int MenuRows = 20;  // offers the upgrade and manager lists show
constexpr double Infinity = std::numeric_limits<double>::infinity();

// A non-negative amount of seconds as a double; beyond ~1e30 s it is never.
double ToSeconds(BigFloat seconds) {
    // Zero and negative amounts both mean no waiting, so callers may pass a difference without
    // checking its sign.
    if (seconds.Value() <= 0.0f) {
        return 0.0;
    }
    if (seconds.Exponent() > 30) {
        return Infinity;
    }
    return ToDouble(seconds);
}

// Holds one simulated game from its first second. Run carries on from the time and result as they
// stand, so each estimate takes a new object.
class Estimator {
public:
    Estimator(const EconomyContent& content, const PlayPattern& pattern, double horizon)
        : _assets(content), _pattern(pattern), _horizon(horizon) {
        // A negative time marks a shop that has had no unit yet. The first shop gets 0 because
        // StartRun gives it a unit for free.
        _result.FirstUnitSeconds.fill(-1.0);
        _result.FirstUnitSeconds[0] = 0.0;
        for (int k = 0; k < ShopCount; ++k) {
            // GeneratorType numbers the shops from 1 and the array from 0, hence the + 1 here and
            // the - 1 on the way back. The data must be in place before StartRun, which works out
            // incomes from it.
            _shops[k].data = _assets.GeneratorsData().GetDataFor(static_cast<GeneratorType>(k + 1));
        }
        StartRun();
    }

    PacingEstimate Run() {
        // A bound on the work, far above what any sane tuning needs.
        for (std::int64_t purchases = 0; _time < _horizon && purchases < MaxPurchases;) {
            // Purchases are made only during a session. Waiting moves the time on without counting
            // towards the purchase bound.
            if (!IsPlaying(_time)) {
                WaitForNextSession();
                continue;
            }
            const Option best = BestOption();
            // Ends the estimate when no option has a finite score or the horizon comes before the
            // money does.
            if (best.kind == Option::None || !EarnUntil(best.cost)) {
                break;
            }
            if (!IsPlaying(_time)) {
                // The money came while the player was away: they decide
                // again, with what has come in meanwhile, when they are back.
                continue;
            }
            Buy(best);
            ++purchases;
            // A reset is considered only right after a purchase, and a ratio of 0 turns resets
            // off. The run must also have lasted MinRunSeconds, counted from the last reset.
            if (_pattern.PrestigeRatio > 0.0 && _time - _runStart >= _pattern.MinRunSeconds &&
                _assets.Reputation().GetRatioIfReset() >= BigFloat(_pattern.PrestigeRatio)) {
                Reset();
            }
        }
        _result.HeldReputation = _assets.Reputation().GetCurrentReputation();
        return _result;
    }

private:
    static constexpr int ShopCount = PacingEstimate::ShopCount;
    static constexpr std::int64_t MaxPurchases = 2'000'000;

    struct Shop {
        const GeneratorData* data = nullptr;
        std::int32_t owned = 0;
        bool isAuto = false;
        BigFloat upgradeProfit;
        BigFloat upgradeSpeed;
        BigFloat income;               // money per second now
        BigFloat nextIncome;           // money per second with one more unit
        std::int32_t toMilestone = 0;  // units up to the next milestone (0: none left)
        BigFloat milestoneIncome;      // money per second once it is reached
    };

    struct Option {
        enum Kind { None, Unit, Upgrade, Manager } kind = None;
        int index = 0;  // shop, upgrade or manager index
        BigFloat cost;
        std::int32_t count = 1;  // units, for a unit option
    };

    // Money per second of a shop owning `owned` units, by the shop's own
    // production and cycle formulas.
    BigFloat IncomeOf(const Shop& shop, std::int32_t owned) const {
        // A shop without units earns nothing, and leaving here keeps level 0 out of the multiplier
        // lookups.
        if (owned <= 0) {
            return BigFloat();
        }
        const LevelMultipliers& milestones = shop.data->LevelMultipliers();
        const BigFloat multipliers =
            (milestones.GetProfitMultiplierForLevel(owned) * shop.upgradeProfit) *
            _reputationMultiplier;
        const BigFloat production =
            Incremental::Production(shop.data->InitialProduction(), owned, multipliers);
        const BigFloat timer = shop.data->InitialTimer() /
                               (milestones.GetSpeedMultiplierForLevel(owned) * shop.upgradeSpeed);
        return production / timer;
    }

    // Works out what the shop earns now, with one more unit and at its next milestone. With 7
    // units and a milestone at 10, toMilestone is 3 and milestoneIncome is the income of 10 units.
    // Past the last milestone toMilestone is 0, which keeps BestOption from offering a batch.
    void Refresh(Shop& shop) {
        shop.income = IncomeOf(shop, shop.owned);
        shop.nextIncome = IncomeOf(shop, shop.owned + 1);
        std::int32_t next = 0;
        const bool more = shop.data->LevelMultipliers().GetNextBonusLevel(shop.owned, next);
        shop.toMilestone = more ? next - shop.owned : 0;
        shop.milestoneIncome = more ? IncomeOf(shop, next) : shop.income;
    }

    void RefreshAll() {
        const BuyableBonuses& bonuses = _assets.BuyableBonuses();
        // Read before the loop, because Refresh reaches IncomeOf, which multiplies by this value.
        _reputationMultiplier = _assets.Reputation().GetProfitMultiplier();
        for (int k = 0; k < ShopCount; ++k) {
            const auto type = static_cast<GeneratorType>(k + 1);
            _shops[k].upgradeProfit = bonuses.GetProfitMultiplierForGenerator(type);
            _shops[k].upgradeSpeed = bonuses.GetSpeedMultiplierForGenerator(type);
            Refresh(_shops[k]);
        }
    }

    void StartRun() {
        for (Shop& shop : _shops) {
            shop.owned = 0;
            shop.isAuto = false;
        }
        // The free unit gives a new run its first income; without it no shop would earn and
        // nothing could be afforded.
        _shops[0].owned = 1;
        RefreshAll();
    }

    void Reset() {
        Currency& currency = _assets.Currency();
        _assets.BuyableBonuses().ResetPurchased();
        _assets.BuyableManagers().ResetPurchased();
        _assets.Reputation().RestoreToDefault();
        // The finished run is added to the previous ones before CurrentRun is cleared, or its
        // earnings would be lost.
        currency.SetPreviousRuns(currency.PreviousRuns() + currency.CurrentRun());
        currency.SetCurrentRun(BigFloat());
        currency.SetValue(BigFloat());
        _result.ResetSeconds.push_back(_time);
        _runStart = _time;
        // Comes last, since it recalculates the incomes from the cleared upgrades and the restored
        // reputation. FirstUnitSeconds and MoneyEarned are left alone and so span all runs.
        StartRun();
    }

    double PlayShare() const {
        // A session length of 0 or less means a player who never leaves, so the share is 1. With
        // 15 minutes of play and 165 of break it is 900 / 10800, about 0.083.
        const double cycle = _pattern.SessionSeconds + _pattern.BreakSeconds;
        return _pattern.SessionSeconds <= 0.0 || cycle <= 0.0 ? 1.0
                                                              : _pattern.SessionSeconds / cycle;
    }

    // Share of a shop's flow the player gets on average, while playing, and while away.
    double AverageShare(const Shop& shop) const {
        // A manual shop earns only while it is tapped: at 70% efficiency and a play share of 0.083
        // the player gets about 0.058 of its flow. An automatic shop gives all of it.
        return shop.isAuto ? 1.0 : _pattern.ManualEfficiency * PlayShare();
    }
    double PlayingShare(const Shop& shop) const {
        return shop.isAuto ? 1.0 : _pattern.ManualEfficiency;
    }
    static double AwayShare(const Shop& shop) { return shop.isAuto ? 1.0 : 0.0; }

    template <typename Share>
    BigFloat Flow(Share share) const {
        BigFloat total;
        for (const Shop& shop : _shops) {
            total = total + shop.income * BigFloat(share(shop));
        }
        return total;
    }

    // Seconds until `cost` is affordable at the average flow, plus the
    // seconds the option takes to pay its price back.
    double Score(BigFloat cost, BigFloat gainPerSecond, BigFloat averageFlow) const {
        // An option that adds no income can never pay itself back. Infinity keeps it from being
        // chosen, as BestOption takes only scores below its starting Infinity.
        if (!(gainPerSecond > BigFloat(0.0f))) {
            return Infinity;
        }
        const BigFloat missing = cost - _assets.Currency().Value();
        double wait = 0.0;
        if (missing > BigFloat(0.0f)) {
            wait = averageFlow > BigFloat(0.0f) ? ToSeconds(missing / averageFlow) : Infinity;
        }
        // Lower is better. With 100 in hand, a cost of 400, a flow of 10 and a gain of 5, the wait
        // is 30 s and the payback 80 s, so the score is 110.
        return wait + ToSeconds(cost / gainPerSecond);
    }

    // Scores units, upgrades and managers on one scale and returns the lowest. On a tie the option
    // considered first stays, and kind remains None when nothing has a finite score.
    Option BestOption() const {
        const BigFloat average = Flow([this](const Shop& s) { return AverageShare(s); });
        Option best;
        double bestScore = Infinity;
        auto consider = [&](Option::Kind kind, int index, BigFloat cost, BigFloat gain,
                            std::int32_t count = 1) {
            const double score = Score(cost, gain, average);
            if (score < bestScore) {
                bestScore = score;
                best = {kind, index, cost, count};
            }
        };
        // One unit, or the batch up to the next milestone (the panel's "Next").
        for (int k = 0; k < ShopCount; ++k) {
            const Shop& shop = _shops[k];
            const BigFloat share(AverageShare(shop));
            const BigFloat& costBase = shop.data->InitialCost();
            const BigFloat& rate = shop.data->Rate();
            consider(Option::Unit, k, Incremental::CostNext(costBase, rate, shop.owned),
                     (shop.nextIncome - shop.income) * share);
            // A distance of 1 is the single unit already considered above. The batch is scored as
            // one purchase, so a jump in income at the milestone can justify units that would not
            // pay singly.
            if (shop.toMilestone > 1) {
                consider(Option::Unit, k,
                         Incremental::Cost(shop.toMilestone, costBase, rate, shop.owned),
                         (shop.milestoneIncome - shop.income) * share, shop.toMilestone);
            }
        }
        const BigFloat reputation = _assets.Reputation().GetCurrentReputation();
        const BigFloat perPoint = _assets.Reputation().BonusPerReputationPoint();
        for (const auto& offer : _assets.BuyableBonuses().GetBonusesToDisplay(MenuRows)) {
            const BuyableBonus& bonus = offer.Bonus;
            BigFloat gain;
            if (bonus.MultiplierType() == MultiplierType::Reputation) {
                // A reputation upgrade raises the bonus per point and so scales every shop alike.
                // With 100 points, 0.02 per point and an upgrade of 0.01, the multiplier goes from
                // 3 to 4, a gain of a third of the average flow.
                const BigFloat now = BigFloat(1.0f) + reputation * perPoint;
                const BigFloat after =
                    BigFloat(1.0f) + reputation * (perPoint + BigFloat(bonus.Multiplier()));
                gain = average * (after / now - BigFloat(1.0f));
            } else {
                for (int k = 0; k < ShopCount; ++k) {
                    const auto type = static_cast<GeneratorType>(k + 1);
                    if (bonus.Generator() == GeneratorType::All || bonus.Generator() == type) {
                        gain = gain + _shops[k].income * BigFloat(AverageShare(_shops[k]));
                    }
                }
                // Tripling a shop's income adds twice what it earns now, hence the - 1. The same
                // sum serves profit and speed, since a cycle three times as fast also triples
                // money per second.
                gain = gain * (BigFloat(bonus.Multiplier()) - BigFloat(1.0f));
            }
            consider(Option::Upgrade, offer.Index, bonus.Price(), gain);
        }
        for (const auto& offer : _assets.BuyableManagers().GetManagersToDisplay(MenuRows)) {
            const Shop& shop = _shops[static_cast<int>(offer.Manager.Generator()) - 1];
            // A manager's worth is the part of the income now missed: at an average share of 0.058
            // that is 0.942 of it. A shop without units has no income, so its manager scores
            // Infinity.
            consider(Option::Manager, offer.Index, offer.Manager.Price(),
                     shop.income * BigFloat(1.0 - AverageShare(shop)));
        }
        return best;
    }

    bool IsPlaying(double time) const {
        if (_pattern.SessionSeconds <= 0.0) {
            return true;
        }
        // Cycles are counted from time 0 and begin with the session. The moment of leaving already
        // counts as away, which agrees with the comparison in NextSwitch.
        return std::fmod(time, _pattern.SessionSeconds + _pattern.BreakSeconds) <
               _pattern.SessionSeconds;
    }

    // The next moment the player arrives or leaves.
    double NextSwitch(double time) const {
        if (_pattern.SessionSeconds <= 0.0) {
            return Infinity;
        }
        const double cycle = _pattern.SessionSeconds + _pattern.BreakSeconds;
        const double start = std::floor(time / cycle) * cycle;
        const double leave = start + _pattern.SessionSeconds;
        // With 15 minutes of play and 165 of break, time 300 gives 900, when the player leaves,
        // and time 1000 gives 10800, when the next session starts.
        return time < leave ? leave : start + cycle;
    }

    // Adds to three tallies: the money in hand, which purchases lower, the current run's total,
    // which a reset clears, and the total of the whole estimate. The caller moves the time.
    void Earn(BigFloat flow, double seconds) {
        const BigFloat amount = flow * BigFloat(seconds);
        Currency& currency = _assets.Currency();
        currency.SetValue(currency.Value() + amount);
        currency.SetCurrentRun(currency.CurrentRun() + amount);
        _result.MoneyEarned = _result.MoneyEarned + amount;
    }

    // Only automatic shops earn while the player is away.
    void WaitForNextSession() {
        const double arrival = std::min(NextSwitch(_time), _horizon);
        Earn(Flow([](const Shop& s) { return AwayShare(s); }), arrival - _time);
        _time = arrival;
        // Called after the time has moved, so the moment noted is the end of the step in which the
        // ratio was reached.
        NoteDoubling();
    }

    void NoteDoubling() {
        // Negative means not seen yet, so only the first time is kept.
        if (_result.FirstDoublingResetSeconds < 0.0 &&
            _assets.Reputation().GetRatioIfReset() >= BigFloat(2.0f)) {
            _result.FirstDoublingResetSeconds = _time;
        }
    }

    // Lets time pass until the money reaches `cost`; false at the horizon.
    // Time moves in steps of at most a minute or 1% of the elapsed time, so
    // the moment a reset first pays is seen closely.
    bool EarnUntil(BigFloat cost) {
        // Both flows can be worked out once, because incomes change only through purchases and
        // resets, and neither happens while waiting.
        const BigFloat playing = Flow([this](const Shop& s) { return PlayingShare(s); });
        const BigFloat away = Flow([](const Shop& s) { return AwayShare(s); });
        while (_assets.Currency().Value() < cost) {
            if (_time >= _horizon) {
                return false;
            }
            // The step also ends at the next arrival or departure, so one flow holds for all of
            // it. The minute rules up to 6000 s, after which 1% is longer: 864 s after a day.
            const double stepEnd =
                std::min({NextSwitch(_time), _horizon, _time + std::max(60.0, 0.01 * _time)});
            const BigFloat flow = IsPlaying(_time) ? playing : away;
            // Without a flow, as when the player is away and no shop is automatic, time passes
            // unpaid and the division below is avoided.
            if (!(flow > BigFloat(0.0f))) {
                _time = stepEnd;
                continue;
            }
            // A hair more than needed, so float rounding cannot leave the
            // money a hair short forever.
            const double needed =
                ToSeconds((cost - _assets.Currency().Value()) / flow) * (1.0 + 1e-6);
            if (_time + needed <= stepEnd) {
                Earn(flow, needed);
                _time += needed;
            } else {
                // The money will not be there within this step, so the whole step is earned and
                // the loop looks again. An infinite wait ends up here too.
                Earn(flow, stepEnd - _time);
                _time = stepEnd;
            }
            NoteDoubling();
        }
        return true;
    }

    // The index depends on the kind: for units it is the number owned after the purchase, for
    // upgrades and managers their place in the game's list.
    void Keep(PacingPurchase::Kind kind, GeneratorType shop, std::int32_t count, std::int32_t index,
              BigFloat price) {
        if (_pattern.KeepPurchases) {
            _result.Purchases.push_back({_time, kind, shop, count, index, price});
        }
    }

    void Buy(const Option& option) {
        Currency& currency = _assets.Currency();
        // EarnUntil has already brought the money up to the cost, so this does not go below zero.
        currency.SetValue(currency.Value() - option.cost);
        switch (option.kind) {
            case Option::Unit: {
                Shop& shop = _shops[option.index];
                // A reset sets owned back to 0, so the time is checked as well; a unit bought
                // again in a later run must not replace the first one's time.
                if (shop.owned == 0 && _result.FirstUnitSeconds[option.index] < 0.0) {
                    _result.FirstUnitSeconds[option.index] = _time;
                }
                shop.owned += option.count;
                _result.UnitsBought += option.count;
                Keep(PacingPurchase::Kind::Units, static_cast<GeneratorType>(option.index + 1),
                     option.count, shop.owned, option.cost);
                // Units change the income of this shop alone, so the others keep their cached
                // values.
                Refresh(shop);
                break;
            }
            case Option::Upgrade: {
                BuyableBonuses& bonuses = _assets.BuyableBonuses();
                bonuses.SetIsPurchased(option.index);
                const BuyableBonus bonus = bonuses.GetBonus(option.index);
                // Reputation upgrades take effect through the bonus per point, which must be
                // raised before RefreshAll reads the profit multiplier.
                if (bonus.MultiplierType() == MultiplierType::Reputation) {
                    _assets.Reputation().AddToBonusPerReputationPoint(BigFloat(bonus.Multiplier()));
                }
                ++_result.UpgradesBought;
                Keep(PacingPurchase::Kind::Upgrade, bonus.Generator(), 1, option.index,
                     option.cost);
                RefreshAll();
                break;
            }
            case Option::Manager: {
                _assets.BuyableManagers().SetIsPurchased(option.index);
                const auto type = _assets.BuyableManagers().GetManager(option.index).Generator();
                // Only the share of the income the player receives changes, and that is read from
                // isAuto each time, so no refresh is needed.
                _shops[static_cast<int>(type) - 1].isAuto = true;
                ++_result.ManagersBought;
                Keep(PacingPurchase::Kind::Manager, type, 1, option.index, option.cost);
                break;
            }
            case Option::None:
                break;
        }
    }

    EconomyAssets _assets;
    PlayPattern _pattern;
    double _horizon;
    double _time = 0.0;
    double _runStart = 0.0;
    std::array<Shop, ShopCount> _shops;
    BigFloat _reputationMultiplier;
    PacingEstimate _result;
};

}  // namespace

std::span<const PacingScenario> PacingScenarios() {
    constexpr double Minute = 60.0;
    constexpr double Hour = 3600.0;
    constexpr double Day = 86400.0;
    // Static, because the returned span points into this array after the function has ended. Each
    // pattern gives the session and break in seconds, the manual efficiency, the reset ratio, the
    // shortest run before a reset and whether to keep the purchases.
    static constexpr PacingScenario scenarios[] = {
        {"Always playing, tapping keeps manual shops at 70%, no reset (first 2 days)",
         {0.0, 0.0, 0.7, 0.0, 0.0, false},
         2 * Day},
        {"15 minutes of play every 3 hours, resetting (after an hour or more) whenever a reset "
         "triples the reputation bonus (14 days)",
         {15 * Minute, 165 * Minute, 0.7, 3.0, Hour, false},
         14 * Day},
        {"15 minutes of play every 3 hours, never resetting (14 days)",
         {15 * Minute, 165 * Minute, 0.7, 0.0, 0.0, false},
         14 * Day},
        {"Always playing, resetting whenever a reset doubles the reputation bonus (14 days)",
         {0.0, 0.0, 0.7, 2.0, 0.0, false},
         14 * Day},
    };
    return scenarios;
}

PacingEstimate EstimatePacing(const EconomyContent& content, const PlayPattern& pattern,
                              double horizonSeconds) {
    return Estimator(content, pattern, horizonSeconds).Run();
}

}  // namespace rue
