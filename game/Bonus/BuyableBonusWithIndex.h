#pragma once

#include <cstdint>

#include "game/Bonus/BuyableBonus.h"

namespace rue {

// An upgrade as it was when it was offered, with its position in the upgrade
// list. The position is the upgrade's identity: act on the list through
// `Index`, and read `Bonus` only for display.
struct BuyableBonusWithIndex {
    BuyableBonus Bonus;
    std::int32_t Index;
};

}  // namespace rue
