#pragma once

#include "engine/Scene/Component.h"
#include "engine/Scene/Ref.h"

namespace rue {

class Bulle;
class BulleManager;

// Someone in the street who can carry the reward bubble, doing with it what
// a pedestrian does on leaving a shop and at the end of its walk. It stands
// in for the pedestrians in tests and behind the window's developer command
// that hands out a bubble.
class StandInCarrier final : public engine::Component {
public:
    StandInCarrier(engine::Ref<Bulle> bulle, BulleManager* manager);

    // Hides its bubble before its first frame, as a pedestrian does.
    void Start() override;

    // Asks for the bubble as a pedestrian leaving a shop exit does, and shows
    // it with the drawn badge when it is given. Returns whether it was.
    bool Offer();

    // Leaves the street: gives the bubble slot back if its bubble is still
    // showing, then is destroyed with its bubble.
    void Leave();

    Bulle* GetBulle() const { return _bulle.Get(); }

private:
    engine::Ref<Bulle> _bulle;
    BulleManager* _manager;
};

}  // namespace rue
