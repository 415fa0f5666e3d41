#include "game/DataAssets/Reputation.h"

#include <cmath>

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

BigFloat Reputation::GetRatioIfReset() const {
    const BigFloat current = GetCurrentReputation();
    const BigFloat pending = GetPendingReputation();
    const BigFloat afterReset = BigFloat(1.0f) + (current + pending) * _bonusPerReputationPoint;
    const BigFloat now = BigFloat(1.0f) + current * _bonusPerReputationPoint;
    return afterReset / now;
}

void Reputation::AddToBonusPerReputationPoint(BigFloat value) {
    _bonusPerReputationPoint = _bonusPerReputationPoint + value;
}

void Reputation::RestoreToDefault() {
    _bonusPerReputationPoint = _defaultBonusPerReputationPoint;
}

}  // namespace rue
