#pragma once

namespace Game::Level {

// Registers the VIP guest's view for scene files.
void RegisterVipComponents();

} // namespace Game::Level
