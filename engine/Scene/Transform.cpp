/*
 * Converts poses between local and world space and keeps the derived values up to date. The world
 * setters turn their value into a local one through the parent and store it with Change, which
 * marks the subtree stale. A later read rebuilds what it needs, asking the parent first, so it
 * climbs only as far as values are stale. SetParent relinks the tree and keeps versions growing
 * across the move.
 */
#include "engine/Scene/Transform.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/Scene/GameObject.h"

namespace rue::engine {

Vector3 Transform::Position() const {
    return _parent ? Vector3(_parent->WorldMatrix() * glm::vec4(_localPosition, 1.0f))
                   : _localPosition;
}

void Transform::SetPosition(const Vector3& value) {
    Change(_localPosition, _parent ? _parent->InverseTransformPoint(value) : value);
}

void Transform::SetRotation(const Quaternion& value) {
    Change(_localRotation, _parent ? glm::inverse(_parent->WorldRotation()) * value : value);
}

Vector3 Transform::LossyScale() const {
    // Multiplied axis by axis up to the root on each call; rotations between levels play no part,
    // so skew does not show here.
    return _parent ? _parent->LossyScale() * _localScale : _localScale;
}

void Transform::Translate(const Vector3& delta, Space relativeTo) {
    const Vector3 worldDelta = relativeTo == Space::Self ? Rotation() * delta : delta;
    SetPosition(Position() + worldDelta);
}

void Transform::RefreshWorldMatrix() const {
    const glm::mat4 local = glm::translate(glm::mat4(1.0f), _localPosition) *
                            glm::mat4_cast(_localRotation) *
                            glm::scale(glm::mat4(1.0f), _localScale);
    _localToWorld = _parent ? _parent->WorldMatrix() * local : local;
    // The parent's bit was cleared on the way, so a transform with a fresh value never sits below
    // a wholly stale one; MarkStale relies on that to stop early.
    _stale &= static_cast<unsigned char>(~StaleMatrix);
}

void Transform::RefreshInverseWorldMatrix() const {
    _worldToLocal = glm::inverse(WorldMatrix());
    _stale &= static_cast<unsigned char>(~StaleInverse);
}

void Transform::RefreshWorldRotation() const {
    _worldRotation = _parent ? _parent->WorldRotation() * _localRotation : _localRotation;
    _stale &= static_cast<unsigned char>(~StaleRotation);
}

void Transform::RefreshVersion() const {
    _version = _localVersion + (_parent ? _parent->Version() : 0);
    _stale &= static_cast<unsigned char>(~StaleVersion);
}

void Transform::WakeOnChange(Component& watcher) {
    if (!_watchers) {
        _watchers = std::make_unique<WakeList>();
    }
    _watchers->Add(watcher);
}

void Transform::MarkSubtreeStale() {
    _stale = StaleAll;
    if (_watchers) {
        _watchers->Wake();
    }
    for (Transform* child : _children) {
        child->MarkStale();
    }
}

Vector3 Transform::TransformPoint(const Vector3& local) const {
    return Vector3(WorldMatrix() * glm::vec4(local, 1.0f));
}

Vector3 Transform::InverseTransformPoint(const Vector3& world) const {
    return Vector3(InverseWorldMatrix() * glm::vec4(world, 1.0f));
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    // A parent at or below this transform would close a loop that walks to the root never leave.
    if (parent == _parent || parent == this || (parent && parent->IsChildOf(*this))) {
        return;
    }
    // Read before relinking, while the old parent still defines the world pose and the version
    // sum.
    const Vector3 position = Position();
    const Quaternion rotation = Rotation();
    const std::uint64_t before = Version();
    if (_parent) {
        _parent->DetachChild(this);
    }
    _parent = parent;
    if (_parent) {
        _parent->_children.push_back(this);
    }
    // The new chain must sum past the old one, for this transform and so
    // for every descendant.
    const std::uint64_t above = _parent ? _parent->Version() : 0;
    // With a local count of 3, a sum of 10 before and 4 above, the count becomes 7 and the new sum
    // 11. With 20 above, the unsigned subtraction would wrap, so the count just steps to 4.
    _localVersion = std::max(_localVersion + 1, before + 1 > above ? before + 1 - above : 1);
    MarkSubtreeStale();
    _owner->ParentChanged();
    if (worldPositionStays) {
        // Worked back through the new parent; local scale is left alone, so the world scale may
        // differ.
        SetPosition(position);
        SetRotation(rotation);
    }
}

bool Transform::IsChildOf(const Transform& other) const {
    for (const Transform* t = this; t != nullptr; t = t->_parent) {
        if (t == &other) {
            return true;
        }
    }
    return false;
}

void Transform::DetachChild(Transform* child) {
    _children.erase(std::remove(_children.begin(), _children.end(), child), _children.end());
}

}  // namespace rue::engine
