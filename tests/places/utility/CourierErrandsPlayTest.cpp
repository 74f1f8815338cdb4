// The hired courier's errands through the goods logistics on the authored hotel 1: with no loader
// hired it serves the dry cabins with one job list, and a waiting guest's special need comes
// first: the good is handed over at the guest, as the courier's (no fly-in of the tip).
#include <algorithm>
#include <any>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "characters/common/RunBrotherUnitView.h"
#include "characters/common/UnitController.h"
#include "characters/courier/RunBrotherController.h"
#include "characters/courier/RunBrotherIdleState.h"
#include "characters/courier/RunBrotherView.h"
#include "characters/courier/RunBrotherWalkToUtilityState.h"
#include "data/config/ConstConfig.h"
#include "data/config/EntityType.h"
#include "data/config/GameConfig.h"
#include "data/model/GameModel.h"
#include "engine/core/GameObject.h"
#include "engine/nav/NavMeshAgent.h"
#include "framework/core/EventManager.h"
#include "places/common/ItemToiletController.h"
#include "places/common/ItemUtilityView.h"
#include "places/toilet/ToiletController.h"
#include "places/utility/UtilityController.h"
#include "places/utility/UtilityModuleView.h"
#include "tests/places/support/HotelPlacesFixture.h"

namespace Game::Testing {
namespace {

using Config::ConstConfig;
using Config::EntityType;
using Config::InventoryType;
using Level::ItemController;
using Level::RunBrotherController;
namespace States = Level::RunBrother::RunBrotherStates;

// Drives a courier through its errands on a level that HotelPlacesFixture builds. PlayWithACourier
// saves the purchases, starts the level once to get a model that can hold the stars, and then
// restarts it with a courier view added before the modules are built. The tests fire the hire
// event themselves, run the level until a state or a list changes, and read the job list and the
// state of the courier. Hand-overs to guests arrive as events and gather in byPlayer, which
// TearDown stops filling before the level goes.
class CourierErrandsPlayTest : public HotelPlacesFixture {
protected:
    // The listener captures this and sits in an event manager shared by the whole process, so it
    // has to come off before the fixture dies. Left on, a later test firing the same event would
    // write into a destroyed vector.
    void TearDown() override {
        Events::EventManager::Instance().offEvent(ConstConfig::Event_OwnerOverSpecialNeedState, this);
        HotelPlacesFixture::TearDown();
    }
    // Area 2 and toilet 1 bought (its cabins dry), the storeroom open, no loader hired, and a
    // courier standing by the reception for the module to build.
    void PlayWithACourier() {
        SavePurchased(1, 1, EntityType::Area, 2);
        SavePurchased(1, 1, EntityType::WC, 1);
        Play();
        manager->Model->SaveStar(12);
        // The hook is set after Play and before Restart, so the restart has it in place when it
        // builds its modules.
        beforeModules = [this] { AddCourierView(); };
        Restart();
        ASSERT_NE(manager->RunBrother, nullptr) << "the module built the courier";
        Events::EventManager::Instance().onEvent(ConstConfig::Event_OwnerOverSpecialNeedState, this,
                                                 [this](const std::any& payload) {
                                                     // The event must carry a bool, as any_cast throws on
                                                     // any other payload type.
                                                     byPlayer.push_back(std::any_cast<bool>(payload));
                                                 });
    }
    void AddCourierView() {
        auto station = Engine::GameObject::Create("RunBrother_1");
        station->transform().SetParent(&levelView->transform());
        auto view = station->AddComponent<Level::RunBrotherView>();
        auto figure = Engine::GameObject::Create("Figure");
        figure->transform().SetParent(&station->transform());
        figure->transform().SetPosition({2.0f, 0.0f, -4.0f});
        figure->AddComponent<Engine::NavMeshAgent>();
        auto unit = figure->AddComponent<Level::RunBrotherUnitView>();
        auto holder = Engine::GameObject::Create("Holder");
        holder->transform().SetParent(&figure->transform());
        unit->InventoryHolder = &holder->transform();
        view->UnitView = unit;
        view->Marker = Engine::GameObject::Create("Marker");
        // The module view needs this reference before the module is built, which is why the whole
        // figure is put together inside the beforeModules hook.
        levelView->gameObject().GetComponent<Modules::Utility::UtilityModuleView>()->RunBrotherView = view;
    }
    // Dereferences without a check, so it may be called only after PlayWithACourier has seen the
    // courier built.
    RunBrotherController& Courier() const { return *manager->RunBrother; }
    // Tests the current state by its dynamic type, and no current state at all counts as false.
    template <class S> bool In() const { return dynamic_cast<S*>(Courier().CurrentState()) != nullptr; }
    Level::ToiletController& Toilet() const { return *manager->Toilets.front(); }

    std::vector<bool> byPlayer;
};

TEST_F(CourierErrandsPlayTest, WithNoLoaderTheHiredCourierServesEveryDryCabinWithOneJobList) {
    PlayWithACourier();
    // The map gains an entry only when a pad finishes for the first time. A size of 3 therefore
    // means three different cabins, while the counts tell whether one was served twice.
    std::map<ItemController*, int> finishes;
    for (const auto& [cabin, free] : Toilet().CabinesMap)
        cabin->ITEM_FINISHED += {this, [&finishes](ItemController* pad) { ++finishes[pad]; }};
    RunBrotherController& courier = Courier();
    EXPECT_FALSE(courier.IsPurchased);

    courier.FireStaffPurchased(); // the advert was watched
    EXPECT_TRUE(courier.IsPurchased);
    EXPECT_EQ(manager->Model->TimesModel().Dur_Time_RunBrother, Config::GameConfig::Load().RunDurTime);
    EXPECT_TRUE(courier.IsWork);
    EXPECT_TRUE(In<States::RunBrotherWalkToUtilityState>());
    EXPECT_EQ(utilityModule->JobList(&courier).size(), 3u) << "up to its carrying limit of 3";
    courier.FireStaffPurchased();
    EXPECT_EQ(utilityModule->JobList(&courier).size(), 3u) << "a second hire event changes nothing";

    ASSERT_TRUE(RunUntil(60 * 90, [&] { return finishes.size() == 3; }));
    for (const auto& [cabin, free] : Toilet().CabinesMap) {
        // A cabin that never finished would be inserted here with 0 and fail the comparison.
        EXPECT_EQ(finishes[cabin], 1);
        EXPECT_TRUE(cabin->IsAvailable());
    }
    ASSERT_TRUE(RunUntil(60 * 60, [&] { return In<States::RunBrotherIdleState>(); })) << "nothing left: home";
    EXPECT_FALSE(courier.IsWork);
    EXPECT_EQ(courier.Inventories, 0);
}

TEST_F(CourierErrandsPlayTest, AWaitingGuestsNeedComesFirstAndIsHandedOverAsTheCouriers) {
    PlayWithACourier();
    const Engine::Vector3 door = Toilet().CabinesMap.front().first->Transform()->position();
    Level::UnitController& guest = MakeGuest(door);
    // The wish is set and the guest is listed before the need is announced, so a listener to the
    // announcement finds both in place.
    guest.SetInventoryType(InventoryType::Fan);
    manager->SpecialCustomers.push_back(&guest);
    manager->FireCustomerNeed(true, InventoryType::Fan);
    // Stays null if the storeroom has no such shelf, which the assertion after the loop catches
    // before the marker is read.
    Level::ItemUtilityView* fan = nullptr;
    for (const auto& [good, shelf] : storeroom->ItemsMap)
        if (good == InventoryType::Fan) fan = shelf;
    ASSERT_NE(fan, nullptr);
    EXPECT_TRUE(fan->Marker()->activeSelf());

    Courier().FireStaffPurchased();
    EXPECT_TRUE(In<States::RunBrotherWalkToUtilityState>());
    // The cabins are dry at this moment too, so the target shows which of the two errands was
    // chosen.
    EXPECT_EQ(Courier().TargetInventory(), InventoryType::Fan) << "the guest first, the cabins later";
    ASSERT_TRUE(RunUntil(60 * 60, [&] { return manager->SpecialCustomers.empty(); }));
    // Comparing the whole vector checks the number of hand-overs as well as their kind: {true} and
    // {false, false} would both fail.
    EXPECT_EQ(byPlayer, std::vector<bool>{false}) << "handed over by the courier";
    EXPECT_FALSE(fan->Marker()->activeSelf());
    EXPECT_TRUE(Courier().IsWork) << "on to the dry cabins";
}

} // namespace
} // namespace Game::Testing
