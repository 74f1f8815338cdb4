#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "places/area/AreaItemZoomIn.h"
#include "places/common/ConstructionItemView.h"
#include "places/common/EntityWithHudView.h"
#include "places/common/HotelWallView.h"
#include "places/common/ItemView.h"

namespace Game::Level {

// The scene view of an area: its buy pad, its four groups of level pieces (floors, hiding
// walls toward its neighbours, permanent walls, special hiding walls toward kinds of place),
// its advert prize boxes and its reveal animation. The groups are collected from their
// holders when the view wakes; the prize boxes start hidden.
class AreaView : public EntityWithHudView {
public:
    Engine::Ref<ItemView> ItemBuyUpdateView;
    Engine::Ref<Engine::GameObject> _floorsHolder;
    Engine::Ref<Engine::GameObject> _hidingWallsHolder;
    Engine::Ref<Engine::GameObject> _permanentWallsHolder;
    Engine::Ref<Engine::GameObject> _specialHidingWallsHolder;
    int Area = 0;
    Engine::Ref<Engine::Transform> ItemBoxViews;
    Engine::Ref<AreaItemZoomIn> ItemZoom;

    void Awake() override;

    void HideFloors();
    void UpdateFloors(int level);
    void HideHidingWalls();
    void UpdateHidingWalls(int level);
    void HidePermanentWalls();
    void UpdatePermanentWalls(int level);
    void HideSpecialHidingWalls();
    void UpdateSpecialHidingWalls(int level);
    void HideAdsBoxs();

    const std::vector<Engine::Ref<HotelWallView>>& HidingWallsViews() const { return _hidingWalls; }
    const std::vector<Engine::Ref<HotelWallView>>& EntityHidingWallsViews() const {
        return _specialHidingWalls;
    }
    const std::vector<Engine::Ref<ConstructionItemView>>& Floors() const { return _floors; }
    const std::vector<Engine::Ref<ConstructionItemView>>& PermanentWalls() const { return _permanentWalls; }

private:
    std::vector<Engine::Ref<ConstructionItemView>> _floors;
    std::vector<Engine::Ref<HotelWallView>> _hidingWalls;
    std::vector<Engine::Ref<ConstructionItemView>> _permanentWalls;
    std::vector<Engine::Ref<HotelWallView>> _specialHidingWalls;
};

} // namespace Game::Level
