#pragma once

#include "engine/Core/Event.h"
#include "engine/Scene/Ref.h"
#include "engine/UI/PointerHandlers.h"
#include "engine/UI/Selectable.h"

namespace rue::engine {

class RectTransform;

// A value within a range, shown by a fill that grows from the left and an
// optional handle, and set by pressing or dragging along it while
// interactable. `OnValueChanged` fires whenever the value changes, except
// through SetValueWithoutNotify.
class Slider : public Selectable, public PointerDownHandler, public DragHandler {
public:
    float MinValue() const { return _minValue; }
    float MaxValue() const { return _maxValue; }
    // Sets the range and brings the value into it (notifying if it moves).
    void SetRange(float minValue, float maxValue);

    bool WholeNumbers() const { return _wholeNumbers; }
    void SetWholeNumbers(bool whole) { _wholeNumbers = whole; }

    float Value() const { return _value; }
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    // The value as a fraction of the range, 0 to 1.
    float NormalizedValue() const;
    void SetNormalizedValue(float normalized);

    Event<float>& OnValueChanged() { return _onValueChanged; }

    // The element stretched from the left edge to the value, and the one
    // placed at the value.
    void SetFillRect(Ref<RectTransform> fill);
    void SetHandleRect(Ref<RectTransform> handle);

    void OnPointerDown(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& /*event*/) override {}

private:
    float Clamp(float value) const;
    void Set(float value, bool notify);
    void UpdateVisuals();
    void SetFromPointer(const PointerEvent& event);

    float _minValue = 0.0f;
    float _maxValue = 1.0f;
    float _value = 0.0f;
    bool _wholeNumbers = false;
    Ref<RectTransform> _fillRect;
    Ref<RectTransform> _handleRect;
    Event<float> _onValueChanged;
};

}  // namespace rue::engine
