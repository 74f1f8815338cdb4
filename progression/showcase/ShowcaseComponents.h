#pragma once

namespace Game::UI::Hud {

// Registers the showcase stage's components (the character and offer showcases, the drag
// forwarder, the turning and the posing figures) for scene files.
void RegisterShowcases();

} // namespace Game::UI::Hud
