#pragma once

namespace Game::UI::Hud {

// The world map's argument: the hotel it opens from and the hotel it shows first (hotel
// numbers). Equal values look at one hotel; different ones fly to and unlock OpenMapIndex.
struct OpenMapId {
    int ThisMapIndex = 0;
    int OpenMapIndex = 0;
};

} // namespace Game::UI::Hud
