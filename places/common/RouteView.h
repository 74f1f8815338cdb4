#pragma once

#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace Game::Level {

// The places where the guests of one queue stand, front first. Draws nothing in play.
class RouteView : public Engine::MonoBehaviour {
public:
    std::vector<Engine::Ref<Engine::Transform>> Points;
};

} // namespace Game::Level
