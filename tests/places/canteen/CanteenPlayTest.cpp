// Play test of the canteen on the authored hotel 2: bought in play with its first six tables, a
// guest seated at a table is served its dishes, eats, pays and goes on; the queue's front guest
// is sent to a table that frees up; the hall's walls follow the areas around it.
#include <any>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "characters/goods/InventoryController.h"
#include "characters/guests/UnitInCanteenRepastState.h"
#include "characters/guests/UnitWalkToCanteenRepastState.h"
#include "data/config/ConstConfig.h"
#include "data/model/GameModel.h"
#include "framework/core/EventManager.h"
#include "places/area/AreaController.h"
#include "places/canteen/CanteenController.h"
#include "places/canteen/CanteenPurchaseState.h"
#include "places/canteen/CanteenReadyToPurchaseState.h"
#include "places/canteen/CanteenRepastAvailableState.h"
#include "places/canteen/CanteenRepastController.h"
#include "places/canteen/CanteenRepastReadyToPurchaseState.h"
#include "places/canteen/CanteenRepastUsedState.h"
#include "places/canteen/CanteenRepastView.h"
#include "places/canteen/CanteenView.h"
#include "places/common/ItemCanteenRepastView.h"
#include "places/common/ItemRepastController.h"
#include "places/common/LineController.h"
#include "tests/places/support/HotelPlacesFixture.h"

namespace Game::Testing {
namespace {

using Config::InventoryType;
using Level::CanteenController;
using Level::CanteenRepastController;
using Level::UnitController;
namespace CanteenStates = Level::Canteen::CanteenStates;
namespace TableStates = Level::Canteen::CanteenRepastStates;

// Each test starts with PlayHotelTwo, which saves the purchases and then loads the level. Guests
// are put at tables with SeatAt, dishes are handed over with Deliver, and the guests named by
// Event_CanteenEnd gather in `ended`.
class CanteenPlayTest : public HotelPlacesFixture {
protected:
    void SetUp() override {
        HotelPlacesFixture::SetUp();
        // The address of `ended` serves as the listener's key, and TearDown must pass the same one
        // to take the listener off again.
        Events::EventManager::Instance().onEvent(Config::ConstConfig::Event_CanteenEnd, &ended,
                                                 [this](const std::any& payload) {
                                                     // The pointer form of any_cast gives null for
                                                     // another payload type instead of throwing, so only
                                                     // a payload holding exactly a `UnitController*` is
                                                     // recorded.
                                                     if (auto* const* unit = std::any_cast<UnitController*>(&payload))
                                                         ended.push_back(*unit);
                                                 });
    }
    void TearDown() override {
        // Taken off before the fixture goes: the callback holds `this`, and the event manager is a
        // shared instance that could still call it after the test.
        Events::EventManager::Instance().offEvent(Config::ConstConfig::Event_CanteenEnd, &ended);
        HotelPlacesFixture::TearDown();
    }

    // Hotel 2 with all its areas bought (and the canteen too when asked).
    void PlayHotelTwo(bool canteenBought) {
        // The purchases must be saved before Play, which loads the hotel from them.
        for (int area = 1; area <= 3; ++area) SavePurchased(2, 1, Config::EntityType::Area, area);
        if (canteenBought) SavePurchased(2, 1, Config::EntityType::Canteen, 1);
        Play(2);
        ASSERT_NE(manager->Canteen, nullptr);
    }
    CanteenController& Canteen() const { return *manager->Canteen; }
    // Looks the table up by its number and not by its place in the list, so the tests don't rely
    // on the order in which tables were made. A wrong number throws and fails the test with a
    // clear text.
    CanteenRepastController& Table(int number) const {
        for (CanteenRepastController* table : manager->CanteenRepasts)
            if (table->Model->Number == number) return *table;
        throw std::runtime_error("no table " + std::to_string(number));
    }
    template <class State, class Place> static bool IsIn(const Place& place) {
        return dynamic_cast<State*>(place.CurrentState()) != nullptr;
    }
    // A guest sent to the table from a few steps away; seated once it arrives.
    UnitController& SeatAt(CanteenRepastController& table) {
        // The start is 0.5 before the customer point, so the guest still has to walk and is not
        // yet seated when this returns.
        Engine::Vector3 from = table.View->CustomerPosition->position();
        from.z -= 0.5f;
        UnitController& guest = MakeGuest(from);
        guest.SwitchToState(std::make_unique<Level::Unit::UnitWalkToCanteenRepastState>(&table));
        return guest;
    }
    static bool IsSeated(const UnitController& guest) {
        return dynamic_cast<Level::Unit::UnitInCanteenRepastState*>(guest.CurrentState()) != nullptr;
    }
    void Deliver(CanteenRepastController& table, InventoryType dish) {
        // The good lives only for this call: the item gets a plain pointer, and the object is
        // destroyed on return. Only its type is set.
        auto good = std::make_unique<Level::InventoryController>();
        good->Type = dish;
        table.Item->FireRepastType(good.get());
    }
    // The guest's order, made 1 + 1 whatever it drew.
    static void OrderOneOfEach(CanteenRepastController& table) {
        // Must come after the guest is seated, because entering the seated state draws a new order
        // and would overwrite these counts.
        table.Item->Canteen1Count = 1;
        table.Item->Canteen2Count = 1;
    }

    std::vector<UnitController*> ended;
};

TEST_F(CanteenPlayTest, BoughtInPlayItBringsItsFirstSixTablesBoughtAndOffersTheOthers) {
    PlayHotelTwo(false);
    manager->Model->SetCash(10000);
    EXPECT_TRUE(manager->CanteenRepasts.empty()) << "no table before the hall is bought";
    ASSERT_EQ(Canteen().ItemsMap.size(), 3u);
    EXPECT_EQ(Canteen().ItemsMap.back().first, InventoryType::None) << "the discard point";

    // The star count is stored first and then announced, so a listener that looks at the model
    // finds the new value of 20.
    manager->Model->SaveStar(20);
    manager->FireProgressChanged(20);
    ASSERT_TRUE(IsIn<CanteenStates::CanteenReadyToPurchaseState>(Canteen()));
    worker->Pay(*Canteen().ItemBuyUpdate());
    ASSERT_TRUE(RunUntil(4000, [&] { return IsIn<CanteenStates::CanteenPurchaseState>(Canteen()); }));
    worker->Leave();
    // The hall cost 3000 of the 10000, and its six tables took nothing more.
    EXPECT_EQ(manager->Model->Cash(), 7000);

    ASSERT_EQ(manager->CanteenRepasts.size(), 8u);
    for (int number = 1; number <= 8; ++number) {
        CanteenRepastController& table = Table(number);
        // Tables 1 to 6 come with the hall; 7 and 8 exist too but are only offered, and their
        // saved purchase flag is expected to read -1, not 0.
        const bool withTheHall = number <= 6;
        EXPECT_EQ(table.Model->IsPurchased, withTheHall) << "table " << number;
        EXPECT_EQ(Saved("isPurchasedWord" + table.Model->ID), withTheHall ? 1 : -1) << "table " << number;
        if (withTheHall) {
            EXPECT_TRUE(IsIn<TableStates::CanteenRepastAvailableState>(table)) << "table " << number;
            EXPECT_TRUE(table.IsAvailable);
        } else {
            EXPECT_TRUE(IsIn<TableStates::CanteenRepastReadyToPurchaseState>(table)) << "table " << number;
        }
    }
    // With six tables free, the search gives table 1.
    EXPECT_EQ(manager->FindCanteenRepast(), &Table(1));
}

TEST_F(CanteenPlayTest, ASeatedGuestIsServedEatsThreeSecondsPaysAndGoesOn) {
    PlayHotelTwo(true);
    CanteenRepastController& table = Table(1);
    Level::ItemRepastController& dishes = *table.Item;
    UnitController& guest = SeatAt(table);
    // No frame has run since SeatAt, so the table was taken by the switch to the walking state
    // itself. This keeps it from being given to a second guest during the walk.
    EXPECT_FALSE(table.IsAvailable) << "taken as the guest starts walking";
    ASSERT_TRUE(RunUntil(200, [&] { return IsSeated(guest); }));
    EXPECT_EQ(table.Unit, &guest);
    EXPECT_TRUE(IsIn<TableStates::CanteenRepastUsedState>(table));
    EXPECT_TRUE(manager->ContainsItem(&dishes)) << "the dishes are asked for";
    // The order is drawn at random, so only its sum can be checked here; the exact pairs have
    // their own test.
    EXPECT_GT(dishes.Canteen1Count + dishes.Canteen2Count, 0) << "never an empty order";
    // Hotel 2's tables up to 4 seat their guest a little left of, above and before the seat point.
    const Engine::Vector3 seat = table.View->CustomerPosition->position();
    const Engine::Vector3 at = guest.View->Position();
    EXPECT_NEAR(at.x - seat.x, -0.1f, 0.02f);
    EXPECT_NEAR(at.y - seat.y, 0.1f, 0.02f);
    EXPECT_NEAR(at.z - seat.z, -0.1f, 0.02f);
    EXPECT_FLOAT_EQ(guest.View->transform().eulerAngles().y, table.View->UnitAngle);

    // Fixes the random order so that the counts below can be followed: 1 + 1, then 0 + 1, then 0 +
    // 0.
    OrderOneOfEach(table);
    Deliver(table, InventoryType::Canteen1);
    EXPECT_EQ(dishes.Canteen1Count, 0);
    EXPECT_EQ(dishes.Canteen2Count, 1);
    EXPECT_TRUE(dishes.View->Canteen1Obj()->activeSelf());
    // The count stays at 0 and doesn't fall to -1, and the other dish is still owed, so the meal
    // doesn't start on this delivery.
    Deliver(table, InventoryType::Canteen1); // no longer owed: counts nothing, still shown
    EXPECT_EQ(dishes.Canteen1Count, 0);
    EXPECT_EQ(dishes.Canteen2Count, 1);
    // The last dish owed. The view now shows this dish alone, and the time of the meal is counted
    // from here.
    Deliver(table, InventoryType::Canteen2);
    EXPECT_TRUE(dishes.View->Canteen2Obj()->activeSelf());
    EXPECT_FALSE(dishes.View->Canteen1Obj()->activeSelf());
    const float served = Seconds();

    // The first cash on the table marks the end of the meal; the 0.05 s allows for time advancing
    // in frames.
    ASSERT_TRUE(RunUntil(400, [&] { return table.Model->Cash > 0; }));
    EXPECT_NEAR(Seconds() - served, 3.0f, 0.05f);
    EXPECT_EQ(table.Model->Cash, table.Model->RepastFee);
    EXPECT_EQ(Saved("Cash" + table.Model->ID), table.Model->RepastFee);
    // No frame runs between the payment being seen and these checks, so by then the table is free
    // again, the event has named this guest exactly once and the guest has left its seat. Nobody
    // waits in the queue here, so the table stays available.
    EXPECT_TRUE(IsIn<TableStates::CanteenRepastAvailableState>(table));
    EXPECT_EQ(ended, std::vector<UnitController*>{&guest});
    EXPECT_FALSE(IsSeated(guest)) << "the guest went on";
}

TEST_F(CanteenPlayTest, EveryOrderHoldsADishAndEachPairOfCountsOccurs) {
    PlayHotelTwo(true);
    CanteenRepastController& table = Table(1);
    UnitController& guest = SeatAt(table);
    ASSERT_TRUE(RunUntil(200, [&] { return IsSeated(guest); }));
    std::set<std::pair<int, int>> orders;
    for (int i = 0; i < 300; ++i) {
        // Entering the seated state again draws a new order each time, without walking the guest
        // back to the table.
        guest.SwitchToState(std::make_unique<Level::Unit::UnitInCanteenRepastState>(&table));
        orders.emplace(table.Item->Canteen1Count, table.Item->Canteen2Count);
    }
    EXPECT_EQ(orders.count({0, 0}), 0u);
    // Two counts from 0 to 2 give 9 pairs, less the empty one. If the 8 were equally likely, one
    // given pair would be missing from 300 draws with a chance of (7/8)^300, about 4e-18.
    EXPECT_EQ(orders.size(), 8u) << "0+1, 0+2, 1+0 ... 2+2";
}

TEST_F(CanteenPlayTest, AFreedTableTakesTheQueuesFrontGuestEvenWhileItIsStillWalking) {
    PlayHotelTwo(true);
    CanteenRepastController& table = Table(1);
    UnitController& seated = SeatAt(table);
    ASSERT_TRUE(RunUntil(200, [&] { return IsSeated(seated); }));

    // A guest far from the front place of the queue is its first customer.
    Level::LineController& line = *Canteen().Line;
    // Placed 30 units from its queue place, so it is still far away when the table frees up. It is
    // written straight into the front place, which makes it the first customer without having
    // arrived.
    UnitController& waiting = MakeGuest(line.PlaceUnitMap[0].first->position() + Engine::Vector3{0, 0, -30});
    line.PlaceUnitMap[0].second = &waiting;
    OrderOneOfEach(table);
    Deliver(table, InventoryType::Canteen1);
    Deliver(table, InventoryType::Canteen2);
    ASSERT_TRUE(RunUntil(400, [&] { return table.Model->Cash > 0; }));
    EXPECT_NE(dynamic_cast<Level::Unit::UnitWalkToCanteenRepastState*>(waiting.CurrentState()), nullptr);
    // The table was freed and taken again within the same step, so it never shows as available
    // here, unlike in the test with an empty queue.
    EXPECT_FALSE(table.IsAvailable);
    EXPECT_EQ(line.GetFirstCustomer(), nullptr) << "the queue moved up";
}

TEST_F(CanteenPlayTest, TheHallsWallsFollowTheAreasAroundItInViewOrder) {
    PlayHotelTwo(true);
    // Walls toward areas A (bought), B and C (not bought), in that order.
    Level::AreaController& a = *manager->FindArea(1);
    Level::AreaController& b = *manager->FindArea(2);
    Level::AreaController& c = *manager->FindArea(3);
    Level::CanteenView& view = *Canteen().View;
    std::vector<Engine::Ref<Level::HotelWallView>> walls;
    for (int area : {1, 2, 3}) {
        auto wall = Engine::GameObject::Create("WallToArea" + std::to_string(area));
        // The walls must hang under the holder before Awake runs, since that is when the view
        // collects them. The order in which they are added is the view order the rules depend on.
        wall->transform().SetParent(&view._hidingWallsHolder->transform());
        walls.push_back(wall->AddComponent<Level::HotelWallView>());
        walls.back()->HideOnArea = area;
    }
    view.Awake(); // collects the walls again
    // All three areas were saved as bought; B and C are turned back in the model alone, without an
    // event.
    b.Model->IsPurchased = false;
    c.Model->IsPurchased = false;
    // Entering the purchased state again applies the wall rules to the changed flags.
    Canteen().SwitchToState(std::make_unique<CanteenStates::CanteenPurchaseState>());
    auto shown = [&](int i) { return walls[static_cast<size_t>(i)]->gameObject().activeSelf(); };
    // Of the three walls only B's is left standing, the one toward the first area not bought. Once
    // B is bought, its wall goes and C's takes over that part.
    EXPECT_FALSE(shown(0)) << "A: its area is bought";
    EXPECT_TRUE(shown(1)) << "B: the first unbought area, left as it was, then shown by C's rule";
    EXPECT_FALSE(shown(2)) << "C: hidden by the area rule";

    // The flag is set before the event is fired, so the walls are worked out with B already
    // bought.
    b.Model->IsPurchased = true;
    manager->FireAreaPurchased(&b);
    EXPECT_FALSE(shown(1));
    EXPECT_TRUE(shown(2)) << "C's area is still not bought";
    EXPECT_FALSE(shown(0));
    (void)a;
}

} // namespace
} // namespace Game::Testing
