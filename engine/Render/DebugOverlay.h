#pragma once

namespace rue::engine {

// The render pipeline's run-time debug overlay (frame times, the navigation
// mesh, agents' paths), drawn by the front end over the picture while
// enabled. A scene service; the street's camera switches it off when it is
// created, and a developer may switch it on again.
struct DebugOverlay {
    bool enabled = true;
};

}  // namespace rue::engine
