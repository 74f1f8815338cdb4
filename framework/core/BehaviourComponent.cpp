/*
 * Runs OnReleaseResources on the first OnDestroy; calls after that do nothing.
 */
#include "framework/core/BehaviourComponent.h"

namespace Core {

void BehaviourComponent::OnDestroy() {
    if (!_released) OnReleaseResources();
    _released = true;
}

} // namespace Core
