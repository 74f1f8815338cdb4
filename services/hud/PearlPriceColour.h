#pragma once

#include "engine/core/Color.h"

namespace Game::UI::Hud {

// A pearl price is drawn white when the purse covers it, red when it does not.
inline Engine::Color PearlPriceColour(int pearls, int price) {
    return pearls >= price ? Engine::Color(1.0f, 1.0f, 1.0f, 1.0f) : Engine::Color(1.0f, 0.0f, 0.0f, 1.0f);
}

} // namespace Game::UI::Hud
