#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/Selectable.h"

namespace Engine {

class RectTransform;

// A value between minValue and maxValue, set by code or by a finger pressing or dragging along
// the slider's rectangle, left (min) to right (max). fillRect, when set, stretches to the value.
class Slider : public Selectable, public IPointerDownHandler, public IDragHandler {
public:
    float minValue = 0.0f;
    float maxValue = 1.0f;
    bool wholeNumbers = false;
    Ref<RectTransform> fillRect;
    Event<float> onValueChanged;

    float value() const { return value_; }
    void SetValue(float value); // clamped (and rounded for whole numbers); notifies on change
    void SetValueWithoutNotify(float value);
    float normalizedValue() const;
    void SetNormalizedValue(float normalized);

    void OnPointerDown(const PointerEventData& eventData) override;
    void OnDrag(const PointerEventData& eventData) override;

private:
    friend class UiComponents; // registers the stored value for scene files
    float Constrain(float value) const;
    void UpdateFill();
    void SetFromPointer(const PointerEventData& eventData);

    float value_ = 0.0f;
};

} // namespace Engine
