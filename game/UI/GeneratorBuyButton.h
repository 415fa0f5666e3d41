#pragma once

#include <cstdint>

#include "engine/Scene/Component.h"
#include "engine/Scene/Ref.h"
#include "game/DataAssets/Enums.h"

namespace rue::engine {
class Button;
class Label;
}  // namespace rue::engine

namespace rue {

class Generator;

// The quantity buy button of a shop panel: how many units the current buy
// option buys, their price and whether the money covers them.
class GeneratorBuyButton : public engine::Component {
public:
    GeneratorBuyButton(engine::Ref<engine::Button> button, engine::Ref<engine::Label> buyCount,
                       engine::Ref<engine::Label> priceReal, engine::Ref<engine::Label> priceUnit)
        : _button(std::move(button)),
          _buyCount(std::move(buyCount)),
          _priceReal(std::move(priceReal)),
          _priceUnit(std::move(priceUnit)) {}

    // Redraws the button for `generator` (every frame, through the running view).
    void UpdateDisplay(const Generator& generator);

    // Units a press buys under `option`: 1, 10, 100, up to the next
    // milestone or as many as the money allows, never fewer than 1.
    static std::int32_t QuantityFor(BuyOption option, const Generator& generator);

private:
    engine::Ref<engine::Button> _button;
    engine::Ref<engine::Label> _buyCount;
    engine::Ref<engine::Label> _priceReal;
    engine::Ref<engine::Label> _priceUnit;
};

}  // namespace rue
