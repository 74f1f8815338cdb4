#pragma once

namespace Game::UI::Hud {

// Registers the views, rows and cells of the two pass-card windows and the pass progress of the
// main HUD's pass-card button with the engine's component registry.
void RegisterPassCardWindows();

} // namespace Game::UI::Hud
