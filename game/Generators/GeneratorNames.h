#pragma once

#include <string>

#include "game/DataAssets/Enums.h"

namespace rue {

// The display names of the shops, as every menu shows them ("Cheese Shop").
class GeneratorNames {
public:
    // The name of a shop, or "All Shops" for `All`. `Percent` and values
    // outside the enumeration have no name: a std::out_of_range error.
    static const std::string& GetNameFor(GeneratorType type);
};

}  // namespace rue
