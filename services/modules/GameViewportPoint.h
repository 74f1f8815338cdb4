#pragma once

#include <optional>

#include "engine/core/Vector3.h"

namespace Game::UI {
class GameView;
}

namespace Game::Level::Interface {

// A world point as the game camera sees it (x, y from 0 to 1 across the screen, z the depth):
// the camera rig's camera, else the main camera; none without either (said once per run).
std::optional<Engine::Vector3> GameViewportPoint(const UI::GameView* gameView, Engine::Vector3 worldPoint);

} // namespace Game::Level::Interface
