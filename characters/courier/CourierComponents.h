#pragma once

namespace Game::Level {

// Registers the courier's view for scene files.
void RegisterCourierComponents();

} // namespace Game::Level
