#pragma once

#include <cstddef>
#include <vector>

#include "engine/Math/MathUtil.h"
#include "engine/Scene/Object.h"

namespace rue::engine {

class GameObject;

enum class Space { Self, World };

// Position, rotation and scale of a game object, relative to its parent, with
// the world-space view derived on demand. Every game object has exactly one.
class Transform final : public Object {
public:
    explicit Transform(GameObject& owner) : _owner(&owner) {}

    GameObject& GetGameObject() const { return *_owner; }

    // Relative to the parent.
    const Vector3& LocalPosition() const { return _localPosition; }
    void SetLocalPosition(const Vector3& value) { _localPosition = value; }
    const Quaternion& LocalRotation() const { return _localRotation; }
    void SetLocalRotation(const Quaternion& value) { _localRotation = value; }
    const Vector3& LocalScale() const { return _localScale; }
    void SetLocalScale(const Vector3& value) { _localScale = value; }

    // In world space.
    Vector3 Position() const;
    void SetPosition(const Vector3& value);
    Quaternion Rotation() const;
    void SetRotation(const Quaternion& value);
    Vector3 LossyScale() const;

    Vector3 Forward() const { return Rotation() * kForward; }
    Vector3 Right() const { return Rotation() * kRight; }
    Vector3 Up() const { return Rotation() * kUp; }

    // Moves by `delta`, measured along the object's own axes or the world's.
    void Translate(const Vector3& delta, Space relativeTo = Space::Self);

    glm::mat4 LocalToWorldMatrix() const;
    Vector3 TransformPoint(const Vector3& local) const;
    Vector3 InverseTransformPoint(const Vector3& world) const;

    Transform* Parent() const { return _parent; }
    // Re-parents; with `worldPositionStays` the object keeps its world pose.
    void SetParent(Transform* parent, bool worldPositionStays = true);

    std::size_t ChildCount() const { return _children.size(); }
    Transform& GetChild(std::size_t index) const { return *_children.at(index); }
    const std::vector<Transform*>& Children() const { return _children; }

    // Whether `other` is this transform or one of its ancestors.
    bool IsChildOf(const Transform& other) const;

private:
    friend class GameObject;
    friend class Scene;
    void DetachChild(Transform* child);

    GameObject* _owner;
    Transform* _parent = nullptr;
    std::vector<Transform*> _children;
    Vector3 _localPosition{0.0f};
    Quaternion _localRotation = IdentityRotation();
    Vector3 _localScale{1.0f};
};

}  // namespace rue::engine
