#pragma once

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace Game::Level {

// Abstract base of the place and worker controllers: the transform of the place's view
// and the camera yaw sign used while the player is inside.
class EntityController : public Engine::Object {
public:
    virtual Engine::Ref<Engine::Transform> Transform() const = 0;
    int CameraAngleSign = 0;
};

} // namespace Game::Level
