#pragma once

#include <string>
#include <vector>

#include "data/config/EntityType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "places/area/AreaController.h"
#include "places/common/EntityHudView.h"
#include "places/common/ItemReusableView.h"
#include "places/common/ItemView.h"
#include "places/common/RoomView.h"
#include "tests/support/LevelFixture.h"

namespace Game::Testing {

// A level of hotel 1 with rooms and areas built in code: the room rows (number n in area
// area(n), price price(n), stay 8 s; levels 0..2 with entrance fee 5, 8, 11 and stay fee 2,
// 3, 4, upgrade targets 0, 3, 6 stars and prices 60, 120), bought or unbought areas, and
// room views with a sign, a built-room holder, a buy pad, a pile pad and three items named
// "Bed", "Carpet", "Wardrobe".
class HotelOneRooms : public LevelFixture {
protected:
    struct RoomRow {
        int number;
        int area;
        int price;
    };

    void LoadRoomTables(const std::vector<RoomRow>& rooms);
    Level::AreaController& AddArea(int number, bool bought);
    Engine::Ref<Level::RoomView> MakeRoomView(int number);
    void SaveBuildStars(int stars);
    void SaveRoomBought(int number);
    int SavedInt(const std::string& suffix, int absent = -1) const;
    static std::string RoomId(int number);

    std::vector<std::unique_ptr<Level::AreaController>> areas;
};

} // namespace Game::Testing
