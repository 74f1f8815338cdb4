/*
 * Gathers hiding walls and switches their pieces as a group, skipping null walls and walls without
 * pieces.
 */
#include "places/common/HotelWalls.h"

namespace Game::Level {

HotelWalls::List HotelWalls::Collect(const Engine::Ref<Engine::GameObject>& holder) {
    if (!holder) return {};
    // A wall inactive at this moment is left out of later group calls.
    return holder->GetComponentsInChildren<HotelWallView>(false);
}

void HotelWalls::HideAll(const List& walls) {
    for (const auto& wall : walls)
        if (wall && wall->Walls) wall->Walls->HideAllMeshes();
}

void HotelWalls::ShowLevel(const List& walls, int level) {
    for (const auto& wall : walls)
        if (wall && wall->Walls) wall->Walls->MeshesVisibilityLvl(level);
}

} // namespace Game::Level
