#pragma once

namespace rue::engine {

// The run-time debug overlay: while enabled, the window draws over the
// picture the walkable mesh, every walking agent with its heading, and its
// frame times. A scene service; the street's camera switches it off when
// it is created, and a developer switches it on and off again with F3.
struct DebugOverlay {
    bool enabled = true;
};

}  // namespace rue::engine
