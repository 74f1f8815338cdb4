#pragma once

namespace Game::UI::Hud {

// Registers the views of the start scene's windows (loading, splash, confirm dialog, toast)
// with the engine's component registry, so the start scene can hold them by name. Call it once before
// the start scene is read; calling it again changes nothing.
void RegisterLaunchWindows();

} // namespace Game::UI::Hud
