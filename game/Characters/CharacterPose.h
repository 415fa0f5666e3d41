#pragma once

#include "engine/Animation/Animator.h"
#include "engine/Math/MathUtil.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Ref.h"

namespace rue::engine {
class Renderer;
class Transform;
class DetailLevels;
}  // namespace rue::engine

namespace rue {

// Moves a character's body parts to show what its animator plays: the
// walking sway, a talking nod and gesture, arms holding a purchase, a
// shop-keeper's three waiting poses. The renderer draws the parts as they
// stand; this is the clip the states stand for. The animator tells it after
// each frame's evaluation (it needs no frame of its own).
// Only a character at Detail::Full is posed (see DetailLevels: its body or
// head drawn last frame); one off screen, or with no view at all, keeps its
// parts as they are until it is seen again. The street's characters cull
// their animators on the same test, so an unseen one is not evaluated
// either.
class CharacterPose : public engine::Component, public engine::AnimatorPose {
public:
    struct Parts {
        engine::Transform* body = nullptr;
        engine::Transform* head = nullptr;
        engine::Transform* leftArm = nullptr;
        engine::Transform* rightArm = nullptr;
        engine::Transform* leftLeg = nullptr;
        engine::Transform* rightLeg = nullptr;
    };

    void SetAnimator(engine::Animator* animator);
    // Takes the parts' current places as their rest pose.
    void SetParts(const Parts& parts);

    // Whether a view drew its body or head in the last frame or this one.
    bool WasSeen() const;
    // Puts every part back in its rest pose.
    void Rest();

    void Awake() override;
    void OnEnable() override;
    void OnAnimatorEvaluated(const engine::Animator& animator) override;
    bool IsSeen() const override { return WasSeen(); }

private:
    struct RestPlace {
        engine::Ref<engine::Transform> part;
        engine::Vector3 position{0.0f};
    };
    void Swing(const RestPlace& part, const engine::Quaternion& turn) const;

    engine::Ref<engine::Animator> _animator;
    RestPlace _body, _head, _leftArm, _rightArm, _leftLeg, _rightLeg;
    // What a view draws of it: the body's shape and the head's first one.
    engine::Ref<engine::Renderer> _bodyShape;
    engine::Ref<engine::Renderer> _headShape;
    const engine::DetailLevels* _detail = nullptr;
    bool _posed = false;  // parts moved since they were last put at rest
};

}  // namespace rue
