#pragma once

namespace Game::UI::Hud {

// Registers the views of the offer windows (the surprise gift, the high gift, the cash exchange
// and the not-enough-cash prompt) with the engine's component registry.
void RegisterOfferWindows();

} // namespace Game::UI::Hud
