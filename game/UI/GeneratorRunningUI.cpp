/*
 * Keeps a shop's running view current by two routes. Update pushes what changes with the shop
 * (fast bar, inactive hint, milestone fill, buy button) and then rests until the generator wakes
 * it. BindTexts gives the progress bar and four labels callbacks that work out their value when
 * the widget asks, so time can move on while Update rests. Each text callback returns false and
 * leaves the string alone if its inputs match those of its last text. SetGenerator has to come
 * first, since both routes need the generator it stores.
 */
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
#include "game/UI/DisplayNotation.h"
#include "game/UI/GeneratorBuyButton.h"
#include "game/UI/SpawnUnlocks.h"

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
    // Update ends by putting the view to rest, so without this registration a purchase would leave
    // the hints and the milestone fill as they were.
    generator.WakeOnChange(*this);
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

bool GeneratorRunningUI::IsShortCycle(const Generator& generator) {
    const BigFloat& cycle = generator.CycleSeconds();
    // The remembered answer holds only for the exact value and exponent it was worked out for. The
    // known flag covers the first call, when a default _shortCycleFor might match the cycle by
    // chance.
    if (!_shortCycleKnown || cycle.Value() != _shortCycleFor.Value() ||
        cycle.Exponent() != _shortCycleFor.Exponent()) {
        _shortCycle = cycle <= kFastCycle;
        _shortCycleFor = cycle;
        _shortCycleKnown = true;
    }
    return _shortCycle;
}

void GeneratorRunningUI::Update() {
    Generator* generator = _generator.Get();
    if (generator == nullptr) {
        return;
    }
    // Bound from the first frame on, when the shop has its economy: a label
    // read before still shows what it was built with.
    if (!_textsBound) {
        BindTexts();
    }
    // Both conditions count: a 0.1 s cycle that is still started by hand keeps the ordinary bar
    // until the shop becomes automatic.
    const bool fast = generator->IsAuto() && IsShortCycle(*generator);
    ShowExactly(_w.fastProgressBar.Get(), fast);
    ShowExactly(_w.inactiveIndicator.Get(), !generator->IsRunning());
    // _bonusOwned starts at -1, so the first pass sets the fill even at 0 units; later passes do
    // so only after the count changes.
    if (engine::Image* bonus = _w.bonusProgressBar.Get();
        bonus != nullptr && generator->Owned() != _bonusOwned) {
        bonus->SetFillAmount(generator->GetProgressToNextBonus());
        _bonusOwned = generator->Owned();
    }
    if (GeneratorBuyButton* buy = _w.buyButton.Get()) {
        buy->UpdateDisplay(*generator);
    }
    // Nothing above changes until the shop does, which wakes the view.
    SetResting(true);
}

void GeneratorRunningUI::BindTexts() {
    _textsBound = true;
    const engine::Ref<engine::Component> self(this);
    // Pairs a label with the member function that writes it and skips a label that is not set. The
    // writer's bool goes straight back to the label.
    auto bind = [&](const engine::Ref<engine::Label>& ref, auto write) {
        if (engine::Label* label = ref.Get()) {
            label->Bind(self, [this, write](std::string& text) { return (this->*write)(text); });
        }
    };
    bind(_w.revenue, &GeneratorRunningUI::WriteRevenue);
    bind(_w.count, &GeneratorRunningUI::WriteCount);
    bind(_w.nextBonus, &GeneratorRunningUI::WriteNextBonus);
    bind(_w.remainingTime, &GeneratorRunningUI::WriteRemainingTime);
    if (engine::Slider* bar = _w.progressBar.Get()) {
        bar->Bind(self, [this] { return Progress(); });
    }
}

float GeneratorRunningUI::Progress() {
    const Generator* generator = _generator.Get();
    if (generator == nullptr) {
        return 0.0f;
    }
    // Fast shops show a full bar: their cycles are too short to follow.
    if (generator->IsAuto() && IsShortCycle(*generator)) {
        return 1.0f;
    }
    // Read against the wall clock at the moment the slider asks, which keeps the bar moving
    // between wakes.
    return generator->GetProgress(WallClock().NowTicks());
}

bool GeneratorRunningUI::WriteRevenue(std::string& text) {
    Generator* generator = _generator.Get();
    if (generator == nullptr) {
        return false;
    }
    // Fast shops show what they earn a second, the others what a cycle pays.
    const bool fast = generator->IsAuto() && IsShortCycle(*generator);
    const BigFloat amount =
        fast ? generator->GetProductionPerSeconds() : generator->GetCurrentProduction();
    const AmountFormat format = UIAmountFormat(GetScene());
    // Amount, rate flag and notation are compared together because each alters the text: a shop
    // turning fast needs the "/sec" ending even if its number stays the same. Testing first also
    // saves the formatting.
    if (!_revenueInputs.Changed(KeyOf(amount), fast, format)) {
        return false;
    }
    AmountStrings(amount, false, format, _revenueStrings);
    text.assign(_revenueStrings.real);
    text += ' ';
    text += _revenueStrings.unit;
    if (fast) {
        text += "/sec";
    }
    return true;
}

bool GeneratorRunningUI::WriteCount(std::string& text) {
    const Generator* generator = _generator.Get();
    if (generator == nullptr || !_countInputs.Changed(generator->Owned())) {
        return false;
    }
    text = std::to_string(generator->Owned());
    return true;
}

bool GeneratorRunningUI::WriteNextBonus(std::string& text) {
    const Generator* generator = _generator.Get();
    if (generator == nullptr) {
        return false;
    }
    const std::int32_t level = generator->GetNextBonusLevel();
    if (!_nextBonusInputs.Changed(level)) {
        return false;
    }
    text = level >= 1 ? std::to_string(level) : std::string();
    return true;
}

bool GeneratorRunningUI::WriteRemainingTime(std::string& text) {
    Generator* generator = _generator.Get();
    if (generator == nullptr) {
        return false;
    }
    float seconds = 0.0f;
    // Unlike the bar and the revenue, this does not ask for IsAuto, so a hand-started 0.1 s cycle
    // also reads as 0 seconds left.
    if (!IsShortCycle(*generator)) {
        seconds = generator->GetRemainingSeconds(WallClock().NowTicks());
    }
    const RemainingTime shown = Shown(seconds);
    if (!_remainingInputs.Changed(shown.form, shown.ticks)) {
        return false;
    }
    text = Write(shown);
    return true;
}

GeneratorRunningUI::RemainingTime GeneratorRunningUI::Shown(float seconds) {
    double s = static_cast<double>(seconds);
    // Rounding up comes before the form is chosen, so the two agree: 59.2 becomes 60 and takes
    // form 2, minutes and seconds, instead of reading as 60 seconds.
    if (s >= 5.0) {
        s = std::ceil(s);
    }
    // Rounding absorbs float error: 4.2f lies just under 4.2 and gives about 4199.9998, which
    // becomes 4200 where a plain cast would cut it to 4199.
    const auto milliseconds = static_cast<std::int64_t>(std::llround(s * 1000.0));
    const std::int64_t ticks = milliseconds * engine::Clock::TicksPerMillisecond;
    const int form = s >= 3600.0 ? 3 : s >= 60.0 ? 2 : s >= 5.0 ? 1 : 0;
    return {form, ticks};
}

std::string GeneratorRunningUI::Write(RemainingTime time) {
    switch (time.form) {
        case 3:
            return engine::Format::Duration(time.ticks, "h\\h\\ mm\\m\\ ss\\s");
        case 2:
            return engine::Format::Duration(time.ticks, "m\\m\\ ss\\s");
        case 1:
            return engine::Format::Duration(time.ticks, "s\\s");
        default:
            return engine::Format::Duration(time.ticks, "s\\.f\\s");
    }
}

std::string GeneratorRunningUI::FormatRemainingTime(float seconds) {
    return Write(Shown(seconds));
}

void GeneratorRunningUI::ClickOnBuy() {
    if (Generator* generator = _generator.Get()) {
        // The quantity is worked out at the press, from the buy option selected at that moment.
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
