#pragma once

namespace Game::Level {

// Registers the horse park's and the stalls' views for scene files.
void RegisterHorseComponents();

} // namespace Game::Level
