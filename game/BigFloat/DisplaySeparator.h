#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "engine/Text/Culture.h"

namespace rue {

// The decimal separator of every amount the player reads: the culture's
// separator with its commas turned into points, so that a French device
// shows 1.5 like any other. Digits are never commas, so only the separator
// needs it.
class DisplaySeparator {
public:
    explicit DisplaySeparator(const engine::Culture& culture) {
        const std::string_view separator = culture.DecimalSeparator();
        _size = separator.size();
        for (std::size_t i = 0; i < _size; ++i) {
            _chars[i] = separator[i] == ',' ? '.' : separator[i];
        }
    }
    std::string_view View() const { return {_chars.data(), _size}; }

private:
    std::array<char, engine::Culture::MaxSeparatorBytes> _chars;  // the first `_size` are set
    std::size_t _size = 0;
};

}  // namespace rue
