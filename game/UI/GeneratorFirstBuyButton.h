#pragma once

#include <cstdint>
#include <string>

#include "engine/Core/Event.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Ref.h"
#include "game/BigFloat/Notation.h"
#include "game/UI/TextInputs.h"

namespace rue::engine {
class AudioClip;
class Button;
class Label;
}  // namespace rue::engine

namespace rue {

class Generator;

// The view of a shop panel while the shop owns no unit: "Unlock <name>"
// and the price of the first unit, on a button that buys it, starts the
// first cycle and opens the shop. The texts are bound to their labels and
// written when read; whether the button takes presses follows the money
// every frame.
class GeneratorFirstBuyButton : public engine::Component {
public:
    GeneratorFirstBuyButton(engine::Ref<engine::Button> firstBuyButton,
                            engine::Ref<engine::Label> unlockTitle,
                            engine::Ref<engine::Label> unlockPrice, const engine::AudioClip* clip)
        : _firstBuyButton(std::move(firstBuyButton)),
          _unlockTitle(std::move(unlockTitle)),
          _unlockPrice(std::move(unlockPrice)),
          _clip(clip) {}

    // Fired after the first purchase.
    engine::Event<>& OnBuy() { return _onBuy; }

    void SetGenerator(Generator& generator) { _generator = &generator; }
    // Shows or hides the view, touching it only when its state differs.
    void SetActive(bool active);

    void Update() override;

    // Bound to the press of the first-buy button.
    void ClickOnBuyFirst();

private:
    void BindTexts();

    engine::Ref<engine::Button> _firstBuyButton;
    engine::Ref<engine::Label> _unlockTitle;
    engine::Ref<engine::Label> _unlockPrice;
    engine::Event<> _onBuy;
    const engine::AudioClip* _clip;
    engine::Ref<Generator> _generator;
    bool _textsBound = false;
    TextInputs<const Generator*> _titleInputs;
    // The price follows the units owned and the notation.
    TextInputs<std::int32_t, AmountFormat> _priceInputs;
};

}  // namespace rue
