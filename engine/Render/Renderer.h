#pragma once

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

private:
    int _lightmapIndex = -1;
    bool _visible = true;
};

}  // namespace rue::engine
