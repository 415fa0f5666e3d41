#pragma once

#include "engine/Scene/Component.h"
#include "engine/Scene/Ref.h"

namespace rue {

class Bulle;
class BulleManager;

// Someone in the street who can carry the reward bubble, doing with it what
// a pedestrian does on leaving a shop and at the end of its walk. It stands
// in for the pedestrians in tests and behind the window's developer command
// that hands out a bubble; with `offerEverySeconds` above 0 it also asks for
// the bubble that often on its own, as pedestrians coming out of shops do.
class StandInCarrier final : public engine::Component {
public:
    StandInCarrier(engine::Ref<Bulle> bulle, BulleManager* manager, float offerEverySeconds = 0.0f);

    // Hides its bubble before its first frame, as a pedestrian does.
    void Start() override;
    // Asks for the bubble every `offerEverySeconds` of engine time while it
    // shows none.
    void Update() override;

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
    float _offerEverySeconds;
    float _nextOfferTime = 0.0f;  // engine time
};

}  // namespace rue
