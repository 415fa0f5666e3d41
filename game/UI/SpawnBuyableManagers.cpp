#include "game/UI/SpawnBuyableManagers.h"

#include <stdexcept>

#include "engine/Scene/GameObject.h"
#include "engine/Scene/Scene.h"
#include "engine/UI/RectTransform.h"
#include "game/Bonus/BuyableManagers.h"
#include "game/Generators/Generator.h"
#include "game/Generators/GeneratorsManager.h"
#include "game/UI/BuyableManagerUI.h"

namespace rue {

SpawnBuyableManagers::SpawnBuyableManagers(BuyableManagers& managers, engine::Prefab managerUI,
                                           engine::Ref<engine::RectTransform> content,
                                           engine::Ref<GeneratorsManager> generatorsManager,
                                           int maxShown)
    : _managers(&managers),
      _managerUI(std::move(managerUI)),
      _content(std::move(content)),
      _maxShown(maxShown),
      _generatorsManager(std::move(generatorsManager)) {}

void SpawnBuyableManagers::OnEnable() {
    RefreshDisplay();
    if (_content) {
        _content->SetAnchoredPosition({0.0f, 0.0f});
    }
}

void SpawnBuyableManagers::Update() {
    if (_needRefresh) {
        RefreshDisplay();
        _needRefresh = false;
    }
}

void SpawnBuyableManagers::RefreshDisplay() {
    for (const auto& row : _currentlyDisplayed) {
        if (row) {
            engine::GameObject& object = row->GetGameObject();
            // Destruction waits for the end of the frame; hidden now, the old
            // row takes no place in this frame's layout.
            object.SetActive(false);
            GetScene().Destroy(object);
        }
    }
    _currentlyDisplayed.clear();
    engine::Transform* parent = _content ? &_content->GetTransform() : &GetTransform();
    for (const BuyableManagerWithIndex& offer : _managers->GetManagersToDisplay(_maxShown)) {
        engine::GameObject& copy = GetScene().Instantiate(_managerUI, parent);
        auto* row = copy.GetComponent<BuyableManagerUI>();
        if (row == nullptr) {
            throw std::logic_error("The manager row template has no manager row");
        }
        _currentlyDisplayed.emplace_back(row);
        row->Init(offer, *this);
    }
}

void SpawnBuyableManagers::OnManagerBuyed(GeneratorType type) {
    if (_generatorsManager) {
        if (Generator* shop = _generatorsManager->GetGenerator(type)) {
            shop->SetIsAuto();
        }
    }
    _needRefresh = true;
}

}  // namespace rue
