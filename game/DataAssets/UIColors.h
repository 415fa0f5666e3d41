#pragma once

#include "engine/Render/Color.h"

namespace rue {

// The four text colours of the menus' rich text.
class UIColors {
public:
    UIColors(engine::Color defaultText, engine::Color generatorName, engine::Color multiplier,
             engine::Color price)
        : _defaultText(defaultText),
          _generatorName(generatorName),
          _multiplier(multiplier),
          _price(price) {}

    // Ordinary text.
    const engine::Color& DefaultText() const { return _defaultText; }
    // Shop names.
    const engine::Color& GeneratorName() const { return _generatorName; }
    // Multipliers ("x 2", "+ 10%").
    const engine::Color& Multiplier() const { return _multiplier; }
    // Prices.
    const engine::Color& Price() const { return _price; }

private:
    engine::Color _defaultText;
    engine::Color _generatorName;
    engine::Color _multiplier;
    engine::Color _price;
};

}  // namespace rue
