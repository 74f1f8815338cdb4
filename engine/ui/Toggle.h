#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/Selectable.h"

namespace Engine {

class ToggleGroup;

// An on/off switch flipped by a click; onValueChanged tells the new value.
class Toggle : public Selectable, public IPointerClickHandler {
public:
    Event<bool> onValueChanged;
    Ref<ToggleGroup> group; // exclusive with the group's other toggles while the group is enabled

    bool isOn() const { return isOn_; }
    void SetIsOn(bool on); // notifies when the value changes
    void SetIsOnWithoutNotify(bool on) { isOn_ = on; }

    void OnPointerClick(const PointerEventData& eventData) override;

private:
    friend class UiComponents; // registers the stored value for scene files
    bool isOn_ = false;
};

} // namespace Engine
