#pragma once

#include <cstdint>

#include "game/Bonus/BuyableManager.h"

namespace rue {

// A manager as it was when it was offered, with its position in the managers
// array. Act on the array through `Index`; read `Manager` only for display.
struct BuyableManagerWithIndex {
    BuyableManager Manager;
    std::int32_t Index;
};

}  // namespace rue
