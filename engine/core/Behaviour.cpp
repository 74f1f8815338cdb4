#include "engine/core/Behaviour.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace Engine {

void Behaviour::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // Set in a constructor: the object applies it when the component is added.
    if (IsAttached()) gameObject().world().OnEnabledChanged(*this);
}

bool Behaviour::isActiveAndEnabled() const {
    return enabled_ && IsAttached() && gameObject().activeInHierarchy();
}

} // namespace Engine
