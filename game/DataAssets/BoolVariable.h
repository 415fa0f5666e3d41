#pragma once

namespace rue {

// A shared switch that several components read (for example whether the
// waypoint network is drawn for debugging).
struct BoolVariable {
    bool Value = false;
};

}  // namespace rue
