#pragma once

#include <array>

#include "engine/Render/Sprite.h"
#include "game/DataAssets/Enums.h"

namespace rue {

// The icon of every shop, of upgrades for all shops and of reputation
// (percentage) upgrades.
class GeneratorIcons {
public:
    static constexpr int IconCount = 14;

    // The pictures in declaration order: bakery, cheese, wine, macarons,
    // chocolate, beret, scarves, striped shirts, perfume, luxury dress,
    // luxury bag, jewelry, all shops, percent. (Scarves come before striped
    // shirts here, unlike in the shop order.)
    explicit GeneratorIcons(std::array<engine::Sprite, IconCount> icons)
        : _icons(std::move(icons)) {}

    // The picture for a shop type, `All` or `Percent`; nothing for any other value.
    const engine::Sprite* GetIconFor(GeneratorType type) const;

private:
    std::array<engine::Sprite, IconCount> _icons;
};

}  // namespace rue
