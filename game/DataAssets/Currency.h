#pragma once

#include "game/BigFloat/BigFloat.h"

namespace rue {

// The player's money. Every earning adds the same amount to `Value` and
// `CurrentRun`; spending takes from `Value` only; the prestige reset moves
// `CurrentRun` into `PreviousRuns`. Run-time state, saved by the save system.
class Currency {
public:
    // Spendable money.
    const BigFloat& Value() const { return _value; }
    void SetValue(BigFloat value) { _value = value; }

    // Total money earned in all runs before the last prestige reset.
    const BigFloat& PreviousRuns() const { return _previousRuns; }
    void SetPreviousRuns(BigFloat value) { _previousRuns = value; }

    // Total money earned in the current run.
    const BigFloat& CurrentRun() const { return _currentRun; }
    void SetCurrentRun(BigFloat value) { _currentRun = value; }

    // All three amounts back to zero.
    void ResetAll();

private:
    BigFloat _value;
    BigFloat _previousRuns;
    BigFloat _currentRun;
};

}  // namespace rue
