#pragma once

#include <memory>
#include <type_traits>

#include "engine/Scene/Object.h"

namespace rue::engine {

// The reference a component holds to another scene object or component. It
// reads as empty once its target has been destroyed, so no raw pointer to a
// scene object ever outlives it. Copying is cheap; reading is two loads.
template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) {  // NOLINT: implicit, like assigning a reference in a scene
        if (target != nullptr) {
            _cell = static_cast<const Object*>(target)->LifeCell();
            _target = target;
        }
    }
    Ref(T& target) : Ref(&target) {}

    template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : Ref(other.Get()) {}

    // The target, or nullptr when it was never set or has been destroyed.
    T* Get() const { return (_cell && *_cell) ? _target : nullptr; }

    explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }

    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }

    void Reset() {
        _cell.reset();
        _target = nullptr;
    }

private:
    std::shared_ptr<Object*> _cell;
    T* _target = nullptr;
};

}  // namespace rue::engine
