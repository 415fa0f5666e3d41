#pragma once

#include <array>

#include "engine/Scene/Ref.h"
#include "game/UI/Hud.h"

namespace rue {

class GeneratorUI;
class SpawnUnlocks;

// The interface objects that other parts of the scene reach: the shop
// panels, the milestones list (which start-up publishes as
// SpawnUnlocks::Instance) and the HUD's menu buttons, to which other
// screens bind their windows. A scene service filled by the assembly.
struct GameInterface {
    std::array<engine::Ref<GeneratorUI>, 12> Panels;  // by shop type - 1
    engine::Ref<SpawnUnlocks> Milestones;
    HudObjects Hud;
};

}  // namespace rue
