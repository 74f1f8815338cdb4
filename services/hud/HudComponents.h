#pragma once

namespace Game::UI::Hud {

// Registers the main HUD's components, the skip window, the guide mask and arrows and the hotel
// scenes' intro components for scene files. Safe to call more than once.
void RegisterHudComponents();

} // namespace Game::UI::Hud
