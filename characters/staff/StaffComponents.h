#pragma once

namespace Game::Level {

// Registers the staff's station views for scene files.
void RegisterStaffComponents();

} // namespace Game::Level
