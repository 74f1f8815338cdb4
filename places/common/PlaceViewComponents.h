#pragma once

namespace Game::Level {

// Registers the place views, their level pieces, routes and trigger volumes (and the
// EntityType names) for scene files.
void RegisterPlaceViewComponents();

} // namespace Game::Level
