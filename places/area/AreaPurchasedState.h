#pragma once

#include <map>

#include "data/config/EntityType.h"
#include "engine/core/Ref.h"
#include "places/area/AreaState.h"
#include "places/common/HotelWallView.h"

namespace Game::Level {
class ItemController;
}

namespace Game::Level::Area {

// A bought area: floors and walls by level, the walls toward bought neighbours
// and bought kinds of place gone, its advert prize boxes in play.
class AreaPurchasedState : public AreaState {
public:
    void Initialize() override;
    void Dispose() override;

private:
    void UpdateByLevel(int hotelLevel);
    void OnLevelChanged(int level) { UpdateByLevel(level); }
    void OnAreaPurchased(AreaController* area);
    void OnEntityPurchased(::Game::Config::EntityType type);
    void OnBoxFinished(ItemController* pad);
    void OnHideAdsBox();
    static void HideWall(const Engine::Ref<HotelWallView>& wall);

    std::map<int, Engine::Ref<HotelWallView>> _wallAreaMap;
    std::map<::Game::Config::EntityType, Engine::Ref<HotelWallView>> _wallEntityMap;
    bool _subscribed = false;
};

} // namespace Game::Level::Area
