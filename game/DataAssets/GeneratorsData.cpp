/*
 * Finds a shop's tuning by its distance from Bakery: Jewelry gives 11, while All (-1) and Percent
 * (12) are refused.
 */
#include "game/DataAssets/GeneratorsData.h"

namespace rue {

const GeneratorData* GeneratorsData::GetDataFor(GeneratorType type) const {
    const int index = static_cast<int>(type) - static_cast<int>(GeneratorType::Bakery);
    if (index < 0 || index >= ShopCount) {
        return nullptr;
    }
    return &_shops[static_cast<std::size_t>(index)];
}

}  // namespace rue
