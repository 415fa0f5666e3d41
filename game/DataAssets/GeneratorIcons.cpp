/*
 * Turns a type into a position in the icon array, then hands out a pointer into that array, which
 * stays valid only as long as the GeneratorIcons object.
 */
#include "game/DataAssets/GeneratorIcons.h"

namespace rue {
namespace {

// Position of each type's picture in the declaration order.
int SlotOf(GeneratorType type) {
    switch (type) {
        case GeneratorType::Bakery:
            return 0;
        case GeneratorType::Cheese:
            return 1;
        case GeneratorType::Wine:
            return 2;
        case GeneratorType::Macarons:
            return 3;
        case GeneratorType::Chocolate:
            return 4;
        case GeneratorType::Beret:
            return 5;
        // Scarves (type 8) take slot 6 and striped shirts (type 7) slot 7, so computing the slot
        // as type minus 1 would swap their pictures.
        case GeneratorType::Scarves:
            return 6;
        case GeneratorType::StripedShirts:
            return 7;
        case GeneratorType::Perfume:
            return 8;
        case GeneratorType::LuxuryDress:
            return 9;
        case GeneratorType::LuxuryBag:
            return 10;
        case GeneratorType::Jewelry:
            return 11;
        case GeneratorType::All:
            return 12;
        case GeneratorType::Percent:
            return 13;
    }
    // Reached only by a value that is no enumerator; GetIconFor turns it into nullptr before
    // indexing.
    return -1;
}

}  // namespace

const engine::Sprite* GeneratorIcons::GetIconFor(GeneratorType type) const {
    const int slot = SlotOf(type);
    return slot < 0 ? nullptr : &_icons[static_cast<std::size_t>(slot)];
}

}  // namespace rue
