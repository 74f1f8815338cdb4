#pragma once

namespace Game::UI::Hud {

// Registers the progression windows' views and cells and the 3D map's components with the
// engine's component registry, so the start scene, the "3DShow" stage and the window
// templates can carry them.
void RegisterProgressionComponents();

} // namespace Game::UI::Hud
