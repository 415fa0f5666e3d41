#include "game/UI/GeneratorBuyButton.h"

#include <algorithm>
#include <string>

#include "engine/UI/Button.h"
#include "engine/UI/Label.h"
#include "game/Generators/Generator.h"
#include "game/UI/BuyOptionSelector.h"

namespace rue {

std::int32_t GeneratorBuyButton::QuantityFor(BuyOption option, const Generator& generator) {
    switch (option) {
        case BuyOption::One:
            return 1;
        case BuyOption::Ten:
            return 10;
        case BuyOption::Hundred:
            return 100;
        case BuyOption::Next:
            return std::max<std::int32_t>(1, generator.GetCountToNextBonus());
        case BuyOption::Max:
            return std::max<std::int32_t>(1, generator.GetMaxCountToBuy());
    }
    return 1;
}

void GeneratorBuyButton::UpdateDisplay(const Generator& generator) {
    const std::int32_t count = QuantityFor(BuyOptionSelector::CurrentBuyOption(), generator);
    if (engine::Label* label = _buyCount.Get()) {
        label->SetText("Buy\nx" + std::to_string(count));
    }
    const BigFloatStrings price = generator.GetCostFor(count);
    if (engine::Label* label = _priceReal.Get()) {
        label->SetText(price.real);
    }
    if (engine::Label* label = _priceUnit.Get()) {
        label->SetText(price.unit);
    }
    if (engine::Button* button = _button.Get()) {
        button->SetInteractable(generator.CanBuy(count));
    }
}

}  // namespace rue
