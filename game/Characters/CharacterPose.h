#pragma once

#include "engine/Math/MathUtil.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Ref.h"

namespace rue::engine {
class Animator;
class Transform;
}  // namespace rue::engine

namespace rue {

// Moves a character's body parts to show what its animator plays: the
// walking sway, a talking nod and gesture, arms holding a purchase, a
// shop-keeper's three waiting poses. The renderer draws the parts as they
// stand; this is the clip the states stand for. Runs after the animator.
class CharacterPose : public engine::Component {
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
    void SetParts(const Parts& parts);

    void LateUpdate() override;

private:
    struct Rest {
        engine::Ref<engine::Transform> part;
        engine::Vector3 position{0.0f};
    };
    void Swing(const Rest& part, float degreesAboutX, float degreesAboutZ = 0.0f) const;

    engine::Ref<engine::Animator> _animator;
    Rest _body, _head, _leftArm, _rightArm, _leftLeg, _rightLeg;
};

}  // namespace rue
