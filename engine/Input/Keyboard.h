#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "engine/Core/Event.h"

namespace rue::engine {

// The keys the game listens to. `Back` is the system's back key (Android's,
// or a mouse's back button); the front end maps its own key codes onto
// these and leaves other keys out.
enum class Key {
    Escape,
    Back,
    Return,
    Space,
    Tab,
    Backspace,
    Left,
    Right,
    Up,
    Down,
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
};

inline constexpr int KeyCount = static_cast<int>(Key::F12) + 1;

// A key's name as scripts and logs write it ("Escape", "Back", "F3").
std::string_view KeyName(Key key);
// The key of a name, whatever its letter case; "Esc" and "Enter" are also
// understood. Nothing for a name no key has.
std::optional<Key> KeyFromName(std::string_view name);

// The keyboard as the game sees it: which keys are held, and notifications
// when one goes down (once per press, not for the system's repeats) and up.
// A scene service; the front end feeds it key events.
class Keyboard {
public:
    Keyboard() = default;
    Keyboard(const Keyboard&) = delete;
    Keyboard& operator=(const Keyboard&) = delete;

    Event<Key> onKeyDown;
    Event<Key> onKeyUp;

    bool IsDown(Key key) const { return _down[static_cast<std::size_t>(key)]; }

    // Fed by the front end; a press of a key already down is a repeat and
    // raises nothing.
    void KeyDown(Key key);
    void KeyUp(Key key);

private:
    std::array<bool, KeyCount> _down{};
};

}  // namespace rue::engine
