#pragma once

#include "engine/core/Object.h"

namespace Game::Level {

// The courier, as far as the game manager reads it: whether it is bought.
class RunBrotherController : public Engine::Object {
public:
    bool IsPurchased = false;
};

} // namespace Game::Level
