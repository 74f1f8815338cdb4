#pragma once

namespace Game::UI::Hud {

// Registers the views of the windows of play (award, level-up, settings...) and their cells
// with the component registry, so the start scene and the window templates can name them.
void RegisterPlayWindows();

} // namespace Game::UI::Hud
