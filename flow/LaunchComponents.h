#pragma once

namespace Game {

// Registers the component types the start scene and the hotel scenes name (the start
// behaviour, the root views, the launch windows, the channel's receiver), so scene files
// can hold them. Safe to call more than once.
void RegisterLaunchComponents();

} // namespace Game
