/*
 * Shows the state of a ProfitBoostOffer in a menu row and a bar. Awake joins the row's button to
 * the offer; the first Update that finds the offer binds the two label texts, and from then on
 * Update only switches the bar on or off. The time left is read from the wall clock on demand and
 * goes through WholeSeconds for the bar, the change tests and the printed time, so that these
 * agree on when the boost is over. The static functions build the wording from their arguments
 * alone.
 */
#include "game/UI/ProfitBoostUI.h"

#include <cmath>
#include <cstdio>

#include "engine/Core/Clock.h"
#include "game/DataAssets/ProfitBoost.h"

namespace rue {
namespace {

// A content figure as the player reads it: "2", "1.5".
std::string Figure(double value) {
    char text[32];
    // A value that is not whole is rounded to one decimal, so 1.75 reads 1.8.
    if (value == std::floor(value)) {
        std::snprintf(text, sizeof text, "%.0f", value);
    } else {
        std::snprintf(text, sizeof text, "%.1f", value);
    }
    return text;
}

// 5400 seconds read 1.5 hours and 7200 read 2 hours; only exactly 3600 takes the singular.
std::string HoursText(double seconds) {
    const double hours = seconds / 3600.0;
    return Figure(hours) + (hours == 1.0 ? " hour" : " hours");
}

// Rounds up, so 0.2 seconds still count as 1 and the result is 0 only when nothing is left.
// Negative input gives 0 as well, which keeps -1 free to mean that nothing has been shown yet.
std::int64_t WholeSeconds(double seconds) {
    return seconds > 0.0 ? static_cast<std::int64_t>(std::ceil(seconds)) : 0;
}

}  // namespace

ProfitBoostUI::ProfitBoostUI(engine::Ref<ProfitBoostOffer> offer, Parts parts)
    : _offer(std::move(offer)), _parts(std::move(parts)) {}

void ProfitBoostUI::Awake() {
    ProfitBoostOffer* offer = _offer.Get();
    engine::Button* row = _parts.row.Get();
    // With either one missing the press is not joined. A missing row alone still leaves the bar
    // and the texts to Update.
    if (offer == nullptr || row == nullptr) {
        return;
    }
    const engine::Ref<ProfitBoostOffer> ref = _offer;
    row->OnClick().AddListener([ref] {
        if (ref) {
            ref->ClickOnBoost();
        }
    });
    // Only the Ready state lets the row be pressed; an offer that is gone counts as not pressable.
    row->BindInteractable(
        ref, [ref] { return ref && ref->GetState() == ProfitBoostOffer::State::Ready; });
}

void ProfitBoostUI::Update() {
    const ProfitBoostOffer* offer = _offer.Get();
    if (offer == nullptr) {
        return;
    }
    if (!_textsBound) {
        BindTexts();
    }
    // With 0.4 seconds left this is still true, so the bar stays for as long as its text would say
    // 1s.
    const bool running = WholeSeconds(SecondsLeft()) > 0;
    if (engine::GameObject* bar = _parts.bar.Get();
        bar != nullptr && bar->ActiveSelf() != running) {
        bar->SetActive(running);
    }
}

// Dereferences the offer unchecked, so callers test _offer first, as Update and both text
// callbacks do.
double ProfitBoostUI::SecondsLeft() const {
    return _offer->Boost().SecondsLeftAt(WallClock().NowTicks());
}

// The texts are worked out when read (drawn, or asked by a test), and
// rewritten only when the state or the whole seconds they show changed:
// while a boost runs they change every second, and a run nobody watches
// never reads them.
void ProfitBoostUI::BindTexts() {
    _textsBound = true;
    // The callbacks capture a plain this, so Bind is also given a Ref to the component they depend
    // on.
    const engine::Ref<engine::Component> self(this);
    if (engine::Label* status = _parts.status.Get()) {
        status->Bind(self, [this](std::string& text) {
            const ProfitBoostOffer* offer = _offer.Get();
            if (offer == nullptr) {
                return false;
            }
            const double left = SecondsLeft();
            const ProfitBoostOffer::State state = offer->GetState();
            // The state is compared as well as the seconds, because it can change while the
            // seconds stay at 0, as when a video becomes ready with no boost running. The flag
            // makes the first read write a text whatever the stored values are.
            if (_statusShown && state == _statusState && WholeSeconds(left) == _statusSeconds) {
                return false;
            }
            _statusShown = true;
            _statusState = state;
            _statusSeconds = WholeSeconds(left);
            text = StatusText(state, left, offer->Boost());
            return true;
        });
    }
    if (engine::Label* timeLeft = _parts.timeLeft.Get()) {
        timeLeft->Bind(self, [this](std::string& text) {
            const ProfitBoostOffer* offer = _offer.Get();
            if (offer == nullptr) {
                return false;
            }
            const double left = SecondsLeft();
            const std::int64_t whole = WholeSeconds(left);
            // Stopped, the bar is hidden and keeps its last text.
            if (whole <= 0 || whole == _timeLeftSeconds) {
                return false;
            }
            _timeLeftSeconds = whole;
            // Appended piece by piece: GCC 12 at -O3 takes a literal joined
            // to or assigned over a string for overlapping copies
            // (-Wrestrict) and stops the release build.
            text.clear();
            text += 'x';
            text += Figure(offer->Boost().Multiplier());
            text += " profits\n";
            text += TimeLeftText(left);
            return true;
        });
    }
}

std::string ProfitBoostUI::RowCaption(const ProfitBoost& boost) {
    std::string caption = "x";
    caption += Figure(boost.Multiplier());
    caption += " profits for ";
    caption += HoursText(boost.SecondsPerVideo());
    return caption;
}

std::string ProfitBoostUI::TimeLeftText(double seconds) {
    // Traced for 3909 seconds: 3909 / 3600 = 1 hour, 3909 / 60 = 65 and 65 % 60 = 5 minutes, 3909
    // % 60 = 9 seconds, shown as 1h 05m 09s.
    const std::int64_t whole = WholeSeconds(seconds);
    const std::int64_t hours = whole / 3600;
    const std::int64_t minutes = whole / 60 % 60;
    const std::int64_t secs = whole % 60;
    char text[48];
    // The largest unit in use is not padded and the smaller ones take two digits. Hours are not
    // split into days, so 25 hours read 25h 00m 00s.
    if (hours > 0) {
        std::snprintf(text, sizeof text, "%lldh %02lldm %02llds", static_cast<long long>(hours),
                      static_cast<long long>(minutes), static_cast<long long>(secs));
    } else if (minutes > 0) {
        std::snprintf(text, sizeof text, "%lldm %02llds", static_cast<long long>(minutes),
                      static_cast<long long>(secs));
    } else {
        std::snprintf(text, sizeof text, "%llds", static_cast<long long>(secs));
    }
    return text;
}

std::string ProfitBoostUI::StatusText(ProfitBoostOffer::State state, double secondsLeft,
                                      const ProfitBoost& boost) {
    const bool running = WholeSeconds(secondsLeft) > 0;
    switch (state) {
        case ProfitBoostOffer::State::Full:
            return TimeLeftText(secondsLeft) + " left: " + HoursText(boost.CapSeconds()) +
                   " at most";
        case ProfitBoostOffer::State::NoVideo:
            return running ? TimeLeftText(secondsLeft) + " left; no video ready yet"
                           : "No video ready yet";
        case ProfitBoostOffer::State::Ready:
            if (!running) {
                return "Watch a video to start it";
            }
            // With 2 hours a video, a cap of 4 and 3 hours left, 3 + 2 is over 4, so the line
            // promises only a fill to 4 hours. With exactly 2 left the sum equals the cap, and the
            // full 2 hours are still offered.
            if (secondsLeft + boost.SecondsPerVideo() > boost.CapSeconds()) {
                return TimeLeftText(secondsLeft) + " left; a video fills it to " +
                       HoursText(boost.CapSeconds());
            }
            return TimeLeftText(secondsLeft) + " left; a video adds " +
                   HoursText(boost.SecondsPerVideo());
    }
    // Reached only by a state that none of the cases above handles; the line is then empty.
    return "";
}

}  // namespace rue
