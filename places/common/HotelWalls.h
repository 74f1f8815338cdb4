#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "places/common/HotelWallView.h"

namespace Game::Level {

// Operations on a group of hiding walls (HotelWallView), shared by the area and venue views.
struct HotelWalls {
    using List = std::vector<Engine::Ref<HotelWallView>>;

    // The active walls under a holder, the holder included; none without a holder.
    static List Collect(const Engine::Ref<Engine::GameObject>& holder);
    static void HideAll(const List& walls);
    static void ShowLevel(const List& walls, int level);
};

} // namespace Game::Level
