#pragma once

namespace Game::Level {

// Registers the walking figures' views (the unit view family, the player's figure and the
// rides), the staff skins and the horse sounds for scene and template files.
void RegisterUnitViewComponents();

} // namespace Game::Level
