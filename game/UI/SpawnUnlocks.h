#pragma once

#include <array>
#include <vector>

#include "engine/Scene/Component.h"
#include "engine/Scene/Prefab.h"
#include "engine/Scene/Ref.h"
#include "game/DataAssets/Enums.h"

namespace rue::engine {
class GameObject;
class RectTransform;
}  // namespace rue::engine

namespace rue {

class GeneratorsManager;
class LevelMultipliers;
class UnlockUI;

// The milestones list: a full-screen menu with one row per milestone of one
// shop, reached ones in one colour and the others in another, scrolled so
// the first milestone not yet reached is at the top. Rows are rebuilt each
// time it opens and not refreshed while it is open. Wheel, drag and fling
// reach every row, the reached ones above the first shown as well.
class SpawnUnlocks : public engine::Component {
public:
    // Height of a row with its spacing, in the list's canvas units.
    static constexpr float RowHeight = 155.0f;

    struct MenuObjects {
        engine::Ref<engine::GameObject> menuBackground;  // shown when the list opens
        engine::Ref<engine::GameObject> buyOption;       // hidden when the list opens
        engine::Ref<engine::GameObject> menuButton;      // hidden when the list opens
    };

    // `levelMultipliers`: the twelve shops' milestones, Bakery first;
    // `unlockUI`: the row template, whose object carries an UnlockUI.
    SpawnUnlocks(MenuObjects menu, std::array<const LevelMultipliers*, 12> levelMultipliers,
                 engine::Prefab unlockUI, engine::Ref<GeneratorsManager> manager,
                 engine::Ref<engine::RectTransform> content)
        : _menu(std::move(menu)),
          _levelMultipliers(levelMultipliers),
          _unlockUI(std::move(unlockUI)),
          _manager(std::move(manager)),
          _content(std::move(content)) {}

    // The one list of the scene, published at start-up; the shop panels
    // reach the list through it.
    static engine::Ref<SpawnUnlocks> Instance;

    // Opens the list for the shop of `type` (Bakery to Jewelry).
    void DisplayUnlocks(GeneratorType type);

    // The rows now shown.
    const std::vector<engine::Ref<UnlockUI>>& CurrentlyDisplayed() const {
        return _currentlyDisplayed;
    }

private:
    MenuObjects _menu;
    std::array<const LevelMultipliers*, 12> _levelMultipliers;
    engine::Prefab _unlockUI;
    engine::Ref<GeneratorsManager> _manager;
    engine::Ref<engine::RectTransform> _content;
    std::vector<engine::Ref<UnlockUI>> _currentlyDisplayed;
};

}  // namespace rue
