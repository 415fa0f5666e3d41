#pragma once

#include "engine/Audio/AudioClip.h"
#include "engine/Scene/Ref.h"

namespace rue::engine {
class Button;
class Image;
class Label;
}  // namespace rue::engine

namespace rue {

class Currency;
class GeneratorIcons;
class Reputation;
class UIColors;

// The widgets of one offer row, set in its template.
struct OfferRowWidgets {
    engine::Ref<engine::Label> Description;
    engine::Ref<engine::Label> Price;
    engine::Ref<engine::Image> Icon;
    engine::Ref<engine::Button> BuyButton;
};

// The data assets and the sound an offer row refers to, set in its
// template. The assets outlive the scene.
struct OfferRowAssets {
    Currency* CurrencyData = nullptr;
    Reputation* ReputationData = nullptr;
    const UIColors* ColorsData = nullptr;
    const GeneratorIcons* IconsData = nullptr;
    engine::AudioClip PurchaseClip;
};

}  // namespace rue
