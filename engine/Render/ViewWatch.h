#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/Scene/Ref.h"

namespace rue::engine {

class Component;

// Whether a view draws the scene: the front end stamps it every frame it
// draws the 3D world. Headless, nothing does, and what only the eye needs
// (fine crowd steering, characters' poses and turns, world transforms of
// walkers nobody looks at) can wait until a view comes back. A scene
// service; whoever asks first creates it.
//
// Components that rest while nobody looks (see Component::SetResting) ask
// to be told when a view draws again: the next stamp tells each of them
// once, so a headless crowd costs nothing for them and the first frame
// after a view came back steps them all again.
class ViewWatch {
public:
    class Sleeper {
    public:
        virtual void OnViewLooks() = 0;

    protected:
        ~Sleeper() = default;
    };

    void MarkDrawn(std::int64_t frame) {
        _lastDrawnFrame = frame;
        if (!_sleepers.empty()) {
            WakeSleepers();
        }
    }
    // Whether a view drew frame `frame` or a later one.
    bool DrawnSince(std::int64_t frame) const { return _lastDrawnFrame >= frame; }

    // Tells `sleeper` at the next stamp, unless `owner` (the component that
    // is it) is destroyed by then. Once per call: ask again to be told again.
    void WakeOnView(Component& owner, Sleeper& sleeper);
    std::size_t SleeperCount() const { return _sleepers.size(); }

private:
    void WakeSleepers();

    std::int64_t _lastDrawnFrame = -1;
    std::vector<std::pair<Ref<Component>, Sleeper*>> _sleepers;
    std::vector<std::pair<Ref<Component>, Sleeper*>> _waking;
};

}  // namespace rue::engine
