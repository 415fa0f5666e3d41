#pragma once

#include "engine/Scene/Component.h"
#include "engine/Scene/Ref.h"

namespace rue::engine {
class CanvasGroup;
class RectTransform;
}  // namespace rue::engine

namespace rue {

// Gently pulses the look of its object's UI element so the eye goes to it:
// a hint to tap, an arrow at the edge. Purely decorative. A fade binds its
// group's alpha to the time on its first frame and rests from then on: the
// alpha is worked out whenever it is read (drawn), and holds while the pulse
// is switched off.
class Pulse : public engine::Component {
public:
    enum class Kind {
        Fade,   // alpha between MinAlpha and 1
        Nudge,  // slides back and forth along x by Amplitude canvas units
    };

    explicit Pulse(Kind kind, float periodSeconds = 1.2f, float amplitude = 14.0f)
        : _kind(kind), _period(periodSeconds), _amplitude(amplitude) {}

    void Awake() override;
    void Update() override;

private:
    float Phase() const;  // -1 to 1 along the period, at the engine's time
    float Alpha() const;

    Kind _kind;
    float _period;
    float _amplitude;
    float _baseX = 0.0f;
    float _alpha = 1.0f;  // the fade's alpha last worked out while on
    // What it moves, found once (or on the first frame it is there).
    engine::Ref<engine::CanvasGroup> _group;
    engine::Ref<engine::RectTransform> _rect;
};

}  // namespace rue
