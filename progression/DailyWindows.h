#pragma once

namespace Game::UI::Hud {

// Registers the views and cells of the daily windows (the sign-in calendar and the daily tasks)
// with the engine's component registry.
void RegisterDailyWindows();

} // namespace Game::UI::Hud
