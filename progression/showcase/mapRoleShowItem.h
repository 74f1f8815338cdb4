#pragma once

#include "characters/common/AnimationType.h"
#include "engine/core/MonoBehaviour.h"

namespace Game::UI::Hud {

// A figure of the showcase that plays one animation of its own from the start, walking.
class mapRoleShowItem : public Engine::MonoBehaviour {
public:
    Level::AnimationType type = Level::AnimationType::Idle;

    void Start() override;
};

} // namespace Game::UI::Hud
