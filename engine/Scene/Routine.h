#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

namespace rue::engine {

// Waits inside a routine: `co_await WaitForSeconds{10}` resumes in the first
// frame whose engine time is at least ten seconds later; `co_await
// NextFrame{}` resumes in the next frame.
struct WaitForSeconds {
    float seconds;
};
struct NextFrame {};

class Scene;

// A routine: a coroutine that the scene resumes once per frame, after the
// frame's updates. Write one as a member function returning `Routine` and
// start it with `Component::StartRoutine`. A routine that throws ends, and
// its error reaches the engine log like any other entry point's.
class Routine {
public:
    enum class Wait { None, Frame, Time };

    struct promise_type {
        Scene* scene = nullptr;
        Wait wait = Wait::None;
        std::int64_t wakeFrame = 0;
        double wakeTime = 0.0;
        std::exception_ptr error;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        std::suspend_always await_transform(WaitForSeconds w);
        std::suspend_always await_transform(NextFrame);
    };

    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle handle) : _handle(handle) {}
    Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Destroy();
            _handle = std::exchange(other._handle, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Destroy(); }

    bool Valid() const { return static_cast<bool>(_handle); }
    bool Done() const { return !_handle || _handle.done(); }
    Handle GetHandle() const { return _handle; }

private:
    void Destroy() {
        if (_handle) {
            _handle.destroy();
            _handle = {};
        }
    }
    Handle _handle;
};

}  // namespace rue::engine
