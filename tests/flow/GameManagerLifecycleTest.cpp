#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "characters/common/PlayerController.h"
#include "characters/common/UnitController.h"
#include "data/config/ConstConfig.h"
#include "data/model/GameModel.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/prefs/PlayerPrefs.h"
#include "framework/core/EventManager.h"
#include "framework/core/Timer.h"
#include "places/area/AreaController.h"
#include "places/common/CleanerController.h"
#include "places/common/ItemHorseParkSaddleController.h"
#include "places/room/RoomController.h"
#include "places/toilet/ToiletController.h"
#include "places/utility/UtilityController.h"
#include "tests/support/GameManagerFixture.h"

namespace Game::Testing {
namespace {

using Level::ItemType;

// What a level module does with the game manager: registers its places and pads, listens
// to the manager's events while it lives and leaves them when it is disposed.
struct FakeLevelModule {
    // Borrowed from the caller. Dispose follows this pointer, so Initialize must have run first
    // and the manager must still exist by then.
    GameManager* manager = nullptr;
    int added = 0;
    int progress = 0;
    void OnItemAdded(Level::ItemController*) { ++added; }
    void OnProgress(int stars) { progress = stars; }
    void Initialize(GameManager& owner) {
        manager = &owner;
        // The listener is named by this object's address and a method, so the module must not be
        // copied or moved before Dispose hands the same pairs to -=.
        manager->ITEM_ADDED += {this, &FakeLevelModule::OnItemAdded};
        manager->PROGRESS_CHANGED += {this, &FakeLevelModule::OnProgress};
        // Two events share OnProgress, so progress holds the value of whichever fired last.
        manager->LEVEL_CHANGED += {this, &FakeLevelModule::OnProgress};
    }
    void Dispose() {
        manager->ITEM_ADDED -= {this, &FakeLevelModule::OnItemAdded};
        manager->PROGRESS_CHANGED -= {this, &FakeLevelModule::OnProgress};
        manager->LEVEL_CHANGED -= {this, &FakeLevelModule::OnProgress};
    }
};

// Sums unsigned counts, so a total of zero proves that every event listed here is empty. An event
// newly added to the manager is checked only once its Count() is added to this sum.
std::size_t EventSubscriptions(const GameManager& m) {
    return m.ADD_GAME_PROGRESS.Count() + m.PROGRESS_CHANGED.Count() + m.LEVEL_CHANGED.Count() +
           m.AREA_PURCHASED.Count() + m.ENTITY_PURCHASED.Count() + m.FLY_TO_REMOVE_CASH.Count() +
           m.ITEM_ADDED.Count() + m.ON_NOTIFICATION_NEED_LVL.Count() + m.ELEVATOR_PURCHASED.Count() +
           m.ON_PLAYER_TRY_DROP_INVENTORY.Count() + m.CLEANER_PURCHASED.Count() + m.CUSTOMERNEED.Count() +
           m.ISCUSTOMERTOPLACE.Count() + m.CANTEEN_PURCHASED.Count() + m.HORSEPARK_PURCHASED.Count() +
           m.RIDE_SWITCH.Count() + m.BONFIRE_PURCHASED.Count() + m.HIDE_ADSBOX.Count();
}

class GameManagerLifecycleTest : public GameManagerFixture {};

TEST_F(GameManagerLifecycleTest, BuildFillAndDisposeLeavesNothingSubscribed) {
    // Declared first so that it is destroyed last: locals go in reverse order, and the loop's
    // objects and views are created while this world exists.
    Engine::World world;
    Game::Core::Timer timer;
    const std::vector<std::string_view> busNames = {
        Config::ConstConfig::Event_DateMesage, Config::ConstConfig::Event_UiPanelState,
        Config::ConstConfig::Player_ON_IDLE,   Config::ConstConfig::Event_SpecialNeedState,
        Config::ConstConfig::Event_RoomPayTip, Config::ConstConfig::Event_InventoryArea,
    };
    // The bus is a shared instance that may already hold listeners from elsewhere, so the test
    // compares against these counts and not against zero.
    std::vector<int> busBefore;
    for (auto name : busNames)
        busBefore.push_back(Events::EventManager::Instance().Count(name));
    // Read before any manager exists and used for both rounds, so a timer listener left behind by
    // round 0 would still show up in round 1.
    const int ticksBefore = timer.TICK().Count() + timer.ONE_SECOND_TICK().Count() +
                            timer.POST_TICK().Count() + timer.FIXED_TICK().Count() +
                            timer.ONE_MINUTE_TICK().Count() + timer.CUSTOM_TICK().Count();

    // Two levels in a row, as a hotel switch builds them.
    for (int level = 0; level < 2; ++level) {
        SCOPED_TRACE(level);
        auto manager = Build();
        manager->Enable();
        FakeLevelModule module;
        module.Initialize(*manager);

        Level::PlayerController player;
        player.View = Engine::GameObject::Create("player")->AddComponent<Level::UnitView>();
        manager->Player = &player;
        // The test owns the rooms; the manager gets raw pointers. Holding them through unique_ptr
        // keeps those addresses valid while the vector grows.
        std::vector<std::unique_ptr<Level::RoomController>> rooms;
        for (int i = 1; i <= 3; ++i) {
            rooms.push_back(std::make_unique<Level::RoomController>());
            rooms.back()->Model->Number = i;
            // Only room number 2, at index 1, is available, which makes the answer of
            // FindAvailableRoom below unambiguous.
            rooms.back()->IsAvailable = i == 2;
            manager->Rooms.push_back(rooms.back().get());
            manager->Entities.push_back(rooms.back().get());
        }
        Level::ToiletController toilet;
        manager->Toilets.push_back(&toilet);
        manager->Entities.push_back(&toilet);
        Level::AreaController area;
        area.Area = 1;
        manager->Areas.push_back(&area);
        Level::CleanerController cleaner;
        manager->Cleaners.push_back(&cleaner);
        Level::UtilityController storeroom;
        manager->Utility = &storeroom;
        Level::UnitController guest;
        manager->Customers.push_back(&guest);
        // Leaves a guest assigned to a room, so that Dispose has to cope with a map that is not
        // empty.
        manager->CustomerRoomMap[&guest] = rooms[1].get();

        // Both pads share this transform, so they are equally far from the player and distance
        // cannot decide between them.
        auto padObject = Engine::GameObject::Create("pad");
        Level::ItemController pad(Engine::Ref<Engine::Transform>(&padObject->transform()), 1.0f,
                                  ItemType::Clean);
        Level::ItemHorseParkSaddleController saddle(Engine::Ref<Engine::Transform>(&padObject->transform()),
                                                    1.0f, ItemType::DropInventory, {}, 1);
        manager->AddItem(&pad, true);
        manager->AddItem(&saddle, true);
        EXPECT_EQ(module.added, 2);
        EXPECT_EQ(manager->FindAvailableRoom(), rooms[1].get());
        // The saddle pad was added second but is found first: saddle pads are put at the front of
        // the list, and the earlier entry wins a tie.
        EXPECT_EQ(manager->FindClosestUsedItem(), &saddle);
        manager->FireProgressChanged(7);
        EXPECT_EQ(module.progress, 7);

        // Play ends: the modules leave, then the manager is disposed and dropped.
        module.Dispose();
        // Comes after the module's own Dispose, which still reaches into the manager to
        // unsubscribe.
        manager->Dispose();
        // Counts the module's listeners and the manager's own alike. It has to run before reset(),
        // while the disposed manager can still be read.
        EXPECT_EQ(EventSubscriptions(*manager), 0u);
        for (std::size_t i = 0; i < busNames.size(); ++i)
            EXPECT_EQ(Events::EventManager::Instance().Count(busNames[i]), busBefore[i]) << busNames[i];
        const int ticksAfter = timer.TICK().Count() + timer.ONE_SECOND_TICK().Count() +
                               timer.POST_TICK().Count() + timer.FIXED_TICK().Count() +
                               timer.ONE_MINUTE_TICK().Count() + timer.CUSTOM_TICK().Count();
        EXPECT_EQ(ticksAfter, ticksBefore);
        // Drops the manager while the places and pads it points to are alive. Left to the end of
        // the scope it would outlive them, because it was declared before them.
        manager.reset();
    }
}

TEST_F(GameManagerLifecycleTest, ConstructionLoadsTheModelAndAddsTheCurrentHotelOnce) {
    // Saved before Build because the model reads the current hotel during construction.
    Engine::PlayerPrefs::SetInt(account + "_Hotel", 2);
    auto first = Build();
    EXPECT_EQ(first->Config, &config);
    EXPECT_EQ(first->Model->AccountID, account);
    // The list gets just the current hotel; hotel 1 is not filled in below it.
    EXPECT_EQ(first->Model->HotelList(), (std::vector<int>{2}));
    EXPECT_TRUE(first->Items().empty());
    EXPECT_TRUE(first->Rooms.empty());
    EXPECT_EQ(first->Player, nullptr);
    EXPECT_FALSE(first->IsPanelHoldProgress);
    // Puts the list {2} into the saved data, so that the second manager starts with hotel 2
    // already owned. Adding without a check would give {2, 2}.
    first->Model->Save();
    first.reset();

    auto again = Build();
    EXPECT_EQ(again->Model->HotelList(), (std::vector<int>{2})) << "already owned: not added twice";
}

} // namespace
} // namespace Game::Testing
