#pragma once

#include "characters/common/AnimationType.h"
#include "engine/core/MonoBehaviour.h"

namespace Game::Behaviours {

// A figure of the background crowd: plays its animation and, when it walks, walks straight ahead
// along its own axis while it stays within 80 units of the street's middle.
class CrowdItem : public Engine::MonoBehaviour {
public:
    static constexpr float StreetHalfLength = 80.0f;

    Level::AnimationType type = Level::AnimationType::Walk;
    float speed = 3.0f;

    void Start() override;
    void Update() override;
};

} // namespace Game::Behaviours
