#include "game/DataAssets/Reputation.h"

#include <cmath>

#include "game/BigFloat/Conversions.h"

namespace rue {

BigFloat WholeReputation(BigFloat reputation) {
    if (reputation.Exponent() > 2) {
        return reputation;
    }
    const float asFloat =
        std::pow(10.0f, static_cast<float>(reputation.Exponent())) * reputation.Value();
    return BigFloat(std::floor(asFloat));
}

BigFloat Reputation::ReputationFor(BigFloat earnings) const {
    return (earnings / _denominator).Pow(0.5f) * _coefficient;
}

BigFloat Reputation::GetCurrentReputation() const {
    const BigFloat& earnings = _currency->PreviousRuns();
    if (!_heldKnown || earnings.Value() != _heldFor.Value() ||
        earnings.Exponent() != _heldFor.Exponent()) {
        _held = WholeReputation(ReputationFor(earnings));
        _heldFor = earnings;
        _heldKnown = true;
    }
    return _held;
}

BigFloat Reputation::GetPendingReputation() const {
    const BigFloat total = ReputationFor(_currency->PreviousRuns() + _currency->CurrentRun());
    return WholeReputation(total - GetCurrentReputation());
}

BigFloat Reputation::GetProfitMultiplier() const {
    return BigFloat(1.0f) + GetCurrentReputation() * _bonusPerReputationPoint;
}

BigFloat Reputation::GetProfitMultiplierAfterReset() const {
    // The reset makes this run's earnings an earlier run's: the reputation
    // held then is that of all earnings so far, summed as the reset sums them.
    const BigFloat held =
        WholeReputation(ReputationFor(_currency->PreviousRuns() + _currency->CurrentRun()));
    return BigFloat(1.0f) + held * _defaultBonusPerReputationPoint;
}

BigFloat Reputation::GetRatioIfReset() const {
    const BigFloat current = GetCurrentReputation();
    const BigFloat pending = GetPendingReputation();
    const BigFloat afterReset = BigFloat(1.0f) + (current + pending) * _bonusPerReputationPoint;
    const BigFloat now = BigFloat(1.0f) + current * _bonusPerReputationPoint;
    return afterReset / now;
}

bool Reputation::IsRatioIfResetAtLeast(float ratio) const {
    const BigFloat& previous = _currency->PreviousRuns();
    if (!_shortKnown || _shortRatio != ratio || !SameBits(previous, _shortPrevious) ||
        !SameBits(_bonusPerReputationPoint, _shortBonus)) {
        _shortKnown = true;
        _shortRatio = ratio;
        _shortPrevious = previous;
        _shortBonus = _bonusPerReputationPoint;
        _shortBound = false;
        // The ratio reaches `ratio` once the reputation after a reset reaches
        //   needed = (ratio x (1 + held x bonus) - 1) / bonus,
        // that is once all earnings reach denominator x (needed / coefficient)^2.
        // Both are taken a hundredth short, which keeps the bound below the
        // true one whatever the single-precision rounding and the whole-number
        // rule (which only lowers the reputation). The margin needs the bonus a
        // reset aims at to be worth something: below half the base profit, or
        // with parameters that are not positive, the ratio is always computed.
        const BigFloat zero;
        if (_bonusPerReputationPoint > zero && _coefficient > zero && _denominator > zero) {
            const BigFloat held = GetCurrentReputation();
            const BigFloat aim =
                BigFloat(ratio) * (BigFloat(1.0f) + held * _bonusPerReputationPoint) -
                BigFloat(1.0f);
            if (aim >= BigFloat(0.5f)) {
                const BigFloat needed = aim / _bonusPerReputationPoint * BigFloat(0.99f);
                const BigFloat root = needed / _coefficient;
                const BigFloat earnings = _denominator * root * root * BigFloat(0.99f);
                _shortBelow = earnings - previous;
                _shortBound = _shortBelow > zero;
            }
        }
    }
    if (_shortBound && _currency->CurrentRun() < _shortBelow) {
        return false;
    }
    return GetRatioIfReset() >= BigFloat(ratio);
}

void Reputation::AddToBonusPerReputationPoint(BigFloat value) {
    _bonusPerReputationPoint = _bonusPerReputationPoint + value;
}

void Reputation::RestoreToDefault() {
    _bonusPerReputationPoint = _defaultBonusPerReputationPoint;
}

}  // namespace rue
