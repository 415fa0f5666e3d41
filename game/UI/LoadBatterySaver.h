#pragma once

#include "engine/Scene/Component.h"

namespace rue {

// Puts the remembered Battery saver choice (see BatterySaverButton) on the
// scene's engine::BatterySaver when the scene is made, so it holds from the
// first frame while the settings stay closed. Needs the preference store as
// a scene service.
class LoadBatterySaver : public engine::Component {
public:
    void Awake() override;
};

}  // namespace rue
