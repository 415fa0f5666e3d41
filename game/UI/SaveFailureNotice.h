#pragma once

#include "engine/Scene/Component.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Ref.h"
#include "engine/UI/Label.h"

namespace rue {

class SaveSystem;

// A short notice that the game cannot save (the disk is full, or failing),
// shown after several saves in a row failed and hidden again as soon as one
// succeeds. The saves themselves keep being tried by the session.
class SaveFailureNotice : public engine::Component {
public:
    static constexpr const char* Text =
        "Your progress could not be saved. Free some space on this device; the game keeps "
        "trying.";

    // `container` is the notice, hidden until needed; `label` receives the text.
    SaveFailureNotice(engine::Ref<SaveSystem> saveSystem, engine::Ref<engine::GameObject> container,
                      engine::Ref<engine::Label> label);

    void Awake() override;
    void Update() override;

private:
    engine::Ref<SaveSystem> _saveSystem;
    engine::Ref<engine::GameObject> _container;
    engine::Ref<engine::Label> _label;
};

}  // namespace rue
