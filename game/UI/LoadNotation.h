#pragma once

#include "engine/Scene/Component.h"

namespace rue {

// Puts the remembered notation (see NotationButton) on the scene's
// DisplayNotation when the scene is made, so amounts read in it from the
// first frame while the settings stay closed. Needs the preference store as
// a scene service.
class LoadNotation : public engine::Component {
public:
    void Awake() override;
};

}  // namespace rue
