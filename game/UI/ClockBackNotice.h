#pragma once

#include <cstdint>
#include <string>

#include "engine/Scene/Component.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Ref.h"
#include "engine/UI/Label.h"

namespace rue {

class GeneratorsManager;

// One line on screen while the device's clock is behind a running shop's
// last update (the clock was set back, or a save came from a clock ahead):
// such a shop pays nothing until the clock has caught up, and without a word
// the street would look broken. The line says until when, and goes once
// every shop runs again.
class ClockBackNotice : public engine::Component {
public:
    // `container` is the line, hidden until needed; `label` receives its text.
    ClockBackNotice(engine::Ref<GeneratorsManager> generators,
                    engine::Ref<engine::GameObject> container, engine::Ref<engine::Label> label);

    void Update() override;

    // The latest last update of a running shop that lies after `now`, or 0
    // when no shop waits for the clock. Wall-clock ticks.
    static std::int64_t ResumeTicks(const GeneratorsManager& generators, std::int64_t now);
    // The line for shops that resume at `resume`, seen at `now` (local
    // wall-clock ticks): the time is rounded up to the minute, and a day
    // other than today's is named: "The device clock went back: the shops
    // resume at 13:59", "... resume on 31 Dec at 08:00".
    static std::string TextFor(std::int64_t resume, std::int64_t now);

private:
    engine::Ref<GeneratorsManager> _generators;
    engine::Ref<engine::GameObject> _container;
    engine::Ref<engine::Label> _label;
};

}  // namespace rue
