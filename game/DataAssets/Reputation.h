#pragma once

#include "game/BigFloat/BigFloat.h"
#include "game/DataAssets/Currency.h"

namespace rue {

// Reputation, the prestige currency: money earned in earlier runs turns into
// reputation points, and each point adds `BonusPerReputationPoint` to the
// profit of every shop.
//
//   held reputation    = floor(coefficient x sqrt(previousRuns / denominator))
//   pending reputation = floor(coefficient x sqrt((previousRuns + currentRun) / denominator))
//                        - held reputation
//
// where floor is taken only below 1000 (reputation under a thousand is always
// a whole number; above, it keeps its fraction).
class Reputation {
public:
    // `currency` is the money record whose earnings give reputation; it must
    // outlive this object. `denominator` must be non-zero (the content loader
    // insists on a positive one). `defaultBonusPerReputationPoint` is the bonus
    // per point a new run starts with (0.01 in the shipped content).
    Reputation(Currency& currency, BigFloat coefficient, BigFloat denominator,
               BigFloat defaultBonusPerReputationPoint)
        : _currency(&currency),
          _coefficient(coefficient),
          _denominator(denominator),
          _defaultBonusPerReputationPoint(defaultBonusPerReputationPoint),
          _bonusPerReputationPoint(defaultBonusPerReputationPoint) {}

    const BigFloat& Coefficient() const { return _coefficient; }
    const BigFloat& Denominator() const { return _denominator; }

    // Profit added per reputation point: the default plus the multiplier of
    // every purchased reputation upgrade.
    const BigFloat& BonusPerReputationPoint() const { return _bonusPerReputationPoint; }
    void SetBonusPerReputationPoint(BigFloat value) { _bonusPerReputationPoint = value; }
    const BigFloat& DefaultBonusPerReputationPoint() const {
        return _defaultBonusPerReputationPoint;
    }

    // Reputation earned by the runs before the last reset.
    BigFloat GetCurrentReputation() const;
    // Reputation a reset now would add.
    BigFloat GetPendingReputation() const;
    // 1 + held reputation x bonus per point.
    BigFloat GetProfitMultiplier() const;
    // The profit multiplier a reset now would start the next run with:
    // 1 + (held + pending) x the default bonus per point, since the reset
    // takes back the reputation upgrades (their share returns as they are
    // bought again). What GetProfitMultiplier gives right after the reset.
    BigFloat GetProfitMultiplierAfterReset() const;
    // The factor by which the profit multiplier would grow if the player
    // reset now: (1 + (held + pending) x bonus) / (1 + held x bonus).
    BigFloat GetRatioIfReset() const;
    // `GetRatioIfReset() >= BigFloat(ratio)`, the same answer at a fraction of
    // the cost for the menu's badge and the bot that ask it every frame: for
    // given earlier runs and bonus per point it keeps the earnings of this
    // run below which the ratio surely falls short (with a margin far above
    // the arithmetic's rounding), and computes the ratio only from there.
    bool IsRatioIfResetAtLeast(float ratio) const;

    // Bonus per point += value (a reputation upgrade was bought).
    void AddToBonusPerReputationPoint(BigFloat value);
    // Bonus per point back to the default (a new run, or before saved
    // reputation upgrades are applied again).
    void RestoreToDefault();

private:
    // Reputation for an amount of earnings, before the whole-number rule.
    BigFloat ReputationFor(BigFloat earnings) const;

    Currency* _currency;
    BigFloat _coefficient;
    BigFloat _denominator;
    BigFloat _defaultBonusPerReputationPoint;
    BigFloat _bonusPerReputationPoint;
    // The held reputation for the last earnings it was computed from: every
    // shop's production asks for it every frame, and it changes only with a
    // reset.
    mutable BigFloat _heldFor;
    mutable BigFloat _held;
    mutable bool _heldKnown = false;
    // IsRatioIfResetAtLeast's bound: this run's earnings below which a reset
    // falls short of `_shortRatio`, for the earlier runs and bonus per point
    // it was worked out from; none (never short) when `_shortKnown` is false.
    mutable float _shortRatio = 0.0f;
    mutable BigFloat _shortPrevious;
    mutable BigFloat _shortBonus;
    mutable BigFloat _shortBelow;
    mutable bool _shortKnown = false;
    mutable bool _shortBound = false;
};

// Reputation below 1000 counts in whole points: the value as a float, rounded
// down. From 1000 up (an exponent above 2) it is returned unchanged.
BigFloat WholeReputation(BigFloat reputation);

}  // namespace rue
