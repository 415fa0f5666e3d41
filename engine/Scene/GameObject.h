#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/Scene/Component.h"
#include "engine/Scene/Transform.h"

namespace rue::engine {

class Scene;

// A named object of the scene with its transform and components. Objects are
// created and destroyed only through their `Scene`; the scene owns them.
class GameObject final : public Object {
public:
    GameObject(Scene& scene, std::string name);
    ~GameObject() override;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    Transform& GetTransform() { return _transform; }
    const Transform& GetTransform() const { return _transform; }
    Scene& GetScene() const { return *_scene; }

    // Its own flag, and whether it and every ancestor are active.
    bool ActiveSelf() const { return _activeSelf; }
    bool ActiveInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);

    // Destruction was requested and takes effect at the end of the frame.
    bool IsDestroyed() const { return _destroyRequested; }

    // Creates a component of type T on this object (see Component for when
    // its callbacks run).
    template <typename T, typename... Args>
    T& AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T& component = *owned;
        component._gameObject = this;
        component._transform = &_transform;
        component._scene = _scene;
        component._objectActive = &_activeInHierarchy;
        using Callback = void (Component::*)();
        component._overrides.update = !std::is_same_v<decltype(&T::Update), Callback>;
        component._overrides.lateUpdate = !std::is_same_v<decltype(&T::LateUpdate), Callback>;
        component._overrides.onEnable = !std::is_same_v<decltype(&T::OnEnable), Callback>;
        component._overrides.onDisable = !std::is_same_v<decltype(&T::OnDisable), Callback>;
        _components.push_back(std::move(owned));
        if constexpr (requires { typename T::SceneListing; }) {
            Register(component, std::type_index(typeid(typename T::SceneListing)));
        } else {
            Register(component);
        }
        return component;
    }

    // The first component of type T on this object, or nullptr.
    template <typename T>
    T* GetComponent() const {
        for (const auto& c : _components) {
            if (auto* found = dynamic_cast<T*>(c.get()); found && !c->_destroyed) {
                return found;
            }
        }
        return nullptr;
    }

    // The first component of type T on this object or its descendants
    // (depth first), including inactive ones.
    template <typename T>
    T* GetComponentInChildren() const {
        if (T* found = GetComponent<T>()) {
            return found;
        }
        for (Transform* child : _transform.Children()) {
            if (T* found = child->GetGameObject().template GetComponentInChildren<T>()) {
                return found;
            }
        }
        return nullptr;
    }

    // Every component of type T on this object and its descendants.
    template <typename T>
    void GetComponentsInChildren(std::vector<T*>& out) const {
        for (const auto& c : _components) {
            if (auto* found = dynamic_cast<T*>(c.get()); found && !c->_destroyed) {
                out.push_back(found);
            }
        }
        for (Transform* child : _transform.Children()) {
            child->GetGameObject().GetComponentsInChildren(out);
        }
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

private:
    friend class Scene;
    friend class Transform;
    void Register(Component& component);
    void Register(Component& component, std::type_index listing);
    // Delivers OnEnable/OnDisable to this subtree after an activity change.
    void PropagateActivity(bool nowActive);
    // Brings the subtree's ActiveInHierarchy up to date after its own flag or
    // its parent changed; returns whether this object's changed.
    bool RefreshActiveInHierarchy();
    void SetActiveInHierarchy(bool active);
    void ParentChanged() { RefreshActiveInHierarchy(); }

    Scene* _scene;
    std::size_t _slot = 0;  // place in the scene's list of objects
    std::string _name;
    Transform _transform;
    bool _activeSelf = true;
    // Whether it and every ancestor are active: kept up to date by SetActive
    // and by re-parenting (here and in every descendant), because components
    // ask for it on every step.
    bool _activeInHierarchy = true;
    bool _destroyRequested = false;
    std::vector<std::unique_ptr<Component>> _components;
};

}  // namespace rue::engine
