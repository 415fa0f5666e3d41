/*
 * Keeps a banner in step with the save system by polling it on every Update. While the system asks
 * for the notice, the last failure is turned into a sentence and written to the label. The text
 * goes in before the banner is switched on, so it does not appear with an old reason.
 */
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

namespace {

// The system's own words at the end of a failure's detail
// ("rename 'a' to 'b': Input/output error" gives "Input/output error").
std::string SystemWords(const std::string& detail) {
    // The last separator counts, as the parts before it may hold one too. A detail ending in ": "
    // gives an empty string, which TextFor replaces with a general wording.
    const std::size_t colon = detail.rfind(": ");
    return colon == std::string::npos ? detail : detail.substr(colon + 2);
}

}  // namespace

std::string SaveFailureNotice::TextFor(const SaveFailure& failure) {
    const std::string start = "Your progress could not be saved: ";
    const std::string end = ". The game keeps trying.";
    switch (failure.kind) {
        case SaveFailure::Kind::NoSpace:
            return start + "this device is full. Free some space" + end;
        case SaveFailure::Kind::NotAllowed:
            return start + "the game may not write to its save folder" + end;
        case SaveFailure::Kind::ReadOnly:
            return start + "its save folder is read-only" + end;
        case SaveFailure::Kind::Blocked:
            return start + "something that is no save file stands in the way" + end;
        // These kinds have no wording of their own and go on to the one built from the detail.
        case SaveFailure::Kind::DeviceError:
        case SaveFailure::Kind::None:
            break;
    }
    const std::string words = SystemWords(failure.detail);
    return start + (words.empty() ? std::string("the device reported an error") : words) + end;
}

void SaveFailureNotice::Update() {
    engine::GameObject* container = _container.Get();
    const SaveSystem* saveSystem = _saveSystem.Get();
    if (container == nullptr || saveSystem == nullptr) {
        return;
    }
    const bool show = saveSystem->ShowFailureNotice();
    if (show) {
        if (engine::Label* label = _label.Get()) {
            std::string text = TextFor(saveSystem->LastFailure());
            // Comparing with the text last written means the label is touched when the wording
            // changes, not on each frame.
            if (text != _shown) {
                label->SetText(text);
                _shown = std::move(text);
            }
        }
    }
    if (container->ActiveSelf() != show) {
        container->SetActive(show);
    }
}

}  // namespace rue
