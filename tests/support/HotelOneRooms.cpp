/*
 * Supplies tables, saved values, areas and room views for tests of a hotel 1 level that has no
 * scene file. Tables are loaded before StartLevel builds the manager, whereas AddArea can only
 * follow it because it registers the area with that manager. MakeRoomView creates its objects in
 * the world made by SetUp. SavedInt and RoomId let a test look up what the level has stored.
 */
#include "tests/support/HotelOneRooms.h"

#include "data/model/StarType.h"
#include "data/tables/l_RoomConfig.h"
#include "data/tables/l_RoomLvlConfig.h"
#include "engine/core/Transform.h"
#include "engine/prefs/PlayerPrefs.h"
#include "framework/core/MathUtil.h"
#include "flow/GameManager.h"
#include "places/common/AreaModel.h"

namespace Game::Testing {

void HotelOneRooms::LoadRoomTables(const std::vector<RoomRow>& rooms) {
    std::vector<Row> roomRows;
    std::vector<Row> levelRows;
    for (const RoomRow& room : rooms) {
        // The group number ties a room row to its level rows and also serves as the room row's Id:
        // room 3 gives "1103".
        const std::string group = std::to_string(1100 + room.number);
        roomRows.push_back({{"Id", group},
                            {"Hotel", "1"},
                            {"Area", std::to_string(room.area)},
                            {"PrestigeLv", "1"},
                            {"Number", std::to_string(room.number)},
                            {"PricePurchase", std::to_string(room.price)},
                            {"RoomLvlConfig", group},
                            {"Type", "Room"},
                            {"StayDuration", "8"}});
        const char* targets[] = {"0", "3", "6"};
        const char* prices[] = {"0", "60", "120"};
        // Each level's Id is the group with the level digit appended. Room 3 at level 2 becomes
        // "11032", with target 6, price 120, entrance fee 5 + 3 * 2 = 11 and stay fee 2 + 2 = 4.
        for (int level = 0; level < 3; ++level)
            levelRows.push_back({{"Id", group + std::to_string(level)},
                                 {"Hotel", "1"},
                                 {"Group", group},
                                 {"PrestigeLv", "1"},
                                 {"TargetUpdateProgress", targets[level]},
                                 {"PriceUpdate", prices[level]},
                                 {"EntranceFee", std::to_string(5 + 3 * level)},
                                 {"StayFee", std::to_string(2 + level)},
                                 {"PurchaseReward", "1"}});
    }
    LoadRows<Config::l_RoomConfig>(roomRows);
    LoadRows<Config::l_RoomLvlConfig>(levelRows);
}

Level::AreaController& HotelOneRooms::AddArea(int number, bool bought) {
    // Each controller has its own allocation, so the address given to the manager below stays
    // valid when this vector grows.
    areas.push_back(std::make_unique<Level::AreaController>());
    Level::AreaController& area = *areas.back();
    area.Area = number;
    area.Model->Area = number;
    area.Model->IsPurchased = bought;
    // The manager gets only the address. The fixture's vector remains the owner, so the controller
    // outlives the manager that TearDown destroys.
    manager->Areas.push_back(&area);
    return area;
}

Engine::Ref<Level::RoomView> HotelOneRooms::MakeRoomView(int number) {
    auto object = Engine::GameObject::Create("Room" + std::to_string(number));
    // Each part hangs under the room's transform, so the whole view moves and is destroyed with
    // the room object.
    auto child = [&](const std::string& name) {
        auto made = Engine::GameObject::Create(name);
        made->transform().SetParent(&object->transform());
        return made;
    };
    auto hud = child("Hud");
    auto meshes = child("Meshes");
    auto buy = child("Buy");
    auto pile = child("Pile");
    std::vector<Engine::Ref<Level::ItemReusableView>> items;
    // All three items share the type Clean, so only the object name and the order in Items tell
    // them apart.
    for (const char* name : {"Bed", "Carpet", "Wardrobe"}) {
        auto item = child(name)->AddComponent<Level::ItemReusableView>();
        item->_type = Level::ItemType::Clean;
        items.push_back(item);
    }
    // No scene file fills these references here, so every one the view needs is set by hand.
    auto view = object->AddComponent<Level::RoomView>();
    view->Type = Config::EntityType::Room;
    view->Number = number;
    view->HudView = hud->AddComponent<Level::EntityHudView>();
    view->MeshesHolder = meshes;
    auto buyPad = buy->AddComponent<Level::ItemView>();
    buyPad->_type = Level::ItemType::BuyUpdate;
    view->ItemBuyUpdateView = buyPad;
    auto pilePad = pile->AddComponent<Level::ItemView>();
    pilePad->_type = Level::ItemType::CashPile;
    view->ItemCashPileView = pilePad;
    view->Items = items;
    return view;
}

void HotelOneRooms::SaveBuildStars(int stars) {
    // SavedInt adds the underscore after the account itself, so SavedInt("Key_StarBuild1") reads
    // this same key.
    Engine::PlayerPrefs::SetInt(account + "_Key_StarBuild1", stars);
}

void HotelOneRooms::SaveRoomBought(int number) {
    SavePurchased(1, 1, Config::EntityType::Room, number);
}

// The default of -1 lets a test tell a value that was not saved from a saved 0.
int HotelOneRooms::SavedInt(const std::string& suffix, int absent) const {
    return Engine::PlayerPrefs::GetInt(account + "_" + suffix, absent);
}

std::string HotelOneRooms::RoomId(int number) {
    // Uses the same leading 1, 1 and Room type as SaveRoomBought, so both refer to the same room.
    return Utilities::MathUtil::GenerateEntityID(1, 1, Config::EnumName(Config::EntityType::Room), number);
}

} // namespace Game::Testing
