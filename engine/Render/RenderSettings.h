#pragma once

#include "engine/Render/Color.h"

namespace rue::engine {

// Scene-wide lighting of the street: the light of the sky from above and of
// the ground from below (blended by a surface's facing), and a distance fog
// that fades far objects into the sky. A scene service.
struct RenderSettings {
    Color ambientSky{0.62f, 0.68f, 0.78f, 1.0f};
    Color ambientGround{0.42f, 0.38f, 0.34f, 1.0f};
    Color fogColor{0.78f, 0.85f, 0.93f, 1.0f};
    float fogStart = 40.0f;  // world units from the camera
    float fogEnd = 160.0f;
};

}  // namespace rue::engine
