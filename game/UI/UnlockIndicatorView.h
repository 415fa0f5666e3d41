#pragma once

#include "engine/Scene/Component.h"
#include "engine/Scene/Ref.h"

namespace rue::engine {
class Animator;
class AnimatorController;
class CanvasGroup;
class Label;
class RectTransform;
}  // namespace rue::engine

#include <memory>

namespace rue {

// What the milestone indicator over a shop shows: it follows the state its
// animator is in ("Idle", "Profit", "Speed", "SpeedAndProfit") and, while
// one of the three plays, rises a little with its caption and fades out.
// Back in Idle it hides and rests, costing no frame, until woken (the
// indicators wake it whenever they pull a trigger).
class UnlockIndicatorView : public engine::Component {
public:
    // Seconds each of the three animations lasts.
    static constexpr float Length = 1.6f;

    UnlockIndicatorView(engine::Ref<engine::Animator> animator,
                        engine::Ref<engine::CanvasGroup> group, engine::Ref<engine::Label> caption,
                        engine::Ref<engine::RectTransform> body)
        : _animator(std::move(animator)),
          _group(std::move(group)),
          _caption(std::move(caption)),
          _body(std::move(body)) {}

    // The indicator's state machine: Idle, and one state per trigger
    // ("Profit", "Speed", "SpeedAndProfit") reached from any state and
    // returning to Idle at its end.
    static std::shared_ptr<const engine::AnimatorController> Controller();

    // Follows the animator again from the next frame on.
    void Wake();

    void LateUpdate() override;

private:
    engine::Ref<engine::Animator> _animator;
    engine::Ref<engine::CanvasGroup> _group;
    engine::Ref<engine::Label> _caption;
    engine::Ref<engine::RectTransform> _body;
};

}  // namespace rue
