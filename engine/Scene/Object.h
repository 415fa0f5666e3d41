#pragma once

#include <memory>
#include <string>
#include <utility>

namespace rue::engine {

// Base of everything that lives in a scene (game objects and components).
// Each object owns a small life cell that points back at it while it exists;
// `Ref<T>` keeps the cell, not the object, so a reference to a destroyed
// object reads as empty instead of dangling, whoever destroyed it.
class Object {
public:
    Object() : _cell(std::make_shared<Object*>(this)) {}
    virtual ~Object() { *_cell = nullptr; }

    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // The cell that `Ref<T>` holds on to (internal to the engine).
    const std::shared_ptr<Object*>& LifeCell() const { return _cell; }

protected:
    friend class Scene;
    // Makes every reference to this object read as empty from now on, before
    // the memory goes away (used when a destroy takes effect).
    void Invalidate() { *_cell = nullptr; }

private:
    std::shared_ptr<Object*> _cell;
};

}  // namespace rue::engine
