#include "engine/Scene/GameObject.h"

#include "engine/Scene/Scene.h"

namespace rue::engine {

GameObject::GameObject(Scene& scene, std::string name)
    : _scene(&scene), _name(std::move(name)), _transform(*this) {}

GameObject::~GameObject() = default;

void GameObject::SetActive(bool active) {
    if (_activeSelf == active) {
        return;
    }
    _activeSelf = active;
    if (RefreshActiveInHierarchy()) {
        PropagateActivity(_activeInHierarchy);
    }
}

bool GameObject::RefreshActiveInHierarchy() {
    const Transform* parent = _transform.Parent();
    const bool active =
        _activeSelf && (parent == nullptr || parent->GetGameObject()._activeInHierarchy);
    if (active == _activeInHierarchy) {
        return false;
    }
    SetActiveInHierarchy(active);
    return true;
}

void GameObject::SetActiveInHierarchy(bool active) {
    _activeInHierarchy = active;
    for (const auto& owned : _components) {
        Component& component = *owned;
        _scene->RefreshStepping(component);
        // Whatever has not started yet may start now, even when no OnEnable
        // comes with the change (a move under an active parent).
        if (active && component._awoken) {
            _scene->QueueStart(component);
        }
    }
    // A child that is inactive itself stays inactive whatever its parent does.
    for (Transform* child : _transform.Children()) {
        GameObject& object = child->GetGameObject();
        if (object._activeSelf) {
            object.SetActiveInHierarchy(active);
        }
    }
}

void GameObject::Register(Component& component) {
    _scene->Register(component);
}

void GameObject::Register(Component& component, std::type_index listing) {
    _scene->List(component, listing);
    _scene->Register(component);
}

void GameObject::PropagateActivity(bool nowActive) {
    // Index loops: a callback may add components or children.
    for (std::size_t i = 0; i < _components.size(); ++i) {
        Component& c = *_components[i];
        if (c._destroyed) {
            continue;
        }
        if (nowActive) {
            if (_scene->_buildDepth > 0 && !c._awoken) {
                _scene->_pendingAwake.push_back(&c);  // the open build scope awakens it
                continue;
            }
            _scene->Awaken(c);
            _scene->Enable(c);
        } else {
            _scene->Disable(c);
            _scene->StopRoutines(c);
        }
    }
    for (std::size_t i = 0; i < _transform.ChildCount(); ++i) {
        GameObject& child = _transform.GetChild(i).GetGameObject();
        if (child._activeSelf) {
            child.PropagateActivity(nowActive);
        }
    }
}

}  // namespace rue::engine
