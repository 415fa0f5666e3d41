#pragma once

#include <array>

#include "engine/Scene/Ref.h"

namespace rue::engine {
class GameObject;
class Transform;
}  // namespace rue::engine

namespace rue {

class GeneratorIcons;
class GeneratorsManager;
class LevelMultipliers;
class SpawnUnlocks;
class UIColors;

struct MilestonesListParts {
    engine::Ref<engine::GameObject> buyOption;   // hidden while the list is open
    engine::Ref<engine::GameObject> menuButton;  // hidden while the list is open
    std::array<const LevelMultipliers*, 12> levelMultipliers{};
    engine::Ref<GeneratorsManager> manager;
};

// Builds the milestones list under the screen canvas `canvas`, hidden: a
// dimmed background, a panel with a title, a close control and a scrolling
// column of rows (icon, "Profit of Bakery x 2", "Level 25") one row height
// apart. Closing hides the list and the background and shows the buy
// option and the menu button again.
SpawnUnlocks& BuildMilestonesList(engine::Transform& canvas, const MilestonesListParts& parts,
                                  const UIColors& colors, const GeneratorIcons& icons);

}  // namespace rue
