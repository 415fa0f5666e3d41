#pragma once

#include <string>

#include "engine/Scene/Component.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Ref.h"
#include "engine/UI/Label.h"

namespace rue {

class SaveSystem;

struct SaveFailure;

// A short notice that the game cannot save, saying why (the disk is full,
// the folder may not be written, it is read-only, or what the system said),
// shown after several saves in a row failed and hidden again as soon as one
// succeeds. The saves themselves keep being tried by the session.
class SaveFailureNotice : public engine::Component {
public:
    // What the player reads about a failure.
    static std::string TextFor(const SaveFailure& failure);

    // `container` is the notice, hidden until needed; `label` receives the text.
    SaveFailureNotice(engine::Ref<SaveSystem> saveSystem, engine::Ref<engine::GameObject> container,
                      engine::Ref<engine::Label> label);

    void Update() override;

private:
    engine::Ref<SaveSystem> _saveSystem;
    engine::Ref<engine::GameObject> _container;
    engine::Ref<engine::Label> _label;
    std::string _shown;  // the failure's text last written to the label
};

}  // namespace rue
