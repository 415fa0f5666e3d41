#include "engine/Scene/Transform.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

namespace rue::engine {

Vector3 Transform::Position() const {
    return _parent ? _parent->TransformPoint(_localPosition) : _localPosition;
}

void Transform::SetPosition(const Vector3& value) {
    _localPosition = _parent ? _parent->InverseTransformPoint(value) : value;
}

Quaternion Transform::Rotation() const {
    return _parent ? _parent->Rotation() * _localRotation : _localRotation;
}

void Transform::SetRotation(const Quaternion& value) {
    _localRotation = _parent ? glm::inverse(_parent->Rotation()) * value : value;
}

Vector3 Transform::LossyScale() const {
    return _parent ? _parent->LossyScale() * _localScale : _localScale;
}

void Transform::Translate(const Vector3& delta, Space relativeTo) {
    const Vector3 worldDelta = relativeTo == Space::Self ? Rotation() * delta : delta;
    SetPosition(Position() + worldDelta);
}

glm::mat4 Transform::LocalToWorldMatrix() const {
    glm::mat4 local = glm::translate(glm::mat4(1.0f), _localPosition) *
                      glm::mat4_cast(_localRotation) * glm::scale(glm::mat4(1.0f), _localScale);
    return _parent ? _parent->LocalToWorldMatrix() * local : local;
}

Vector3 Transform::TransformPoint(const Vector3& local) const {
    return Vector3(LocalToWorldMatrix() * glm::vec4(local, 1.0f));
}

Vector3 Transform::InverseTransformPoint(const Vector3& world) const {
    return Vector3(glm::inverse(LocalToWorldMatrix()) * glm::vec4(world, 1.0f));
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == _parent || parent == this || (parent && parent->IsChildOf(*this))) {
        return;
    }
    const Vector3 position = Position();
    const Quaternion rotation = Rotation();
    if (_parent) {
        _parent->DetachChild(this);
    }
    _parent = parent;
    if (_parent) {
        _parent->_children.push_back(this);
    }
    if (worldPositionStays) {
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
