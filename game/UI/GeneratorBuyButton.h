#pragma once

#include <cstdint>
#include <string>

#include "engine/Scene/Component.h"
#include "engine/Scene/Ref.h"
#include "game/BigFloat/BigFloat.h"
#include "game/BigFloat/Notation.h"
#include "game/DataAssets/Enums.h"
#include "game/UI/TextInputs.h"

namespace rue::engine {
class Button;
class Label;
}  // namespace rue::engine

namespace rue {

class Generator;

// The quantity buy button of a shop panel: how many units the current buy
// option buys, their price and whether the money covers them. The texts are
// bound to their labels (written when read, when the quantity or the units
// owned changed), and whether the button takes presses to the money (asked
// whenever the button is drawn, tapped or looked at).
class GeneratorBuyButton : public engine::Component {
public:
    GeneratorBuyButton(engine::Ref<engine::Button> button, engine::Ref<engine::Label> buyCount,
                       engine::Ref<engine::Label> priceReal, engine::Ref<engine::Label> priceUnit)
        : _button(std::move(button)),
          _buyCount(std::move(buyCount)),
          _priceReal(std::move(priceReal)),
          _priceUnit(std::move(priceUnit)) {}

    // Follows `generator` (every frame, through the running view): binds the
    // texts and the button to it the first time, so the button takes presses
    // while the money covers the quantity.
    void UpdateDisplay(const Generator& generator);

    // Units a press buys under `option`: 1, 10, 100, up to the next
    // milestone or as many as the money allows, never fewer than 1.
    static std::int32_t QuantityFor(BuyOption option, const Generator& generator);

private:
    // The quantity under the current option, looked up again only when the
    // option or the units change (or always under Max, which follows the money).
    std::int32_t Quantity(const Generator& generator);
    // The price texts of `count` units at the units owned now.
    const BigFloatStrings& PriceTexts(const Generator& generator, std::int32_t count);
    void BindTexts(const Generator& generator);

    engine::Ref<engine::Button> _button;
    engine::Ref<engine::Label> _buyCount;
    engine::Ref<engine::Label> _priceReal;
    engine::Ref<engine::Label> _priceUnit;
    engine::Ref<const Generator> _bound;  // the shop the texts are bound to
    TextInputs<BuyOption, std::int32_t> _quantityInputs;
    std::int32_t _quantity = 1;
    TextInputs<std::int32_t, std::int32_t, AmountFormat> _priceInputs;
    BigFloatStrings _price;
    TextInputs<std::int32_t> _countTextInputs;
    TextInputs<std::int32_t, std::int32_t, AmountFormat> _realTextInputs;
    TextInputs<std::int32_t, std::int32_t, AmountFormat> _unitTextInputs;
};

}  // namespace rue
