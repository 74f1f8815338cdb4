#pragma once

namespace Game::Level {

// Registers the canteen hall's and the tables' views and the canteen's floor trigger for scene
// files.
void RegisterCanteenComponents();

} // namespace Game::Level
