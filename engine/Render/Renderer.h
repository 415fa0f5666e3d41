#pragma once

#include <cstdint>

#include "engine/Scene/Component.h"

namespace rue::engine {

// Base of everything the front end draws in the 3D world. A renderer baked
// into a lightmap names its entry in the scene's lightmap settings; -1 means
// it is lit in real time and uses no entry.
class Renderer : public Component {
public:
    int LightmapIndex() const { return _lightmapIndex; }
    void SetLightmapIndex(int index) { _lightmapIndex = index; }

    bool Visible() const { return _visible; }
    void SetVisible(bool visible) { _visible = visible; }

    // Whether a view drew it in frame `frame` or later. The front end stamps
    // what it draws (after leaving out what lies outside the view); headless,
    // nothing is ever drawn. What only the eye needs (a character's pose, a
    // crowd's fine steering) is skipped for what nobody saw last frame.
    bool DrawnSince(std::int64_t frame) const { return _lastDrawnFrame >= frame; }
    // Called by the front end as it draws; a const renderer is still drawn.
    void MarkDrawn(std::int64_t frame) const { _lastDrawnFrame = frame; }

private:
    int _lightmapIndex = -1;
    bool _visible = true;
    mutable std::int64_t _lastDrawnFrame = -1;
};

}  // namespace rue::engine
