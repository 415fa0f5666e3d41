#pragma once

#include <cstdint>
#include <string>

#include "engine/Scene/Component.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Ref.h"
#include "engine/UI/Button.h"
#include "engine/UI/Label.h"
#include "game/Ads/ProfitBoostOffer.h"

namespace rue {

class ProfitBoost;

// The timed profit boost on screen: the main menu's row that sells it
// (whether it can be pressed, and a line saying why not or how long is left) and the bar over the
// street with the time left while it runs. The bar follows the offer every frame; the texts are
// bound to their labels, worked out when read and rewritten only when what they say changes.
class ProfitBoostUI final : public engine::Component {
public:
    struct Parts {
        engine::Ref<engine::Button> row;
        engine::Ref<engine::Label> status;
        engine::Ref<engine::GameObject> bar;
        engine::Ref<engine::Label> timeLeft;
    };

    // Binds the row's press to the offer's ClickOnBoost.
    ProfitBoostUI(engine::Ref<ProfitBoostOffer> offer, Parts parts);

    void Awake() override;
    void Update() override;

    // "x2 profits for 2 hours": the row's caption, from the boost's content.
    static std::string RowCaption(const ProfitBoost& boost);
    // "1h 05m 09s", "12m 05s", "9s": whole seconds, rounded up so the last
    // second shows until the boost ends.
    static std::string TimeLeftText(double seconds);
    // The line under the row.
    static std::string StatusText(ProfitBoostOffer::State state, double secondsLeft,
                                  const ProfitBoost& boost);

private:
    double SecondsLeft() const;
    void BindTexts();

    engine::Ref<ProfitBoostOffer> _offer;
    Parts _parts;
    bool _textsBound = false;
    // What the texts say now: the state and the whole seconds left.
    bool _statusShown = false;
    ProfitBoostOffer::State _statusState = ProfitBoostOffer::State::NoVideo;
    std::int64_t _statusSeconds = -1;
    std::int64_t _timeLeftSeconds = -1;
};

}  // namespace rue
