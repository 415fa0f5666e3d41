#pragma once

#include "engine/Core/Event.h"
#include "engine/UI/PointerHandlers.h"
#include "engine/UI/Selectable.h"

namespace rue::engine {

// A control that fires `OnClick` when the player taps it while it is
// interactable.
class Button : public Selectable, public PointerClickHandler {
public:
    Event<>& OnClick() { return _onClick; }

    void OnPointerClick(const PointerEvent& event) override;

private:
    Event<> _onClick;
};

}  // namespace rue::engine
