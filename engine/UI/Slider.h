#pragma once

#include <functional>

#include "engine/Core/Event.h"
#include "engine/Scene/Ref.h"
#include "engine/UI/PointerHandlers.h"
#include "engine/UI/Selectable.h"

namespace rue::engine {

class RectTransform;

// A value within a range, shown by a fill that grows from the left and an
// optional handle, and set by pressing or dragging along it while
// interactable. `OnValueChanged` fires whenever the value changes, except
// through SetValueWithoutNotify; `OnRelease` fires once when the pointer that
// pressed it lets go, after a tap or at the end of a drag, for what must
// happen once per gesture rather than at every step of it.
//
// A bar that shows the game's state (a cycle's progress) can be bound
// instead of set every frame: its value is then asked for whenever it is
// read (the value, or the fill and handle when the interface is walked to be
// drawn or tapped), so it is right whenever it is read and costs nothing
// while nobody reads it. A bound value is shown, not notified: listeners
// hear the changes made by setting the value, which unbinds it.
class Slider : public Selectable,
               public PointerDownHandler,
               public PointerUpHandler,
               public DragHandler {
public:
    float MinValue() const { return _minValue; }
    float MaxValue() const { return _maxValue; }
    // Sets the range and brings the value into it (notifying if it moves).
    void SetRange(float minValue, float maxValue);

    bool WholeNumbers() const { return _wholeNumbers; }
    void SetWholeNumbers(bool whole) { _wholeNumbers = whole; }

    float Value() const {
        Pull();
        return _value;
    }
    void SetValue(float value);
    void SetValueWithoutNotify(float value);

    // From now on the value is `source`'s (brought into the range), asked at
    // every read, for as long as `owner` (the component whose state it shows)
    // exists; after that it keeps the value last read.
    void Bind(Ref<Component> owner, std::function<float()> source);
    bool IsBound() const { return static_cast<bool>(_source); }
    // Lets a bound value catch up with what it shows, moving the fill and
    // the handle if it changed: what every read does first. The interface
    // walk calls it before it resolves the fill's and the handle's places.
    void Pull() const;
    // The value as a fraction of the range, 0 to 1.
    float NormalizedValue() const;
    void SetNormalizedValue(float normalized);

    Event<float>& OnValueChanged() { return _onValueChanged; }
    // With the value the slider was left at.
    Event<float>& OnRelease() { return _onRelease; }

    // The element stretched from the left edge to the value, and the one
    // placed at the value.
    void SetFillRect(Ref<RectTransform> fill);
    void SetHandleRect(Ref<RectTransform> handle);

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& /*event*/) override {}

private:
    float Clamp(float value) const;
    float Normalized() const;  // of the value as it stands, not pulled
    void Set(float value, bool notify);
    void UpdateVisuals() const;
    void SetFromPointer(const PointerEvent& event);

    float _minValue = 0.0f;
    float _maxValue = 1.0f;
    mutable float _value = 0.0f;
    bool _wholeNumbers = false;
    Ref<Component> _sourceOwner;
    std::function<float()> _source;
    Ref<RectTransform> _fillRect;
    Ref<RectTransform> _handleRect;
    Event<float> _onValueChanged;
    Event<float> _onRelease;
};

}  // namespace rue::engine
