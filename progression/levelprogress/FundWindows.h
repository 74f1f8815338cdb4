#pragma once

namespace Game::UI::Hud {

// Registers the views, rows and cells of the growth-fund windows (the growth fund, its track
// pop-up and the advert growth fund) with the engine's component registry.
void RegisterFundWindows();

} // namespace Game::UI::Hud
