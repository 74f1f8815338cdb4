#pragma once

namespace Game::Level {

// Names the pad views, fill bars and cash piles, and their scene fields, for the scene files.
void RegisterPadComponents();

} // namespace Game::Level
