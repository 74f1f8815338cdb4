#include "places/area/AreaView.h"

#include "places/common/ConstructionPieces.h"

namespace Game::Level {
namespace {

std::vector<Engine::Ref<HotelWallView>> CollectWalls(const Engine::Ref<Engine::GameObject>& holder) {
    if (!holder) return {};
    return holder->GetComponentsInChildren<HotelWallView>(false);
}

void HideWalls(const std::vector<Engine::Ref<HotelWallView>>& walls) {
    for (const auto& wall : walls)
        if (wall && wall->Walls) wall->Walls->HideAllMeshes();
}

void ShowWalls(const std::vector<Engine::Ref<HotelWallView>>& walls, int level) {
    for (const auto& wall : walls)
        if (wall && wall->Walls) wall->Walls->MeshesVisibilityLvl(level);
}

} // namespace

void AreaView::Awake() {
    _floors = ConstructionPieces::Collect(_floorsHolder);
    _hidingWalls = CollectWalls(_hidingWallsHolder);
    _permanentWalls = ConstructionPieces::Collect(_permanentWallsHolder);
    _specialHidingWalls = CollectWalls(_specialHidingWallsHolder);
    HideAdsBoxs();
}

void AreaView::HideFloors() {
    ConstructionPieces::HideAll(_floors);
}
void AreaView::UpdateFloors(int level) {
    ConstructionPieces::ShowLevel(_floors, level);
}
void AreaView::HideHidingWalls() {
    HideWalls(_hidingWalls);
}
void AreaView::UpdateHidingWalls(int level) {
    ShowWalls(_hidingWalls, level);
}
void AreaView::HidePermanentWalls() {
    ConstructionPieces::HideAll(_permanentWalls);
}
void AreaView::UpdatePermanentWalls(int level) {
    ConstructionPieces::ShowLevel(_permanentWalls, level);
}
void AreaView::HideSpecialHidingWalls() {
    HideWalls(_specialHidingWalls);
}
void AreaView::UpdateSpecialHidingWalls(int level) {
    ShowWalls(_specialHidingWalls, level);
}

void AreaView::HideAdsBoxs() {
    if (!ItemBoxViews) return;
    for (int i = 0; i < ItemBoxViews->childCount(); ++i)
        ItemBoxViews->GetChild(i).gameObject().SetActive(false);
}

} // namespace Game::Level
