#pragma once

namespace rue::engine {

// The player's Battery saver setting: while on, the window draws at most
// 30 frames a second at Low quality. A scene service the settings write and
// the front end reads before every frame.
struct BatterySaver {
    bool enabled = false;
};

}  // namespace rue::engine
