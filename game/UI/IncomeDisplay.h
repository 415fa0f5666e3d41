#pragma once

#include <string>

#include "engine/Scene/Component.h"
#include "engine/Scene/Ref.h"
#include "game/BigFloat/BigFloat.h"
#include "game/BigFloat/Conversions.h"
#include "game/BigFloat/Notation.h"
#include "game/UI/TextInputs.h"

namespace rue::engine {
class Label;
}

namespace rue {

class GeneratorsManager;

// The street's income under the money in the head-up display ("+1.234
// million /s"): what the shops earn per second now (see
// GeneratorsManager::GetIncomePerSecond), written again only when it changed.
class IncomeDisplay : public engine::Component {
public:
    // `generators` must outlive the component.
    IncomeDisplay(const GeneratorsManager& generators, engine::Ref<engine::Label> label)
        : _generators(&generators), _label(std::move(label)) {}

    void Start() override;

    // The line for an income of `perSecond`, the amount written the way the
    // money is.
    static std::string Text(const BigFloat& perSecond, AmountFormat format);

private:
    const GeneratorsManager* _generators;
    engine::Ref<engine::Label> _label;
    TextInputs<AmountKey, AmountFormat> _inputs;
};

}  // namespace rue
