#pragma once

#include "engine/core/MonoBehaviour.h"

namespace Game::Level {

// The world-space HUD over a place or worker. The place code makes it draw its model;
// the game manager's compass reads only whether it is shown and where it is.
class EntityHudView : public Engine::MonoBehaviour {};

} // namespace Game::Level
