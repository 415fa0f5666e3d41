#pragma once

#include <string>

namespace rue::engine {

// A picture the game refers to by name: the path of an image file inside the
// content folder ("icons/bakery.png"), which the renderer loads and draws.
// The game never opens the file itself; an empty path is no picture.
struct Sprite {
    std::string Path;

    bool IsEmpty() const { return Path.empty(); }
    friend bool operator==(const Sprite&, const Sprite&) = default;
};

}  // namespace rue::engine
