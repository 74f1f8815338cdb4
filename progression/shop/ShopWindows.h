#pragma once

namespace Game::UI::Hud {

// Registers the shop's view and its row views with the engine's component registry.
void RegisterShopWindows();

} // namespace Game::UI::Hud
