/*
 * Turns raw key reports into one notification per change of state, and translates between keys and
 * their names. Both directions of the name lookup share one table indexed by the enum's value. A
 * held flag per key filters out repeated presses and stray releases before listeners hear of them.
 */
#include "engine/Input/Keyboard.h"

#include <cctype>

namespace rue::engine {
namespace {

// Entries stand in the order of Key: KeyName indexes by the enum's value and KeyFromName casts an
// index back, so a key added to one list needs the same place in the other.
constexpr std::array<std::string_view, KeyCount> kNames{
    "Escape", "Back", "Return", "Space", "Tab", "Backspace", "Left", "Right", "Up",  "Down", "F1",
    "F2",     "F3",   "F4",     "F5",    "F6",  "F7",        "F8",   "F9",    "F10", "F11",  "F12",
};

bool SameLetters(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i]))) {
            return false;
        }
    }
    return true;
}

}  // namespace

std::string_view KeyName(Key key) {
    return kNames[static_cast<std::size_t>(key)];
}

std::optional<Key> KeyFromName(std::string_view name) {
    if (SameLetters(name, "Esc")) {
        return Key::Escape;
    }
    if (SameLetters(name, "Enter")) {
        return Key::Return;
    }
    for (std::size_t i = 0; i < kNames.size(); ++i) {
        if (SameLetters(name, kNames[i])) {
            return static_cast<Key>(i);
        }
    }
    return std::nullopt;
}

void Keyboard::KeyDown(Key key) {
    bool& down = _down[static_cast<std::size_t>(key)];
    if (down) {
        return;
    }
    // Set before the listeners run, so one that asks IsDown already sees the key held.
    down = true;
    onKeyDown.Invoke(key);
}

void Keyboard::KeyUp(Key key) {
    bool& down = _down[static_cast<std::size_t>(key)];
    if (!down) {
        return;
    }
    down = false;
    onKeyUp.Invoke(key);
}

}  // namespace rue::engine
