/*
 * Keeps a number inside a range and mirrors it in the anchors of a fill and a handle. Setters and
 * pointer input pass through Set, which may notify, while a bound source is read by Pull, which
 * never does. Both clamp first and move the anchors only on a change, so a new range or rectangle
 * needs its own call to UpdateVisuals. Pointer input ends in SetValue and so drops a binding.
 */
#include "engine/UI/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/Scene/GameObject.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/RectTransform.h"

namespace rue::engine {

void Slider::SetRange(float minValue, float maxValue) {
    _minValue = minValue;
    _maxValue = maxValue;
    if (IsBound()) {
        Pull();
    } else {
        Set(_value, true);
    }
    UpdateVisuals();  // the same value may sit elsewhere in the new range
}

float Slider::Clamp(float value) const {
    // A range may run backwards, and std::clamp needs its lower bound first.
    const float lo = std::min(_minValue, _maxValue);
    const float hi = std::max(_minValue, _maxValue);
    value = std::clamp(value, lo, hi);
    return _wholeNumbers ? std::round(value) : value;
}

void Slider::SetValue(float value) {
    _source = nullptr;
    _sourceOwner.Reset();
    Set(value, true);
}

void Slider::SetValueWithoutNotify(float value) {
    _source = nullptr;
    _sourceOwner.Reset();
    Set(value, false);
}

void Slider::Bind(Ref<Component> owner, std::function<float()> source) {
    _sourceOwner = std::move(owner);
    _source = std::move(source);
    Pull();
}

void Slider::Pull() const {
    if (!_source || !_sourceOwner) {
        return;
    }
    const float value = Clamp(_source());
    if (value != _value) {
        _value = value;
        UpdateVisuals();
    }
}

void Slider::Set(float value, bool notify) {
    const float clamped = Clamp(value);
    if (clamped == _value) {
        return;  // a bar set to the same value every frame moves nothing
    }
    // The value and the anchors are settled before listeners run, so a listener that reads the
    // slider sees the new state.
    _value = clamped;
    UpdateVisuals();
    if (notify) {
        _onValueChanged.Invoke(_value);
    }
}

float Slider::NormalizedValue() const {
    Pull();
    return Normalized();
}

float Slider::Normalized() const {
    if (_maxValue == _minValue) {
        return 0.0f;
    }
    // This holds for a backwards range too: 7.5 in a range from 10 to 0 gives -2.5 / -10 = 0.25.
    return std::clamp((_value - _minValue) / (_maxValue - _minValue), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float normalized) {
    SetValue(_minValue + (_maxValue - _minValue) * std::clamp(normalized, 0.0f, 1.0f));
}

void Slider::SetFillRect(Ref<RectTransform> fill) {
    _fillRect = std::move(fill);
    Pull();
    UpdateVisuals();
}

void Slider::SetHandleRect(Ref<RectTransform> handle) {
    _handleRect = std::move(handle);
    Pull();
    UpdateVisuals();
}

void Slider::UpdateVisuals() const {
    // Normalized rather than NormalizedValue, because Pull calls this method and pulling here
    // would ask the source again.
    const float t = Normalized();
    if (RectTransform* fill = _fillRect.Get()) {
        fill->SetAnchors({0.0f, fill->AnchorMin().y}, {t, fill->AnchorMax().y});
    }
    if (RectTransform* handle = _handleRect.Get()) {
        handle->SetAnchors({t, handle->AnchorMin().y}, {t, handle->AnchorMax().y});
    }
}

void Slider::SetFromPointer(const PointerEvent& event) {
    if (!IsInteractable()) {
        return;
    }
    const RectTransform* rect = GetGameObject().GetComponent<RectTransform>();
    const Canvas* canvas = rect ? rect->RootCanvas() : nullptr;
    Vector2 point{0.0f};
    if (canvas == nullptr || !canvas->ScreenToCanvasPoint(event.position, point)) {
        return;
    }
    const Rect r = rect->GetRect();
    if (r.width <= 0.0f) {
        return;
    }
    // A rectangle starting at -100 and 200 wide, with the pointer at 50, gives 0.75.
    // SetNormalizedValue clamps a pointer dragged past either end.
    SetNormalizedValue((point.x - r.x) / r.width);
}

void Slider::OnPointerDown(const PointerEvent& event) {
    SetFromPointer(event);
}

void Slider::OnPointerUp(const PointerEvent& /*event*/) {
    _onRelease.Invoke(Value());
}

void Slider::OnBeginDrag(const PointerEvent& event) {
    SetFromPointer(event);
}

void Slider::OnDrag(const PointerEvent& event) {
    SetFromPointer(event);
}

}  // namespace rue::engine
