/*
 * Finds a group's toggles by searching the scene anew on each call, so there is no member list to
 * keep up to date. Changes go through Toggle::SetIsOn, which applies the group's rule and fires
 * the events.
 */
#include "engine/ui/ToggleGroup.h"

#include "engine/ui/Toggle.h"

namespace Engine {

std::vector<Ref<Toggle>> ToggleGroup::Toggles() const {
    std::vector<Ref<Toggle>> members;
    for (const Ref<Toggle>& toggle : SceneObject::FindObjectsOfType<Toggle>(true))
        if (toggle->group == this) members.push_back(toggle);
    return members;
}

bool ToggleGroup::AnyTogglesOn() const {
    for (const Ref<Toggle>& toggle : Toggles())
        if (toggle->isOn()) return true;
    return false;
}

// Compares addresses, so the asking toggle is left out whatever its own state.
bool ToggleGroup::AnyOtherOn(const Toggle& toggle) const {
    for (const Ref<Toggle>& other : Toggles())
        if (other.Get() != &toggle && other->isOn()) return true;
    return false;
}

void ToggleGroup::SetAllTogglesOff() {
    // With one toggle ticked, AnyOtherOn finds no other and SetIsOn would refuse, so the rule is
    // lifted for the loop and put back after it.
    bool keep = allowSwitchOff;
    allowSwitchOff = true; // let the ticked one go
    for (const Ref<Toggle>& toggle : Toggles())
        if (toggle) toggle->SetIsOn(false);
    allowSwitchOff = keep;
}

void ToggleGroup::NotifyToggleOn(const Toggle& ticked) {
    if (!IsExclusive()) return;
    // The ticked toggle is already on, so AnyOtherOn lets the rest go even when allowSwitchOff is
    // false. SetIsOn(false) does not itself notify the group, so the calls do not go round in a
    // circle.
    for (const Ref<Toggle>& toggle : Toggles())
        if (toggle && toggle.Get() != &ticked) toggle->SetIsOn(false);
}

} // namespace Engine
