#pragma once

#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

namespace rue::engine {

// A notification with listeners: the designer-bound events of the game
// (a shop opening, a purchase, a milestone) and the engine's own
// notifications. Listeners run in the order they were added; one added or
// removed while the event is being invoked takes effect from the next call.
template <typename... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;
    using Handle = std::size_t;

    // Adds a listener and returns a handle that removes it again.
    Handle AddListener(Listener listener) {
        _listeners.push_back({++_lastHandle, std::move(listener)});
        return _lastHandle;
    }

    void RemoveListener(Handle handle) {
        std::erase_if(_listeners, [handle](const Entry& e) { return e.handle == handle; });
    }

    void RemoveAllListeners() { _listeners.clear(); }

    std::size_t ListenerCount() const { return _listeners.size(); }

    // Calls every listener; an event with no listener does nothing.
    void Invoke(Args... args) const {
        if (_listeners.empty()) {
            return;
        }
        const auto snapshot = _listeners;
        for (const auto& entry : snapshot) {
            entry.listener(args...);
        }
    }

private:
    struct Entry {
        Handle handle;
        Listener listener;
    };
    std::vector<Entry> _listeners;
    Handle _lastHandle = 0;
};

}  // namespace rue::engine
