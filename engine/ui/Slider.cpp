/*
 * Keeps a value within its range and the fill in step with it. Pointer input becomes a fraction of
 * the slider's width, then a value, and passes through SetValue like a change from code.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

float Slider::Constrain(float value) const {
    float low = std::min(minValue, maxValue);
    float high = std::max(minValue, maxValue);
    // NaN would pass through the clamp and, never equal to itself, count as a change on every
    // call.
    if (std::isnan(value)) value = low;
    value = std::clamp(value, low, high);
    return wholeNumbers ? std::round(value) : value;
}

void Slider::SetValue(float value) {
    float constrained = Constrain(value);
    // Compared after constraining: at the maximum, a larger value notifies nobody.
    if (constrained == value_) return;
    value_ = constrained;
    UpdateFill();
    onValueChanged.Invoke(value_);
}

void Slider::SetValueWithoutNotify(float value) {
    value_ = Constrain(value);
    UpdateFill();
}

float Slider::normalizedValue() const {
    // An empty range would divide by zero. A reversed one works: from 10 down to 0, value 7.5
    // gives 0.25.
    if (maxValue == minValue) return 0.0f;
    return (value_ - minValue) / (maxValue - minValue);
}

void Slider::SetNormalizedValue(float normalized) {
    // With whole numbers from 0 to 10, 0.26 becomes 2.6 and is stored as 3.
    SetValue(minValue + (maxValue - minValue) * std::clamp(normalized, 0.0f, 1.0f));
}

void Slider::UpdateFill() {
    if (!fillRect) return;
    fillRect->anchorMin.x = 0.0f;
    fillRect->anchorMax.x = normalizedValue();
}

void Slider::SetFromPointer(const PointerEventData& eventData) {
    if (!IsInteractable()) return;
    Ref<RectTransform> area = GetComponent<RectTransform>();
    if (!area) return;
    Rect world = area->WorldRect();
    if (world.width <= 0.0f) return;
    // A press at x 150 on a slider starting at 100 and 200 wide gives 0.25; a finger beyond either
    // end gives that end's value.
    SetNormalizedValue((eventData.position.x - world.x) / world.width);
}

void Slider::OnPointerDown(const PointerEventData& eventData) {
    SetFromPointer(eventData);
}

void Slider::OnDrag(const PointerEventData& eventData) {
    SetFromPointer(eventData);
}

} // namespace Engine
