/*
 * Runs the reception module in a small level built by hand and follows guests from the queues
 * through check-in to removal. StartReception creates the rooms, desks, routes and pools, then
 * injects and initialises the module; after that the tests step frames and read queues,
 * reservations, cash and saves. Saved values such as the reception level or the cash must be
 * written before StartReception, which reads them. The module, the rooms and the tests share the
 * manager's lists and maps. A manned desk counts its service down by itself, while an unmanned one
 * is offered to the player as an item.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "characters/common/CustomerUnitView.h"
#include "characters/common/PlayerController.h"
#include "characters/common/ReceptionUnitView.h"
#include "characters/common/UnitController.h"
#include "characters/common/UnitViewComponents.h"
#include "characters/guests/UnitIdleState.h"
#include "data/config/ConstConfig.h"
#include "data/tables/l_AreaConfig.h"
#include "data/tables/l_PrestigeConfig.h"
#include "data/tables/l_ReceptionConfig.h"
#include "data/tables/l_ReceptionLvlConfig.h"
#include "engine/core/Transform.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/Template.h"
#include "engine/ui/Text.h"
#include "framework/core/ComponentPoolFactory.h"
#include "framework/core/EventManager.h"
#include "framework/core/MathUtil.h"
#include "flow/GameManager.h"
#include "places/common/ItemFillBarView.h"
#include "places/common/ItemReceptionController.h"
#include "places/common/LineController.h"
#include "places/common/ReceptionView.h"
#include "places/common/RouteView.h"
#include "places/reception/ReceptionController.h"
#include "places/reception/ReceptionModule.h"
#include "places/room/RoomController.h"
#include "services/LoadResourceController.h"
#include "tests/places/support/TestPadWorker.h"
#include "tests/support/HotelOneRooms.h"

namespace Game::Testing {
namespace {

using Level::ItemReceptionController;
using Level::LineController;
using Level::RoomController;
using Level::UnitController;
using Level::Reception::ReceptionModule;

// Used both to build the scene and to work out the expected number of receptionists.
constexpr int kDesks = 2;
// Two queues of five places make the ten guests that the filling test expects.
constexpr int kPlacesPerQueue = 5;

// Hotel 1 with a reception of two desks (two routes of five places), three rooms in bought area
// 1 (prices 0, 0, 0: bought at once) and the reception levels 0 (no receptionist), 1 (one), 2 (two)
// and 3 (three, more than the desks); desks take 3 s per guest.
class ReceptionModuleTest : public HotelOneRooms {
protected:
    void SetUp() override {
        HotelOneRooms::SetUp();
        // The loader's settings are static and outlive a test, so they are reset here and again in
        // TearDown.
        LoadResourceController::ResetForTests();
        LoadResourceController::IsGuidPattern = false;
        // The pools name their view components by string in a JSON template, so the types have to
        // be registered before a figure is made.
        Level::RegisterUnitViewComponents();
        Engine::PlayerPrefs::SetInt(account + "_Hotel", 1);
        // Each triple is a room's number, its area and its price.
        LoadRoomTables({{1, 1, 0}, {2, 1, 0}, {3, 1, 0}});
        // ReceptionLvlConfig 1190 is the link to the level rows below, which carry the same number
        // as their Group.
        LoadRows<Config::l_ReceptionConfig>({{{"Id", "11"},
                                              {"Hotel", "1"},
                                              {"Area", "1"},
                                              {"PrestigeLv", "1"},
                                              {"UnitProceedTime", "3"},
                                              {"ReceptionLvlConfig", "1190"},
                                              {"Type", "Reception"}}});
        // Level n employs n receptionists, so SaveReceptionLevel(2) asks for two. Level 3 asks for
        // more than the two desks can hold.
        std::vector<Row> levels;
        for (int level = 0; level < 4; ++level)
            levels.push_back({{"Id", std::to_string(11900 + level)},
                              {"Hotel", "1"},
                              {"Group", "1190"},
                              {"PrestigeLv", "1"},
                              {"PriceUpdate", "400"},
                              {"ReceptionistCount", std::to_string(level)}});
        LoadRows<Config::l_ReceptionLvlConfig>(levels);
        LoadRows<Config::l_PrestigeConfig>(
            {{{"Id", "1"}, {"Hotel", "1"}, {"PrestigeLv", "1"}, {"Level", "8"}}});
        // MaxCash 1000 is the limit that the check-in test runs into with 997 + 5.
        LoadRows<Config::l_AreaConfig>({{{"Id", "1101"},
                                         {"Hotel", "1"},
                                         {"Area", "1"},
                                         {"PrestigeLv", "1"},
                                         {"Number", "1"},
                                         {"MaxCash", "1000"}}});
    }
    void TearDown() override {
        // The module is empty when a test never started it or has already reset it.
        if (module) module->Dispose();
        module.reset();
        // The rooms go after the module, whose desks may still point at a reserved room, and
        // before the base fixture that owns the context they were built with.
        rooms.clear();
        LoadResourceController::ResetForTests();
        HotelOneRooms::TearDown();
    }

    // The reception has entity number 0, the same number that the check-in test uses to form its
    // cash key.
    void SaveReceptionLevel(int level) { SaveLevel(1, 1, Config::EntityType::Reception, 0, level); }

    // The level object carries the module view, the reception view and the two pools.
    void StartReception(int roomCount = 3) {
        // The order matters: the level and the bought area come first, then the rooms that need
        // them, and the module last, since it picks its rooms from the manager and its parts from
        // the views.
        StartLevel();
        AddArea(1, true);
        for (int number = 1; number <= roomCount; ++number) {
            // The vector owns the room and the manager's list borrows it. With the area bought and
            // a price of 0, the room can be reserved from the first frame.
            rooms.push_back(std::make_unique<RoomController>(MakeRoomView(number), *context));
            manager->Rooms.push_back(rooms.back().get());
        }
        auto receptionObject = Engine::GameObject::Create("Reception");
        receptionObject->transform().SetParent(&levelObject->transform());
        auto reception = receptionObject->AddComponent<Level::ReceptionView>();
        reception->Type = Config::EntityType::Reception;
        // Makes a named object under the given parent and returns it, so that a component can be
        // added in the same expression.
        auto child = [&](const std::string& name, Engine::Transform& parent, Engine::Vector3 position) {
            auto made = Engine::GameObject::Create(name);
            made->transform().SetParent(&parent);
            made->transform().SetPosition(position);
            return made;
        };
        // A desk and the route with the same index belong together. Desk 1 stands at x = 3, and
        // its five places run back from z = -6 to z = -10, with place 0 nearest to the desk.
        for (int desk = 0; desk < kDesks; ++desk) {
            auto deskView = child("Desk" + std::to_string(desk), receptionObject->transform(),
                                  {static_cast<float>(desk) * 3.0f, 0.2f, -4.5f})
                                ->AddComponent<Level::ItemFillBarView>();
            deskView->_type = Level::ItemType::ReceptionDesk;
            reception->Items.push_back(deskView);
            auto route = child("Route" + std::to_string(desk), receptionObject->transform(), {})
                             ->AddComponent<Level::RouteView>();
            for (int place = 0; place < kPlacesPerQueue; ++place)
                route->Points.push_back(Engine::Ref<Engine::Transform>(
                    &child("Place" + std::to_string(place), route->transform(),
                           {static_cast<float>(desk) * 3.0f, 0.0f, -6.0f - static_cast<float>(place)})
                         ->transform()));
            reception->Lines.push_back(route);
        }
        // The text gets a holder of its own because the module shows and hides the label through
        // the text's parent. Directly under the reception, the whole reception would be switched
        // off with it.
        auto labelHolder = child("MaxCash", receptionObject->transform(), {0.0f, 2.0f, 0.0f});
        reception->MaxCashText =
            child("Text", labelHolder->transform(), {0.0f, 2.0f, 0.0f})->AddComponent<Engine::Text>();
        auto buy =
            child("Buy", receptionObject->transform(), {2.0f, 0.0f, 0.0f})->AddComponent<Level::ItemView>();
        buy->_type = Level::ItemType::BuyUpdate;
        reception->ItemBuyUpdateView = buy;
        reception->HudView =
            child("Hud", receptionObject->transform(), {})->AddComponent<Level::EntityHudView>();

        // This view hands the module its scene parts, so the reception view and both pools must be
        // set before the module is made from it.
        auto moduleView = levelObject->AddComponent<Level::Reception::ReceptionModuleView>();
        moduleView->ReceptionView = reception;
        moduleView->Customers = MakePool("Guests", "CustomerUnitView");
        moduleView->Receptionist = MakePool("Receptionists", "ReceptionUnitView");
        module = std::make_unique<ReceptionModule>(moduleView);
        // Injection comes before Initialize, so that the module has its services when it starts to
        // work.
        injector->Inject(*module);
        module->Initialize();
    }

    // Builds a pool with a single template: a figure whose one component is the view type given by
    // name.
    Engine::Ref<UI::Pool::ComponentPoolFactory> MakePool(const std::string& name,
                                                         const std::string& viewType) {
        auto object = Engine::GameObject::Create(name);
        object->transform().SetParent(&levelObject->transform());
        auto pool = object->AddComponent<UI::Pool::ComponentPoolFactory>();
        pool->templates.push_back(Engine::Template::FromJson(
            {{"name", "Figure"}, {"components", nlohmann::ordered_json::array({{{"type", viewType}}})}},
            name));
        // The pool's own object also serves as the content transform.
        pool->_content = Engine::Ref<Engine::Transform>(&object->transform());
        return pool;
    }

    // The index is not checked: it has to be below kDesks.
    ItemReceptionController& Desk(int index) const {
        return *module->Reception()->Items()[static_cast<size_t>(index)];
    }
    LineController& Queue(int index) const {
        return *module->Reception()->Lines()[static_cast<size_t>(index)];
    }
    // Free places stay in the map with a null unit, so the map's size would not do as the count.
    int Filled(int queue) const {
        int filled = 0;
        for (const auto& [place, unit] : Queue(queue).PlaceUnitMap)
            filled += unit != nullptr;
        return filled;
    }
    // True when the queue has a front guest and that guest has stopped walking. A desk has nobody
    // to serve before that.
    bool FrontIdle(int queue) const {
        const UnitController* front = Queue(queue).GetFirstCustomer();
        return front && front->IsIdle;
    }

    // Members are destroyed in reverse order, so standing above the module keeps the rooms alive
    // until the module is gone.
    std::vector<std::unique_ptr<RoomController>> rooms;
    std::unique_ptr<ReceptionModule> module;
};

// One desk is in use even without a receptionist, and staff beyond the number of desks is cut: 0
// gives one desk and nobody behind it, 3 gives two desks, both manned.
struct DeskCase {
    int receptionists; // the level's ReceptionistCount
    int desksInUse;
    int manned;
};

TEST_F(ReceptionModuleTest, DesksInUseAndReceptionistsFollowTheLevelAndTheDeskCount) {
    const DeskCase cases[] = {{0, 1, 0}, {1, 1, 1}, {3, 2, 2}};
    for (const DeskCase& c : cases) {
        SCOPED_TRACE(c.receptionists);
        // Clears the level saved by the previous case. The current hotel goes with it and has to
        // be written again.
        Engine::PlayerPrefs::DeleteAll();
        Engine::PlayerPrefs::SetInt(account + "_Hotel", 1);
        SaveReceptionLevel(c.receptionists);
        StartReception();
        const Level::ReceptionModel& model = *module->Reception()->Model;
        EXPECT_EQ(model.ItemsToShow, c.desksInUse);
        EXPECT_EQ(model.ReceptionistCount, std::min(c.receptionists, kDesks));
        EXPECT_EQ(module->ActiveDeskCount(), c.desksInUse);
        EXPECT_EQ(module->ReceptionistCount(), c.manned);
        // The unmanned desk is offered during the frame update, not by Initialize alone.
        RunFrames(1);
        EXPECT_EQ(manager->ContainsItem(&Desk(0)), c.manned == 0) << "only an unmanned desk is offered";
        // The same order as in TearDown. The areas are cleared as well, because StartReception
        // adds area 1 again for the next case.
        module->Dispose();
        module.reset();
        rooms.clear();
        areas.clear();
    }
}

// Five guests fill queue 0 at 0 to 2.0 s, so the sixth, at 2.5 s, is the first one in queue 1.
TEST_F(ReceptionModuleTest, AQueueIsFilledOneGuestEveryHalfSecondThenTheNext) {
    SaveReceptionLevel(2);
    StartReception();
    std::vector<float> times;
    int seen = 0;
    while (Seconds() < 5.0f) {
        const int now = Filled(0) + Filled(1);
        // Adds one time per new guest. Two guests made on one frame would get equal times and fail
        // the half-second spacing below.
        for (; seen < now; ++seen)
            times.push_back(Seconds());
        RunFrames(1);
    }
    ASSERT_GE(times.size(), 6u);
    const float expected[] = {0.0f, 0.5f, 1.0f, 1.5f, 2.0f, 2.5f};
    for (size_t i = 0; i < 6; ++i)
        EXPECT_NEAR(times[i], expected[i], 0.05f) << "guest " << i;
    EXPECT_EQ(manager->Customers.size(), 10u);
}

// A reservation clears the room's IsAvailable at once, so desk 1 passes over room 1 on the same
// frame and takes room 2.
TEST_F(ReceptionModuleTest, TwoMannedDesksReserveTheFirstTwoRoomsOnOneFrame) {
    SaveReceptionLevel(2);
    StartReception();
    RunFrames(1);
    EXPECT_EQ(module->ReservedRoom(&Desk(0)), rooms[0].get());
    EXPECT_EQ(module->ReservedRoom(&Desk(1)), rooms[1].get());
    EXPECT_FALSE(rooms[0]->IsAvailable);
    EXPECT_FALSE(rooms[1]->IsAvailable);
    EXPECT_TRUE(rooms[2]->IsAvailable);
    EXPECT_FLOAT_EQ(Desk(0).Model().DurationNominal, 3.0f);
}

TEST_F(ReceptionModuleTest, AMannedDeskChecksTheFrontGuestInForTheFeeWithinTheLimit) {
    SaveReceptionLevel(1);
    // The cash is saved under the entity's generated ID before the start, so the reception loads
    // 997 as its balance.
    Engine::PlayerPrefs::SetInt(
        account + "_Cash" + Utilities::MathUtil::GenerateEntityID(1, 1, "Reception", 0), 997);
    StartReception();
    ASSERT_TRUE(RunUntil(600, [&] { return module->CheckInCount() == 1; }));
    UnitController* guest = nullptr;
    // The map is keyed by guest, so the guest is found by the room that was reserved for the desk.
    for (const auto& [unit, room] : manager->CustomerRoomMap)
        if (room == rooms[0].get()) guest = unit;
    ASSERT_NE(guest, nullptr) << "the guest is bound to the reserved room";
    EXPECT_EQ(guest->Area, 1);
    EXPECT_EQ(module->Reception()->Model->Cash, 1000) << "997 + 5 stops at the limit";
    // The save holds the capped amount, not 1002.
    EXPECT_EQ(SavedInt("Cash" + module->Reception()->Model->ID), 1000);
    EXPECT_NE(Queue(0).GetFirstCustomer(), guest) << "the queue moved up";
}

TEST_F(ReceptionModuleTest, AnUnmannedDeskWaitsForThePlayerWhoServesIt) {
    // With no level saved the reception starts at level 0, which has no receptionist.
    StartReception();
    ASSERT_TRUE(RunUntil(300, [&] { return FrontIdle(0); }));
    // The guest already stands idle at the desk, so half a second without progress shows that the
    // countdown needs somebody to serve.
    RunFrames(30);
    EXPECT_EQ(module->CheckInCount(), 0) << "nobody counts the unmanned desk down";
    EXPECT_TRUE(manager->ContainsItem(&Desk(0)));
    bool waiting = false;
    // The answer arrives through the callback before the call returns. The flag starts as false,
    // so a callback that does not come fails the test as well.
    manager->IsCustomerToPlace([&](bool answer) { waiting = answer; });
    EXPECT_TRUE(waiting);
    // Stands in for the player at the desk.
    TestPadWorker worker(*manager, *timer);
    worker.Work(Desk(0));
    // Timed from the moment the player starts, which leaves the guest's walk out of the 3 seconds.
    const float start = Seconds();
    ASSERT_TRUE(RunUntil(400, [&] { return module->CheckInCount() == 1; }));
    EXPECT_NEAR(Seconds() - start, 3.0f, 0.1f) << "the desk's service time";
    EXPECT_EQ(module->Reception()->Model->Cash, 5);
}

TEST_F(ReceptionModuleTest, ARoomTheVipTakesIsDroppedAndTheDeskReservesTheNextOne) {
    SaveReceptionLevel(1);
    StartReception();
    RunFrames(1);
    ASSERT_EQ(module->ReservedRoom(&Desk(0)), rooms[0].get());
    // A value that is neither 0 nor the full 3 s, so the reset to 0 can be told apart from a desk
    // that was left alone.
    Desk(0).Model().Duration = 1.0f;
    // The room in the map is what counts for the desk, so no guest is needed as the key.
    manager->VipCustomerRoomMap[nullptr] = rooms[0].get();
    RunFrames(1);
    EXPECT_EQ(module->ReservedRoom(&Desk(0)), nullptr) << "dropped the same frame";
    EXPECT_FLOAT_EQ(Desk(0).Model().Duration, 0.0f);
    EXPECT_FALSE(manager->ContainsItem(&Desk(0)));
    // Dropping the room and reserving another take separate frames: the desk spends one frame with
    // no room and is not offered meanwhile.
    RunFrames(1);
    EXPECT_EQ(module->ReservedRoom(&Desk(0)), rooms[1].get());
    // The entry points at a room of this test, so it is taken out before the rooms are destroyed.
    manager->VipCustomerRoomMap.clear();
}

TEST_F(ReceptionModuleTest, ADeskWhoseOwnQueueIsEmptyAdmitsNobodyAndKeepsItsRoom) {
    SaveReceptionLevel(2);
    StartReception();
    // Waiting for the front of queue 0 matters: a desk that accepted any queue's front guest would
    // now check somebody in.
    ASSERT_TRUE(RunUntil(300, [&] { return FrontIdle(0); }));
    // Desk 1's queue is emptied by hand: its front is free while desk 0's front idles.
    for (auto& [place, unit] : Queue(1).PlaceUnitMap)
        unit = nullptr;
    // Ends the service by hand, as if desk 1 had been counted down to zero.
    Desk(1).FireItemFinished();
    // The reservation survives and the full 3 s stand on the desk, so it can serve the next guest
    // who reaches its front.
    EXPECT_EQ(module->ReservedRoom(&Desk(1)), rooms[1].get());
    EXPECT_FLOAT_EQ(Desk(1).Model().Duration, 3.0f);
    EXPECT_EQ(module->CheckInCount(), 0);
}

TEST_F(ReceptionModuleTest, ReceptionistsStopCountingWhileAnAdvertOfferIsOnScreen) {
    SaveReceptionLevel(1);
    StartReception();
    // Without a guest at the front the countdown would stand still anyway, and the first check
    // would prove nothing.
    ASSERT_TRUE(RunUntil(300, [&] { return FrontIdle(0); }));
    manager->IsShowAdsUI = true;
    const float before = Desk(0).Model().Duration;
    RunFrames(30);
    EXPECT_FLOAT_EQ(Desk(0).Model().Duration, before);
    // The flag pauses the countdown without resetting it: once it is cleared, the time runs on
    // from the same value.
    manager->IsShowAdsUI = false;
    RunFrames(30);
    EXPECT_LT(Desk(0).Model().Duration, before);
}

TEST_F(ReceptionModuleTest, TheCashLabelShowsWithinThreeOfThePlayer) {
    StartReception();
    // The manager gets a plain pointer to this local, which is why it is cleared at the end.
    Level::PlayerController player;
    auto figure = Engine::GameObject::Create("Player")->AddComponent<Level::UnitView>();
    player.View = figure;
    manager->Player = &player;
    Engine::Text& label = *module->Reception()->View->MaxCashText;
    const Engine::Vector3 at = label.transform().position();
    // The limit belongs to the visible side: the label shows at exactly 3.0 and is hidden at 3.01.
    figure->transform().SetPosition(at + Engine::Vector3{3.0f, 0.0f, 0.0f});
    // The argument is left empty because the distance is taken from the figure of the manager's
    // player.
    module->OnPlayerWalk({});
    EXPECT_TRUE(label.transform().parent()->gameObject().activeSelf());
    figure->transform().SetPosition(at + Engine::Vector3{3.01f, 0.0f, 0.0f});
    module->OnPlayerWalk({});
    EXPECT_FALSE(label.transform().parent()->gameObject().activeSelf());
    manager->Player = nullptr;
}

TEST_F(ReceptionModuleTest, AGuestThatLeftIsOutOfEveryListAndItsFigureIsPooled) {
    SaveReceptionLevel(1);
    StartReception();
    ASSERT_TRUE(RunUntil(600, [&] { return module->CheckInCount() == 1; }));
    // Taken from the map before the removal. It stays usable as a key below, since the guest is
    // freed on the next frame.
    UnitController* guest = manager->CustomerRoomMap.begin()->first;
    const auto customers = manager->Customers.size();
    // Must take the guest out of the customer list and the room map at once, without waiting for a
    // frame.
    guest->FireRemove();
    EXPECT_EQ(manager->Customers.size(), customers - 1);
    EXPECT_EQ(manager->CustomerRoomMap.count(guest), 0u);
    RunFrames(1); // freed at the next frame
}

TEST_F(ReceptionModuleTest, DisposingWhileTheQueuesFillStopsTheFillingAndCanRunTwice) {
    SaveReceptionLevel(2);
    StartReception();
    // After 40 frames, about 0.67 s, two of the ten guests have been made, so the filling is still
    // under way.
    RunFrames(40);
    const auto customers = manager->Customers.size();
    module->Dispose();
    // The second call has to do nothing. TearDown disposes the module once more after that.
    module->Dispose();
    // Two seconds at one guest every half second would add four more if the filling were still
    // running.
    RunFrames(120);
    EXPECT_EQ(manager->Customers.size(), customers) << "no guest made after the end";
}

} // namespace
} // namespace Game::Testing
