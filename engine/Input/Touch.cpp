/*
 * Maps the device's touch ids onto a growing list of finger slots and tells listeners of changes
 * while enabled. A touch down claims a slot, moves and the release find it again by id, and a
 * lifted slot is reused by a later touch. Slots are not removed, which keeps each Finger alive as
 * long as the Touch.
 */
#include "engine/Input/Touch.h"

namespace rue::engine {

Touch::Slot* Touch::Find(long long touchId) {
    for (Slot& slot : _slots) {
        // A lifted slot keeps its old touchId, so the id alone could match a finger no longer
        // down.
        if (slot.finger->IsActive() && slot.touchId == touchId) {
            return &slot;
        }
    }
    return nullptr;
}

void Touch::TouchDown(long long touchId, const Vector2& screenPosition) {
    _seenTouch = true;
    Slot* slot = Find(touchId);
    if (slot == nullptr) {
        for (Slot& free : _slots) {
            if (!free.finger->IsActive()) {
                slot = &free;
                break;
            }
        }
    }
    if (slot == nullptr) {
        // The finger lives on the heap, so a growing vector moves the Slot but not the Finger that
        // others point to.
        _slots.push_back({std::make_unique<Finger>(static_cast<int>(_slots.size())), 0});
        slot = &_slots.back();
    }
    // A second down for an id still active only updates the position, without another
    // onFingerDown.
    const bool wasActive = slot->finger->_active;
    slot->touchId = touchId;
    slot->finger->_active = true;
    slot->finger->_position = screenPosition;
    if (!wasActive && Enabled()) {
        onFingerDown.Invoke(*slot->finger);
    }
}

void Touch::TouchMove(long long touchId, const Vector2& screenPosition) {
    if (Slot* slot = Find(touchId)) {
        slot->finger->_position = screenPosition;
        if (Enabled()) {
            onFingerMove.Invoke(*slot->finger);
        }
    }
}

void Touch::TouchUp(long long touchId, const Vector2& screenPosition) {
    if (Slot* slot = Find(touchId)) {
        slot->finger->_position = screenPosition;
        slot->finger->_active = false;
        if (Enabled()) {
            onFingerUp.Invoke(*slot->finger);
        }
    }
}

void Touch::CancelAll() {
    for (Slot& slot : _slots) {
        if (slot.finger->IsActive()) {
            TouchUp(slot.touchId, slot.finger->ScreenPosition());
        }
    }
}

std::vector<Finger*> Touch::ActiveFingers() const {
    std::vector<Finger*> active;
    for (const Slot& slot : _slots) {
        if (slot.finger->IsActive()) {
            active.push_back(slot.finger.get());
        }
    }
    return active;
}

}  // namespace rue::engine
