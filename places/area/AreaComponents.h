#pragma once

namespace Game::Level {

// Registers the area views and the area door trigger for scene files.
void RegisterAreaComponents();

} // namespace Game::Level
