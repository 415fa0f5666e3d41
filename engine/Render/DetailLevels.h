#pragma once

#include <cstdint>

#include "engine/Render/Renderer.h"
#include "engine/Render/ViewWatch.h"
#include "engine/Scene/Time.h"

namespace rue::engine {

class Scene;

// How much of a character the scene works out in a frame.
enum class Detail {
    // No view draws at all (a headless run): nothing that only the eye
    // needs. The crowd walks its paths' corners without steering, walkers
    // rest until their next event and move their objects once a view looks
    // again, animators rest, cars only count their drive.
    Off,
    // A view draws the scene but not this character: it is steered round
    // the others (on frames short enough to steer), moved and turned every
    // frame, as it may come into view at any moment, but it is neither
    // animated nor posed.
    Coarse,
    // A view drew the character (its body or its head) last frame or this
    // one: everything, its animation and pose included.
    Full,
};

// The one place that decides, per frame and per character, the level of
// detail of the street's life, from what the front end drew (see
// ViewWatch, which it stamps). The crowd (NavAgent, NavMeshTicker), the
// walkers' own steps, the animators and their poses and the cars all ask
// it, so they agree on what a frame works out. A navigation mesh follows
// it when built with `detailUnwatched` off, as the street's is.
//
// What a headless run and a windowed run of the same seed and inputs
// share:
//   - the economy, exactly: no shop, price, purchase or payment reads the
//     street, and the street's random draws that depend on the level (the
//     shop-keepers' poses, the bubbles' badges) come from streams of their
//     own;
//   - the bubbles and the street's events (a walker choosing its next
//     waypoint, pausing, entering a shop, leaving a shop exit with the
//     bubble) by this rule: the same walkers walk the same network with the
//     same draws, but at Off a walker walks its path's corners while a
//     watched crowd steers round one another, which moves the frame a walk
//     ends in. So the events agree in kind and in number over a stretch of
//     play (within a few per cent over half an hour), not one by one, and
//     the n-th bubble shown carries the same badge in both.
// tests/game/Scenes/StreetDetailTest.cpp holds this rule.
class DetailLevels {
public:
    // The scene's service, made on first use beside its view watch.
    static DetailLevels& Of(Scene& scene);

    DetailLevels(ViewWatch& view, const Time& time) : _view(&view), _time(&time) {}

    // The level of the scene as a whole in this frame: Off while no view
    // drew the last frame or this one, Coarse otherwise (a character seen
    // is Full, see CharacterLevel).
    Detail SceneLevel() const {
        return _view->DrawnSince(_time->frameCount - 1) ? Detail::Coarse : Detail::Off;
    }
    bool Watched() const { return SceneLevel() != Detail::Off; }
    // The level of a character drawn as `body` and `head` (either may be
    // null) in this frame.
    Detail CharacterLevel(const Renderer* body, const Renderer* head) const {
        if (!Watched()) {
            return Detail::Off;
        }
        const std::int64_t since = _time->frameCount - 1;
        const bool seen = (body != nullptr && body->DrawnSince(since)) ||
                          (head != nullptr && head->DrawnSince(since));
        return seen ? Detail::Full : Detail::Coarse;
    }

    // Where what rests at Off asks to be told when a view draws again.
    ViewWatch& View() const { return *_view; }

private:
    ViewWatch* _view;
    const Time* _time;
};

}  // namespace rue::engine
