#pragma once

#include <cstddef>
#include <functional>
#include <memory>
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
        Writable().push_back({++_lastHandle, std::move(listener)});
        return _lastHandle;
    }

    void RemoveListener(Handle handle) {
        if (_listeners) {
            std::erase_if(Writable(), [handle](const Entry& e) { return e.handle == handle; });
        }
    }

    void RemoveAllListeners() { _listeners.reset(); }

    std::size_t ListenerCount() const { return _listeners ? _listeners->size() : 0; }

    // Calls every listener; an event with no listener does nothing.
    void Invoke(Args... args) const {
        if (!_listeners || _listeners->empty()) {
            return;
        }
        // The list as it is now, held: a listener that adds or removes one
        // (or ends this event) works on a copy, so this call goes on over
        // the list it began with. Nothing is copied otherwise.
        const std::shared_ptr<const std::vector<Entry>> listeners = _listeners;
        for (const auto& entry : *listeners) {
            entry.listener(args...);
        }
    }

private:
    struct Entry {
        Handle handle;
        Listener listener;
    };
    // The list to change: a copy when a call in progress (or a copy of the
    // event) still holds it.
    std::vector<Entry>& Writable() {
        if (!_listeners) {
            _listeners = std::make_shared<std::vector<Entry>>();
        } else if (_listeners.use_count() > 1) {
            _listeners = std::make_shared<std::vector<Entry>>(*_listeners);
        }
        return *_listeners;
    }

    std::shared_ptr<std::vector<Entry>> _listeners;
    Handle _lastHandle = 0;
};

}  // namespace rue::engine
