#pragma once

namespace Game::Level {

// What a served guest pays a venue: its fee plus the character's tip share of it, computed in
// floating point and truncated toward zero (10 at 0.25 pays 12, 15 at 0.25 pays 18).
inline int FeeWithTip(int fee, float additionTip) {
    const float base = static_cast<float>(fee);
    return static_cast<int>(base + base * additionTip);
}

} // namespace Game::Level
