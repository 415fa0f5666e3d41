/*
 * Keeps a shop's buy button, quantity and price in step with the buy option through callbacks that
 * run when the button or a label is read. UpdateDisplay only binds these callbacks, again whenever
 * the shop changes. Each callback takes its count from Quantity, so the button and the three
 * labels agree on it, and both price labels draw on the one cost kept by PriceTexts.
 */
#include "game/UI/GeneratorBuyButton.h"

#include <algorithm>
#include <string>

#include "engine/UI/Button.h"
#include "engine/UI/Label.h"
#include "game/Generators/Generator.h"
#include "game/UI/BuyOptionSelector.h"
#include "game/UI/DisplayNotation.h"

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
            // The floor of 1 keeps the button meaningful when the shop reports 0: it then shows
            // the price of one unit and leaves it to CanBuy to refuse the press.
            return std::max<std::int32_t>(1, generator.GetCountToNextBonus());
        case BuyOption::Max:
            return std::max<std::int32_t>(1, generator.GetMaxCountToBuy());
    }
    return 1;
}

std::int32_t GeneratorBuyButton::Quantity(const Generator& generator) {
    const BuyOption option = BuyOptionSelector::CurrentBuyOption();
    // Changed stands first so that the option and units are recorded under Max too. Max is looked
    // up every time because the money it depends on is not among the recorded inputs.
    if (_quantityInputs.Changed(option, generator.Owned()) || option == BuyOption::Max) {
        _quantity = QuantityFor(option, generator);
    }
    return _quantity;
}

const BigFloatStrings& GeneratorBuyButton::PriceTexts(const Generator& generator,
                                                      std::int32_t count) {
    const AmountFormat format = UIAmountFormat(GetScene());
    if (_priceInputs.Changed(count, generator.Owned(), format)) {
        _price = generator.GetCostFor(count, format);
    }
    return _price;
}

void GeneratorBuyButton::UpdateDisplay(const Generator& generator) {
    if (_bound.Get() != &generator) {
        BindTexts(generator);
    }
}

void GeneratorBuyButton::BindTexts(const Generator& generator) {
    _bound = &generator;
    // Forgetting what each label last showed makes it write its text on the next read, even if the
    // new shop has the same numbers.
    _countTextInputs.Forget();
    _realTextInputs.Forget();
    _unitTextInputs.Forget();
    const engine::Ref<engine::Component> self(this);
    if (engine::Button* button = _button.Get()) {
        button->BindInteractable(self, [this] {
            const Generator* shop = _bound.Get();
            return shop != nullptr && shop->CanBuy(Quantity(*shop));
        });
    }
    if (engine::Label* label = _buyCount.Get()) {
        label->Bind(self, [this](std::string& text) {
            const Generator* shop = _bound.Get();
            if (shop == nullptr) {
                return false;
            }
            const std::int32_t count = Quantity(*shop);
            // Returning false leaves the label's text as it is, so the string is rebuilt only for
            // a new count.
            if (!_countTextInputs.Changed(count)) {
                return false;
            }
            text = "Buy\nx" + std::to_string(count);
            return true;
        });
    }
    // Each price label needs inputs of its own: with a shared set, the first label read would use
    // up the change and the other would keep its old text. The inputs are members, so the callback
    // may hold them by reference after this function returns.
    auto bindPrice = [&](const engine::Ref<engine::Label>& ref,
                         TextInputs<std::int32_t, std::int32_t, AmountFormat>& inputs,
                         std::string BigFloatStrings::*part) {
        if (engine::Label* label = ref.Get()) {
            label->Bind(self, [this, &inputs, part](std::string& text) {
                const Generator* shop = _bound.Get();
                if (shop == nullptr) {
                    return false;
                }
                const std::int32_t count = Quantity(*shop);
                if (!inputs.Changed(count, shop->Owned(), UIAmountFormat(GetScene()))) {
                    return false;
                }
                text = PriceTexts(*shop, count).*part;
                return true;
            });
        }
    };
    bindPrice(_priceReal, _realTextInputs, &BigFloatStrings::real);
    bindPrice(_priceUnit, _unitTextInputs, &BigFloatStrings::unit);
}

}  // namespace rue
