/*
 * Poses a character procedurally from its animator's state, with no clip data behind it. SetParts
 * records each part's local position as its rest place, SetAnimator registers this component as
 * the animator's pose, and from then on OnAnimatorEvaluated turns the current state and its phase
 * into a bob and a few angles. These are written as offsets from the recorded rest places, so
 * nothing accumulates from frame to frame. The _posed flag links that path to OnEnable, which
 * calls Rest only when a pose has been written since the last rest.
 */
#include "game/Characters/CharacterPose.h"

#include <cmath>

#include "engine/Animation/Animator.h"
#include "engine/Render/DetailLevels.h"
#include "engine/Render/Renderer.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/Transform.h"

namespace rue {
namespace {

constexpr float kTwoPi = 6.2831853f;

// The states it knows, by key: a frame compares numbers, not names.
constexpr int kWalk = engine::AnimatorHash("Walk");
constexpr int kTalk = engine::AnimatorHash("Talk");
constexpr int kTalking = engine::AnimatorHash("Talking");
constexpr int kWait0 = engine::AnimatorHash("Wait0");
constexpr int kWait1 = engine::AnimatorHash("Wait1");
constexpr int kWait2 = engine::AnimatorHash("Wait2");
constexpr int kCarry = engine::AnimatorHash("Carry");

// A part's turn: about X, then about its own Z.
engine::Quaternion Turn(float degreesAboutX, float degreesAboutZ) {
    if (degreesAboutZ == 0.0f) {
        return degreesAboutX == 0.0f ? engine::IdentityRotation()
                                     : glm::angleAxis(glm::radians(degreesAboutX), engine::kRight);
    }
    const engine::Quaternion aboutZ = glm::angleAxis(glm::radians(degreesAboutZ), engine::kForward);
    return degreesAboutX == 0.0f
               ? aboutZ
               : glm::angleAxis(glm::radians(degreesAboutX), engine::kRight) * aboutZ;
}

// Keeps only the fraction of the current loop: 2.25 loops give 0.25, where the wave below peaks at
// sin(pi/2) = 1.
float Phase(const engine::AnimatorStateInfo& info) {
    return info.normalizedTime - std::floor(info.normalizedTime);
}

}  // namespace

void CharacterPose::SetAnimator(engine::Animator* animator) {
    _animator = animator;
    if (animator != nullptr) {
        animator->SetPose(*this, *this);
    }
}

// Only positions are remembered; Rest gives every part the identity rotation, whatever rotation it
// has here. Null parts are allowed and are skipped wherever a part is moved.
void CharacterPose::SetParts(const Parts& parts) {
    auto rest = [](engine::Transform* t) {
        RestPlace r;
        r.part = t;
        if (t != nullptr) {
            r.position = t->LocalPosition();
        }
        return r;
    };
    _body = rest(parts.body);
    _head = rest(parts.head);
    _leftArm = rest(parts.leftArm);
    _rightArm = rest(parts.rightArm);
    _leftLeg = rest(parts.leftLeg);
    _rightLeg = rest(parts.rightLeg);
    _posed = false;
    _bodyShape = parts.body ? parts.body->GetGameObject().GetComponentInChildren<engine::Renderer>()
                            : nullptr;
    _headShape = parts.head ? parts.head->GetGameObject().GetComponentInChildren<engine::Renderer>()
                            : nullptr;
}

void CharacterPose::Awake() {
    _detail = &engine::DetailLevels::Of(GetScene());
}

// False until Awake has found the detail levels.
bool CharacterPose::WasSeen() const {
    return _detail != nullptr &&
           _detail->CharacterLevel(_bodyShape.Get(), _headShape.Get()) == engine::Detail::Full;
}

void CharacterPose::Rest() {
    _posed = false;
    for (const RestPlace* part : {&_body, &_head, &_leftArm, &_rightArm, &_leftLeg, &_rightLeg}) {
        if (engine::Transform* t = part->part.Get()) {
            t->SetLocalPosition(part->position);
            t->SetLocalRotation(engine::IdentityRotation());
        }
    }
}

void CharacterPose::OnEnable() {
    // Back on (a pedestrian sent out again): no pose left over from before.
    if (_posed) {
        Rest();
    }
}

void CharacterPose::Swing(const RestPlace& part, const engine::Quaternion& turn) const {
    if (engine::Transform* t = part.part.Get()) {
        t->SetLocalRotation(turn);
    }
}

void CharacterPose::OnAnimatorEvaluated(const engine::Animator& evaluated) {
    // A culling animator is evaluated only once it found it seen.
    if (evaluated.GetCullingMode() != engine::Animator::CullingMode::CullCompletely && !WasSeen()) {
        return;
    }
    const engine::Animator* animator = _animator.Get();
    // An animator replaced through SetAnimator may still report here; only the current one may
    // pose the parts. Layer 0 is read next, so at least one layer must exist.
    if (animator != &evaluated || animator->LayerCount() == 0) {
        return;
    }
    _posed = true;
    const engine::AnimatorStateInfo base = animator->GetCurrentAnimatorStateInfo(0);
    const float wave = std::sin(kTwoPi * Phase(base));
    // All offsets start at zero, so a state not handled below brings the parts to their rest pose.
    float bob = 0.0f;
    float legs = 0.0f;
    float leftArm = 0.0f;
    float rightArm = 0.0f;
    float rightArmOut = 0.0f;
    float leftArmOut = 0.0f;
    float nod = 0.0f;
    float headTurn = 0.0f;
    const int state = base.shortNameHash;
    if (state == kWalk) {
        // The absolute value makes the body rise twice per loop, once for each stride, while legs
        // and arms swing once. At phase 0.25 the left leg is at 28 degrees and the left arm at
        // -22, so arm and leg of one side go opposite ways.
        bob = 0.04f * std::fabs(wave);
        legs = 28.0f * wave;
        leftArm = -22.0f * wave;
        rightArm = 22.0f * wave;
    } else if (state == kTalk || state == kTalking) {
        nod = 8.0f * wave;
        // The arm stays raised between -45 and -65 degrees.
        rightArm = -45.0f - 20.0f * std::fabs(wave);
    } else if (state == kWait0) {  // hands behind the back, rocking
        bob = 0.015f * wave;
        leftArm = rightArm = 25.0f;
    } else if (state == kWait1) {  // looking up and down the street
        headTurn = 35.0f * wave;
    } else if (state == kWait2) {  // stretching
        const float lift = std::fabs(wave);
        leftArmOut = -150.0f * lift;
        rightArmOut = 150.0f * lift;
    }
    // Comes after the base states so that it overrides their arms only: a walking carrier keeps
    // its bob and leg swing.
    if (animator->LayerCount() > 1 &&
        animator->GetCurrentAnimatorStateInfo(1).shortNameHash == kCarry) {
        leftArm = rightArm = -70.0f;  // holding the purchase in front
        leftArmOut = rightArmOut = 0.0f;
    }
    if (engine::Transform* body = _body.part.Get()) {
        body->SetLocalPosition(_body.position + engine::Vector3{0.0f, bob, 0.0f});
    }
    if (engine::Transform* head = _head.part.Get()) {
        head->SetLocalPosition(_head.position + engine::Vector3{0.0f, bob, 0.0f});
        head->SetLocalRotation(headTurn != 0.0f
                                   ? engine::EulerRotation(nod, headTurn, 0.0f)
                                   : glm::angleAxis(glm::radians(nod), engine::kRight));
    }
    // A limb swinging opposite its pair about one axis turns by the pair's
    // conjugate: one turn worked out for both.
    const engine::Quaternion left = Turn(leftArm, leftArmOut);
    // With a single axis, the conjugate is the same turn by the negated angle: walking at full
    // wave, -22 on the left gives 22 on the right. With both axes in use it would also reverse the
    // order of the two turns, hence the last condition. Carrying sets both arms to -70, which is
    // not mirrored, so the right arm is worked out by itself.
    const bool mirrored = rightArm == -leftArm && rightArmOut == -leftArmOut &&
                          (leftArm == 0.0f || leftArmOut == 0.0f);
    Swing(_leftArm, left);
    Swing(_rightArm, mirrored ? glm::conjugate(left) : Turn(rightArm, rightArmOut));
    const engine::Quaternion leg = Turn(legs, 0.0f);
    Swing(_leftLeg, leg);
    Swing(_rightLeg, glm::conjugate(leg));
}

}  // namespace rue
