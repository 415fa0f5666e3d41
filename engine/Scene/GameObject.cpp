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
    // No callback runs here, so one scratch stack of the scene serves.
    std::vector<GameObject*>& stack = _scene->_activityStack;
    stack.clear();
    stack.push_back(this);
    while (!stack.empty()) {
        GameObject& object = *stack.back();
        stack.pop_back();
        object._activeInHierarchy = active;
        for (const auto& owned : object._components) {
            Component& component = *owned;
            _scene->RefreshStepping(component);
            // Whatever has not started yet may start now, even when no OnEnable
            // comes with the change (a move under an active parent).
            if (active && component._life.awoken) {
                _scene->QueueStart(component);
            }
        }
        // A child that is inactive itself stays inactive whatever its parent does.
        for (Transform* child : object._transform._children) {
            if (child->_owner->_activeSelf) {
                stack.push_back(child->_owner);
            }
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
    Scene& scene = *_scene;
    // Index loops: a callback may add components or children.
    for (std::size_t i = 0; i < _components.size(); ++i) {
        Component& c = *_components[i];
        if (c._destroyed) {
            continue;
        }
        if (nowActive) {
            if (!c._life.awoken) {
                if (scene._buildDepth > 0) {
                    scene._pendingAwake.push_back(&c);  // the open build scope awakens it
                    continue;
                }
                scene.Awaken(c);
            }
            scene.Enable(c);
        } else {
            scene.Disable(c);
            scene.StopRoutines(c);
        }
    }
    const std::vector<Transform*>& children = _transform._children;
    for (std::size_t i = 0; i < children.size(); ++i) {
        GameObject& child = *children[i]->_owner;
        if (child._activeSelf) {
            child.PropagateActivity(nowActive);
        }
    }
}

}  // namespace rue::engine
