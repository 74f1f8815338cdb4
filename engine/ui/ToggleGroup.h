#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Engine {

class Toggle;

// Makes its toggles exclusive while it is active and enabled: ticking one unticks the others, and
// unless allowSwitchOff is set the ticked one cannot be unticked by a click. Disabled, its
// toggles act on their own. Toggles join by pointing their `group` at it.
class ToggleGroup : public Behaviour {
public:
    bool allowSwitchOff = false;

    std::vector<Ref<Toggle>> Toggles() const; // in scene order
    bool AnyTogglesOn() const;
    bool AnyOtherOn(const Toggle& toggle) const;
    void SetAllTogglesOff(); // notifies each toggle that changes
    bool IsExclusive() const { return isActiveAndEnabled(); }

    // Called by a toggle that has just been ticked.
    void NotifyToggleOn(const Toggle& ticked);
};

} // namespace Engine
