#include "game/UI/SaveFailureNotice.h"

#include <utility>

#include "game/SaveSystem/SaveSystem.h"

namespace rue {

SaveFailureNotice::SaveFailureNotice(engine::Ref<SaveSystem> saveSystem,
                                     engine::Ref<engine::GameObject> container,
                                     engine::Ref<engine::Label> label)
    : _saveSystem(std::move(saveSystem)),
      _container(std::move(container)),
      _label(std::move(label)) {}

void SaveFailureNotice::Awake() {
    if (engine::Label* label = _label.Get()) {
        label->SetText(Text);
    }
}

void SaveFailureNotice::Update() {
    engine::GameObject* container = _container.Get();
    const SaveSystem* saveSystem = _saveSystem.Get();
    if (container == nullptr || saveSystem == nullptr) {
        return;
    }
    const bool show = saveSystem->ShowFailureNotice();
    if (container->ActiveSelf() != show) {
        container->SetActive(show);
    }
}

}  // namespace rue
