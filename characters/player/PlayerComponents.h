#pragma once

namespace Game::Level {

// Scene names of the player's own components: "Joystick" {joystickBackground, joystickHandle,
// handleRange, _showJoystick}.
void RegisterPlayerComponents();

} // namespace Game::Level
