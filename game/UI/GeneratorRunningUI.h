#pragma once

#include <cstdint>
#include <string>

#include "engine/Scene/Component.h"
#include "engine/Scene/Ref.h"
#include "game/BigFloat/BigFloat.h"
#include "game/BigFloat/Notation.h"
#include "game/UI/TextInputs.h"

namespace rue::engine {
class GameObject;
class Image;
class Label;
class Slider;
}  // namespace rue::engine

namespace rue {

class Generator;
class GeneratorBuyButton;
class GeneratorIcons;

// The view of a shop panel once the shop owns a unit: name and icon, the
// production bar and revenue, units owned, progress to the next milestone,
// time left in the cycle, and the quantity buy button. The hints and the
// milestone fill follow the shop, resting until it changes; the bar and the
// texts are bound to their widgets and worked out when read, the texts
// written only when what they show changed.
class GeneratorRunningUI : public engine::Component {
public:
    struct Widgets {
        engine::Ref<engine::Label> title;
        engine::Ref<engine::Image> icon;
        engine::Ref<engine::Label> revenue;
        engine::Ref<engine::Slider> progressBar;
        engine::Ref<engine::GameObject> fastProgressBar;
        engine::Ref<engine::Image> bonusProgressBar;
        engine::Ref<GeneratorBuyButton> buyButton;
        engine::Ref<engine::Label> count;
        engine::Ref<engine::Label> nextBonus;
        engine::Ref<engine::Label> remainingTime;
        engine::Ref<engine::GameObject> inactiveIndicator;
    };

    GeneratorRunningUI(const GeneratorIcons& icons, Widgets widgets)
        : _icons(&icons), _w(std::move(widgets)) {}

    // Attaches the view to its shop: sets the title to the shop's name and
    // the icon to its picture, once.
    void SetGenerator(Generator& generator);
    // Shows or hides the view, touching it only when its state differs.
    void SetActive(bool active);

    void Update() override;

    // Bound to the press of the buy button.
    void ClickOnBuy();
    // Bound to the press of the panel's milestones button.
    void ShowUnlocks();

    // The remaining-time text for `seconds` left (already 0 for very short
    // cycles): whole seconds rounded up from 5 s on, tenths below, hours
    // and minutes as they apply; no sign and no days.
    static std::string FormatRemainingTime(float seconds);

private:
    // What a remaining-time text is made of: which of the four forms, and
    // the duration it shows, already rounded as it shows it.
    struct RemainingTime {
        int form = 0;
        std::int64_t ticks = 0;
    };
    static RemainingTime Shown(float seconds);
    static std::string Write(RemainingTime time);

    // Whether the shop's cycle is one of the very short ones, remembered for
    // the cycle time last asked about: the bar, the revenue and the timer
    // ask every frame, and the cycle changes only with a purchase.
    bool IsShortCycle(const Generator& generator);

    void BindTexts();
    // The production bar's fill: the cycle's progress now, full for fast shops.
    float Progress();
    bool WriteRevenue(std::string& text);
    bool WriteCount(std::string& text);
    bool WriteNextBonus(std::string& text);
    bool WriteRemainingTime(std::string& text);

    const GeneratorIcons* _icons;
    Widgets _w;
    engine::Ref<Generator> _generator;
    bool _textsBound = false;
    std::int32_t _bonusOwned = -1;  // units the milestone fill was computed for
    BigFloat _shortCycleFor;
    bool _shortCycle = false;
    bool _shortCycleKnown = false;
    TextInputs<AmountKey, bool, AmountFormat> _revenueInputs;
    BigFloatStrings _revenueStrings;  // reused by every revenue text
    TextInputs<std::int32_t> _countInputs;
    TextInputs<std::int32_t> _nextBonusInputs;
    TextInputs<int, std::int64_t> _remainingInputs;
};

}  // namespace rue
