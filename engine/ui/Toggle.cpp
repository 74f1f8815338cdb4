/*
 * Changes a switch under its group's rule: a refusal comes first, then the new value is stored,
 * then the group unticks the others, and the event fires last.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/ToggleGroup.h"

namespace Engine {

void Toggle::SetIsOn(bool on) {
    if (on == isOn_) return;
    ToggleGroup* exclusive = group && group->IsExclusive() ? group.Get() : nullptr;
    // Unticking is refused for the last ticked toggle of an exclusive group that must keep one.
    if (!on && exclusive != nullptr && !exclusive->allowSwitchOff && !exclusive->AnyOtherOn(*this)) return;
    // Stored before the group is told, because the others may switch off only if they find this
    // toggle already on.
    isOn_ = on;
    if (on && exclusive != nullptr) exclusive->NotifyToggleOn(*this);
    onValueChanged.Invoke(on);
}

void Toggle::OnPointerClick(const PointerEventData&) {
    if (IsInteractable()) SetIsOn(!isOn_);
}

} // namespace Engine
