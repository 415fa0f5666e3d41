#include "game/UI/WelcomeBack.h"

#include "engine/Core/Clock.h"
#include "engine/Text/Format.h"
#include "game/BigFloat/BigFloat.h"
#include "game/DataAssets/Currency.h"
#include "game/UI/DisplayNotation.h"

namespace rue {

WelcomeBack::WelcomeBack(engine::Ref<engine::Label> duration, engine::Ref<engine::Label> amount,
                         engine::Ref<engine::GameObject> container, Currency& currency)
    : _duration(std::move(duration)),
      _amount(std::move(amount)),
      _container(std::move(container)),
      _currency(&currency) {}

std::string WelcomeBack::DurationText(std::int64_t ticks) {
    // Whole seconds, truncated towards zero like the components of a time
    // span; the session only shows the summary for positive durations.
    const std::int64_t seconds = ticks / engine::Clock::TicksPerSecond;
    const std::int64_t days = seconds / 86'400;
    const std::int64_t hours = seconds / 3600 % 24;
    const std::int64_t minutes = seconds / 60 % 60;
    const std::int64_t secs = seconds % 60;
    const auto d = std::to_string(days);
    const auto h = std::to_string(hours);
    const auto m = std::to_string(minutes);
    const auto s = std::to_string(secs);
    if (days >= 1) {
        return engine::Format::Composite("{0}d {1}h {2}m {3}s", {d, h, m, s});
    }
    if (hours >= 1) {
        return engine::Format::Composite("{0}h {1}m {2}s", {h, m, s});
    }
    return engine::Format::Composite("{0}m {1}s", {m, s});
}

std::string WelcomeBack::DurationSentence(std::int64_t ticks) {
    return "You've been away for\n<b><color=#ff6800>" + DurationText(ticks) + "</color></b>.";
}

void WelcomeBack::Show(std::int64_t ticks) {
    if (engine::Label* label = _duration.Get()) {
        label->SetText(DurationSentence(ticks));
    }
    _measuring = true;
    StartRoutine(DisplayRoutine());
}

engine::Routine WelcomeBack::DisplayRoutine() {
    const BigFloat loadedCurrency = _currency->Value();
    co_await engine::NextFrame{};
    co_await engine::NextFrame{};
    const BigFloat amount = _currency->Value() - loadedCurrency;
    _earned = amount;
    _measuring = false;
    const BigFloatStrings strings = AmountStrings(amount, false, UIAmountFormat(GetScene()));
    if (engine::Label* label = _amount.Get()) {
        label->SetText(strings.real + " " + strings.unit);
    }
    if (engine::GameObject* container = _container.Get()) {
        container->SetActive(true);
    }
    _onDisplay.Invoke();
}

}  // namespace rue
