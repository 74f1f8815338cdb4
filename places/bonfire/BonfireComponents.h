#pragma once

namespace Game::Level {

// Registers the bonfire yard's and the seats' views for scene files.
void RegisterBonfireComponents();

} // namespace Game::Level
