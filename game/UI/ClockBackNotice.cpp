/*
 * Tells the player when shops will run again after the wall clock has fallen behind their last
 * update. Update takes the latest such time from ResumeTicks, turns it into a sentence with
 * TextFor and shows or hides the container. The wait is worked out afresh each time, so the notice
 * goes once the clock catches up. Times are wall-clock ticks, and 0 stands for no wait.
 */
#include "game/UI/ClockBackNotice.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <utility>

#include "engine/Core/Clock.h"
#include "game/Generators/Generator.h"
#include "game/Generators/GeneratorsManager.h"

namespace rue {
namespace {

constexpr std::int64_t kTicksPerMinute = 60 * engine::Clock::TicksPerSecond;
constexpr std::int64_t kTicksPerDay = 24 * 60 * kTicksPerMinute;

// The calendar day of a wall-clock time (ticks count from 0001-01-01, and
// 1970-01-01 begins a whole number of days later).
std::chrono::year_month_day DateOf(std::int64_t ticks) {
    // Both counts are cut to whole days before subtracting, which gives days since 1970-01-01, the
    // origin of sys_days.
    const std::int64_t days = ticks / kTicksPerDay - engine::Clock::UnixEpochTicks / kTicksPerDay;
    return std::chrono::year_month_day{std::chrono::sys_days{std::chrono::days{days}}};
}

}  // namespace

ClockBackNotice::ClockBackNotice(engine::Ref<GeneratorsManager> generators,
                                 engine::Ref<engine::GameObject> container,
                                 engine::Ref<engine::Label> label)
    : _generators(std::move(generators)),
      _container(std::move(container)),
      _label(std::move(label)) {}

std::int64_t ClockBackNotice::ResumeTicks(const GeneratorsManager& generators, std::int64_t now) {
    std::int64_t resume = 0;
    for (const auto& shop : generators.Generators()) {
        if (shop != nullptr && shop->IsRunning() && shop->LastUpdate() > now) {
            // With shops due at 13:40 and 13:58 the result is 13:58, since the earlier time would
            // leave one still waiting.
            resume = std::max(resume, shop->LastUpdate());
        }
    }
    return resume;
}

std::string ClockBackNotice::TextFor(std::int64_t resume, std::int64_t now) {
    // Rounded up: at the minute shown every shop runs again.
    const std::int64_t minute = (resume + kTicksPerMinute - 1) / kTicksPerMinute * kTicksPerMinute;
    // A resume time of 13:58:20 becomes the minute 13:59:00, while exactly 13:59:00 stays; the
    // remainder of the day then splits into 13 and 59.
    const std::int64_t ofDay = minute % kTicksPerDay;
    char time[8];
    std::snprintf(time, sizeof time, "%02lld:%02lld",
                  static_cast<long long>(ofDay / (60 * kTicksPerMinute)),
                  static_cast<long long>(ofDay / kTicksPerMinute % 60));
    std::string text = "The device clock went back: the shops resume ";
    // Taken from the rounded minute, so a resume at 23:59:30 today gives 00:00 and names
    // tomorrow's date.
    const std::chrono::year_month_day day = DateOf(minute);
    const std::chrono::year_month_day today = DateOf(now);
    if (day != today) {
        static constexpr std::array<const char*, 12> kMonths{
            "Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
        char date[32];
        std::snprintf(date, sizeof date, "on %u %s", static_cast<unsigned>(day.day()),
                      kMonths[static_cast<unsigned>(day.month()) - 1]);
        text += date;
        // The year appears only when it differs, as for a wait that runs past New Year.
        if (day.year() != today.year()) {
            // Appended piece by piece: GCC 12 at -O3 takes " " + a
            // temporary string for an overlapping copy (-Wrestrict).
            text += ' ';
            text += std::to_string(static_cast<int>(day.year()));
        }
        text += " ";
    }
    return text + "at " + time;
}

void ClockBackNotice::Update() {
    engine::GameObject* container = _container.Get();
    const GeneratorsManager* generators = _generators.Get();
    if (container == nullptr || generators == nullptr) {
        return;
    }
    const std::int64_t now = WallClock().NowTicks();
    const std::int64_t resume = ResumeTicks(*generators, now);
    const bool show = resume != 0;
    if (engine::Label* label = _label.Get(); show && label != nullptr) {
        std::string text = TextFor(resume, now);
        // Update runs every frame, so the label is written only when the sentence differs.
        if (text != label->Text()) {
            label->SetText(std::move(text));
        }
    }
    if (container->ActiveSelf() != show) {
        container->SetActive(show);
    }
}

}  // namespace rue
