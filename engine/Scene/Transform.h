#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "engine/Math/MathUtil.h"
#include "engine/Scene/Object.h"
#include "engine/Scene/WakeList.h"

namespace rue::engine {

class Component;
class GameObject;

enum class Space { Self, World };

// Position, rotation and scale of a game object, relative to its parent, with
// the world-space view derived on demand. Every game object has exactly one.
//
// The world matrix, its inverse and the world rotation are kept from the
// last time they were asked for and worked out again only after this
// transform or one of its ancestors changed (its local pose or its parent):
// a change marks the subtree below it stale. A stale transform's descendants
// are always stale too, so marking stops at the first one that already is.
//
// Version() tells readers that keep something worked out from the world pose
// (a screen position, a visibility) whether they must work it out again.
class Transform final : public Object {
public:
    explicit Transform(GameObject& owner) : _owner(&owner) {}

    GameObject& GetGameObject() const { return *_owner; }

    // Relative to the parent.
    const Vector3& LocalPosition() const { return _localPosition; }
    void SetLocalPosition(const Vector3& value) { Change(_localPosition, value); }
    const Quaternion& LocalRotation() const { return _localRotation; }
    void SetLocalRotation(const Quaternion& value) { Change(_localRotation, value); }
    const Vector3& LocalScale() const { return _localScale; }
    void SetLocalScale(const Vector3& value) { Change(_localScale, value); }

    // In world space.
    Vector3 Position() const;
    void SetPosition(const Vector3& value);
    Quaternion Rotation() const { return WorldRotation(); }
    void SetRotation(const Quaternion& value);
    Vector3 LossyScale() const;

    Vector3 Forward() const { return Rotation() * kForward; }
    Vector3 Right() const { return Rotation() * kRight; }
    Vector3 Up() const { return Rotation() * kUp; }

    // Moves by `delta`, measured along the object's own axes or the world's.
    void Translate(const Vector3& delta, Space relativeTo = Space::Self);

    glm::mat4 LocalToWorldMatrix() const { return WorldMatrix(); }
    glm::mat4 WorldToLocalMatrix() const { return InverseWorldMatrix(); }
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

    // A number that grows whenever the world pose may have changed: a new
    // local pose here or in any ancestor, or a new parent here or above.
    // Setting a pose to the very value it has is no change. While it reads
    // the same, everything derived from the world pose still holds. Never 0,
    // so a reader may start from 0 for "not seen yet".
    std::uint64_t Version() const {
        if (_stale & StaleVersion) {
            RefreshVersion();
        }
        return _version;
    }

    // Stops `watcher` resting (Component::SetResting) whenever the version
    // moves on, for as long as the watcher lives: a component that keeps
    // something worked out from this pose may rest until then instead of
    // comparing versions every frame. It is told at the first change after
    // it last read Version(), so it reads the version when it catches up.
    void WakeOnChange(Component& watcher);

private:
    friend class GameObject;
    friend class Scene;
    void DetachChild(Transform* child);

    // What is no longer up to date after a change above or at this transform.
    enum Stale : unsigned char {
        StaleMatrix = 1,
        StaleInverse = 2,
        StaleRotation = 4,
        StaleVersion = 8,
        StaleAll = StaleMatrix | StaleInverse | StaleRotation | StaleVersion,
    };
    // Bit for bit, so a set that changes nothing keeps caches and version.
    template <typename T>
    void Change(T& field, const T& value) {
        if (std::memcmp(&field, &value, sizeof(T)) != 0) {
            field = value;
            ++_localVersion;
            MarkStale();
        }
    }
    void MarkStale() {
        if (_stale != StaleAll) {
            MarkSubtreeStale();
        }
    }
    void MarkSubtreeStale();
    // Kept values are read inline; only a stale one costs a call.
    const glm::mat4& WorldMatrix() const {
        if (_stale & StaleMatrix) {
            RefreshWorldMatrix();
        }
        return _localToWorld;
    }
    const glm::mat4& InverseWorldMatrix() const {
        if (_stale & StaleInverse) {
            RefreshInverseWorldMatrix();
        }
        return _worldToLocal;
    }
    const Quaternion& WorldRotation() const {
        if (_stale & StaleRotation) {
            RefreshWorldRotation();
        }
        return _worldRotation;
    }
    void RefreshWorldMatrix() const;
    void RefreshInverseWorldMatrix() const;
    void RefreshWorldRotation() const;
    void RefreshVersion() const;

    GameObject* _owner;
    Transform* _parent = nullptr;
    std::vector<Transform*> _children;
    Vector3 _localPosition{0.0f};
    Quaternion _localRotation = IdentityRotation();
    Vector3 _localScale{1.0f};

    // The version is the sum of the local counts from here to the root, so a
    // change anywhere above shows below; a new parent raises the local count
    // past whatever the sum was before (see SetParent).
    std::uint64_t _localVersion = 1;
    mutable std::uint64_t _version = 0;
    mutable unsigned char _stale = StaleAll;
    mutable glm::mat4 _localToWorld{1.0f};
    mutable glm::mat4 _worldToLocal{1.0f};
    mutable Quaternion _worldRotation = IdentityRotation();
    // Those to wake on a change (see WakeOnChange); none for most.
    std::unique_ptr<WakeList> _watchers;
};

}  // namespace rue::engine
