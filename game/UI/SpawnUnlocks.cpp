#include "game/UI/SpawnUnlocks.h"

#include <stdexcept>
#include <string>

#include "engine/Scene/GameObject.h"
#include "engine/Scene/Scene.h"
#include "engine/UI/RectTransform.h"
#include "game/DataAssets/LevelMultipliers.h"
#include "game/Generators/Generator.h"
#include "game/Generators/GeneratorsManager.h"
#include "game/UI/UnlockUI.h"

namespace rue {

engine::Ref<SpawnUnlocks> SpawnUnlocks::Instance;

void SpawnUnlocks::DisplayUnlocks(GeneratorType type) {
    const int index = static_cast<int>(type) - 1;
    if (index < 0 || index >= static_cast<int>(_levelMultipliers.size())) {
        throw std::out_of_range("SpawnUnlocks.DisplayUnlocks: no shop of type " +
                                std::to_string(static_cast<int>(type)));
    }
    if (engine::GameObject* background = _menu.menuBackground.Get()) {
        background->SetActive(true);
    }
    if (engine::GameObject* buyOption = _menu.buyOption.Get()) {
        buyOption->SetActive(false);
    }
    if (engine::GameObject* menuButton = _menu.menuButton.Get()) {
        menuButton->SetActive(false);
    }

    engine::Scene& scene = GetScene();
    for (const auto& row : _currentlyDisplayed) {
        if (UnlockUI* ui = row.Get()) {
            scene.Destroy(ui->GetGameObject());
        }
    }
    _currentlyDisplayed.clear();

    const GeneratorsManager* manager = _manager.Get();
    const Generator* shop = manager ? manager->GetGenerator(type) : nullptr;
    const int level = shop ? shop->Owned() : 0;
    int reached = 0;
    engine::RectTransform* content = _content.Get();
    const LevelMultipliers* milestones = _levelMultipliers[static_cast<std::size_t>(index)];
    for (const LevelMultiplier& milestone : milestones->Multipliers()) {
        engine::GameObject& row =
            scene.Instantiate(_unlockUI, content ? &content->GetTransform() : nullptr);
        UnlockUI* ui = row.GetComponent<UnlockUI>();
        _currentlyDisplayed.emplace_back(ui);
        if (ui != nullptr) {
            ui->Init(type, milestone, level);
        }
        if (milestone.Level() <= level) {
            ++reached;
        }
    }
    if (content != nullptr) {
        content->SetAnchoredPosition({0.0f, RowHeight * static_cast<float>(reached)});
    }
    GetGameObject().SetActive(true);
}

}  // namespace rue
