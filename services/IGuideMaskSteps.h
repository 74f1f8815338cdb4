#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace Game {

// What the guide steps ask of the newbie-guide mask: which scene objects a step points at,
// showing a step and closing the mask. The mask's component implements it and hands itself
// to the services hub (LoadResourceController::GuideMask) while it is in the scene; without
// a mask no step has a target.
class IGuideMaskSteps {
public:
    virtual ~IGuideMaskSteps() = default;
    virtual std::vector<Engine::Ref<Engine::GameObject>> GetGuidArray(int step) const = 0;
    virtual void OnGuid(int step) = 0;
    virtual void CloseGuideMask() = 0;
};

} // namespace Game
