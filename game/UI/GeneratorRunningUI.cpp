#include "game/UI/GeneratorRunningUI.h"

#include <cmath>
#include <cstdint>

#include "engine/Core/Clock.h"
#include "engine/Scene/GameObject.h"
#include "engine/Text/Format.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"
#include "engine/UI/Slider.h"
#include "game/DataAssets/GeneratorIcons.h"
#include "game/Generators/Generator.h"
#include "game/Generators/GeneratorNames.h"
#include "game/UI/BuyOptionSelector.h"
#include "game/UI/GeneratorBuyButton.h"
#include "game/UI/SpawnUnlocks.h"
#include "game/UI/UICulture.h"

namespace rue {
namespace {

// Shops that cycle this fast show a full bar and their revenue per second.
const BigFloat kFastCycle(0.2f);

void ShowExactly(engine::GameObject* object, bool shown) {
    if (object != nullptr && object->ActiveSelf() != shown) {
        object->SetActive(shown);
    }
}

}  // namespace

void GeneratorRunningUI::SetGenerator(Generator& generator) {
    _generator = &generator;
    if (engine::Label* title = _w.title.Get()) {
        title->SetText(GeneratorNames::GetNameFor(generator.Type()));
    }
    if (engine::Image* icon = _w.icon.Get()) {
        icon->SetSprite(_icons->GetIconFor(generator.Type()));
    }
}

void GeneratorRunningUI::SetActive(bool active) {
    if (GetGameObject().ActiveSelf() != active) {
        GetGameObject().SetActive(active);
    }
}

void GeneratorRunningUI::Update() {
    Generator* generator = _generator.Get();
    if (generator == nullptr) {
        return;
    }
    UpdateProgressBar();
    if (GeneratorBuyButton* buy = _w.buyButton.Get()) {
        buy->UpdateDisplay(*generator);
    }
    UpdateCounter();
    UpdateTimer();
}

void GeneratorRunningUI::UpdateProgressBar() {
    Generator& generator = *_generator;
    const std::int64_t now = WallClock().NowTicks();
    const bool fast = generator.GetCurrentTimer() <= kFastCycle && generator.IsAuto();
    ShowExactly(_w.fastProgressBar.Get(), fast);
    BigFloat amount;
    const char* suffix = "";
    if (fast) {
        if (engine::Slider* bar = _w.progressBar.Get()) {
            bar->SetValue(1.0f);
        }
        amount = generator.GetProductionPerSeconds();
        suffix = "/sec";
    } else {
        if (engine::Slider* bar = _w.progressBar.Get()) {
            bar->SetValue(generator.GetProgress(now));
        }
        amount = generator.GetCurrentProduction();
    }
    if (engine::Label* revenue = _w.revenue.Get()) {
        const BigFloatStrings text = amount.GetStrings(false, UICulture(GetScene()));
        revenue->SetText(text.real + " " + text.unit + suffix);
    }
    ShowExactly(_w.inactiveIndicator.Get(), !generator.IsRunning());
}

void GeneratorRunningUI::UpdateCounter() {
    Generator& generator = *_generator;
    if (engine::Label* count = _w.count.Get()) {
        count->SetText(std::to_string(generator.Owned()));
    }
    if (engine::Image* bonus = _w.bonusProgressBar.Get()) {
        bonus->SetFillAmount(generator.GetProgressToNextBonus());
    }
    if (engine::Label* next = _w.nextBonus.Get()) {
        const std::int32_t level = generator.GetNextBonusLevel();
        next->SetText(level >= 1 ? std::to_string(level) : std::string());
    }
}

void GeneratorRunningUI::UpdateTimer() {
    Generator& generator = *_generator;
    float seconds = 0.0f;
    if (!(generator.GetCurrentTimer() <= kFastCycle)) {
        seconds = generator.GetRemainingSeconds(WallClock().NowTicks());
    }
    if (engine::Label* label = _w.remainingTime.Get()) {
        label->SetText(FormatRemainingTime(seconds));
    }
}

std::string GeneratorRunningUI::FormatRemainingTime(float seconds) {
    double s = static_cast<double>(seconds);
    if (s >= 5.0) {
        s = std::ceil(s);
    }
    const auto milliseconds = static_cast<std::int64_t>(std::llround(s * 1000.0));
    const std::int64_t ticks = milliseconds * engine::Clock::TicksPerMillisecond;
    if (s >= 3600.0) {
        return engine::Format::Duration(ticks, "h\\h\\ mm\\m\\ ss\\s");
    }
    if (s >= 60.0) {
        return engine::Format::Duration(ticks, "m\\m\\ ss\\s");
    }
    if (s >= 5.0) {
        return engine::Format::Duration(ticks, "s\\s");
    }
    return engine::Format::Duration(ticks, "s\\.f\\s");
}

void GeneratorRunningUI::ClickOnBuy() {
    if (Generator* generator = _generator.Get()) {
        generator->Buy(
            GeneratorBuyButton::QuantityFor(BuyOptionSelector::CurrentBuyOption(), *generator));
    }
}

void GeneratorRunningUI::ShowUnlocks() {
    Generator* generator = _generator.Get();
    if (SpawnUnlocks* list = SpawnUnlocks::Instance.Get(); list && generator) {
        list->DisplayUnlocks(generator->Type());
    }
}

}  // namespace rue
