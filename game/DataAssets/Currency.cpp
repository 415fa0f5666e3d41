/*
 * Zeroes the spendable money and both earnings totals in one call.
 */
#include "game/DataAssets/Currency.h"

namespace rue {

void Currency::ResetAll() {
    _value = BigFloat();
    _previousRuns = BigFloat();
    _currentRun = BigFloat();
}

}  // namespace rue
