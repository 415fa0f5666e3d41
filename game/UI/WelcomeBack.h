#pragma once

#include <cstdint>
#include <string>

#include "engine/Core/Event.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Ref.h"
#include "engine/Scene/Routine.h"
#include "engine/UI/Label.h"
#include "game/BigFloat/BigFloat.h"

namespace rue {

class Currency;

// The panel that greets a returning player: how long they were away and
// how much the shops earned meanwhile. The earnings are not computed here:
// the automatic shops catch up on their first production steps after
// loading, so the panel measures the growth of the money over the first two
// frames and only then shows itself.
class WelcomeBack : public engine::Component {
public:
    // `duration` and `amount` receive the texts; `container` is the panel,
    // hidden until the summary is ready. The component itself must stay
    // active while the panel is hidden: the display routine runs on it.
    WelcomeBack(engine::Ref<engine::Label> duration, engine::Ref<engine::Label> amount,
                engine::Ref<engine::GameObject> container, Currency& currency);

    // What the designer binds to the panel being shown.
    engine::Event<>& OnDisplay() { return _onDisplay; }

    // `ticks` is the time away in 100 ns units. Fills the duration text and
    // starts the display routine; the panel shows two frames later.
    void Show(std::int64_t ticks);

    // From Show until the panel shows: the money is being measured, so a
    // purchase now would be taken off what the shops earned.
    bool IsMeasuring() const { return _measuring; }
    // What the shops earned while the player was away, as the panel shows
    // it: 0 until the panel shows.
    const BigFloat& Earned() const { return _earned; }

    // "1m 30s", "1h 2m 5s", "1d 0h 0m 7s": the largest non-zero unit first,
    // fractions of a second dropped, days never folded into larger units.
    static std::string DurationText(std::int64_t ticks);
    // The sentence of the duration label, with its line break and tags.
    static std::string DurationSentence(std::int64_t ticks);

private:
    engine::Routine DisplayRoutine();

    engine::Ref<engine::Label> _duration;
    engine::Ref<engine::Label> _amount;
    engine::Ref<engine::GameObject> _container;
    Currency* _currency;
    engine::Event<> _onDisplay;
    bool _measuring = false;
    BigFloat _earned;
};

}  // namespace rue
