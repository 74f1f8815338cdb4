#pragma once

#include "engine/core/Object.h"

namespace Game::Managers {

// An empty marker installed in the root context at launch; nothing reads it.
class Storage : public Engine::Object {};

} // namespace Game::Managers
