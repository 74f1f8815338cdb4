// Play test of hotel 3's bonfire yard on the authored scene: its wood stock and pieces, guests
// taking wood and sitting by the fire, a full seat's stay, and the seat cleared after them.
#include <memory>

#include <gtest/gtest.h>

#include "characters/guests/UnitIdleState.h"
#include "characters/guests/UnitInBonfirePlaceState.h"
#include "characters/guests/UnitWalkToRemoveState.h"
#include "characters/guests/UnitWalkToSpecialState.h"
#include "characters/guests/UnitWalkToToiletState.h"
#include "data/model/GameModel.h"
#include "engine/core/GameObject.h"
#include "framework/core/MathUtil.h"
#include "places/bonfire/BonfireController.h"
#include "places/bonfire/BonfirePlaceAvailableState.h"
#include "places/bonfire/BonfirePlaceController.h"
#include "places/bonfire/BonfirePlaceUsedState.h"
#include "places/bonfire/BonfirePurchasedState.h"
#include "places/bonfire/BonfireView.h"
#include "places/common/LineController.h"
#include "tests/places/support/HotelPlacesFixture.h"

namespace Game::Testing {
namespace {

using Config::EntityType;
using Level::BonfireController;
using Level::BonfirePlaceController;
using Level::UnitController;
namespace SeatStates = Level::BonfirePlace::BonfirePlaceStates;

// Every test here first calls PlayBought, since `manager->Bonfire` and the seats are read from the
// level it starts. Guests then come from SendGuest or MakeGuest, and their progress is read from
// the class of their current state.
class BonfirePlayTest : public HotelPlacesFixture {
protected:
    // The yard bought with its area, holding `stock` wood as the level starts.
    void PlayBought(int stock) {
        SavePurchased(3, 1, EntityType::Area, 2);
        SavePurchased(3, 1, EntityType::Bonfire, 1);
        // Set before Play(3) so that the count is in place for the level's start. The ID is built
        // from the same four values as the purchase above, so the stock belongs to the yard just
        // bought.
        beforeModules = [this, stock] {
            manager->Model->SaveVisitsCount(Utilities::MathUtil::GenerateEntityID(3, 1, EntityType::Bonfire, 1), stock);
        };
        Play(3);
    }
    // The cast also accepts a subclass of State, and a null current state gives false.
    template <class State> static bool IsIn(const UnitController& guest) {
        return dynamic_cast<State*>(guest.CurrentState()) != nullptr;
    }
    template <class State> static bool IsIn(const BonfirePlaceController& seat) {
        return dynamic_cast<State*>(seat.CurrentState()) != nullptr;
    }
    // A guest done with the fire may go either way, so both walks count and the test doesn't
    // depend on which one it gets.
    static bool IsLeaving(const UnitController& guest) {
        return IsIn<Level::Unit::UnitWalkToRemoveState>(guest) || IsIn<Level::Unit::UnitWalkToToiletState>(guest);
    }
    // A guest sent to the wood pad from a point near it, as its routing does.
    UnitController& SendGuest(float offset) {
        const BonfireController& yard = *manager->Bonfire;
        Engine::Vector3 at = yard.Item->View->CustomerPosition();
        // The offset keeps two guests apart: 0.0 starts 1.0 before the pad and 0.6 starts 1.6
        // before it, so the first one sent is also the nearer one.
        at.z -= 1.0f + offset;
        UnitController& guest = MakeGuest(at);
        guest.SwitchToState(std::make_unique<Level::Unit::UnitWalkToSpecialState>(EntityType::Bonfire));
        return guest;
    }
};

TEST_F(BonfirePlayTest, TwoGuestsAtASeatStayTheFullStayLeaveTogetherAndTheSeatWaitsToBeCleared) {
    PlayBought(17);
    BonfireController& yard = *manager->Bonfire;
    ASSERT_TRUE(dynamic_cast<Level::Bonfire::BonfireStates::BonfirePurchasedState*>(yard.CurrentState()));
    ASSERT_EQ(manager->BonfirePlaces.size(), 3u);
    BonfirePlaceController& seat = *manager->BonfirePlaces[0];
    EXPECT_EQ(seat.Item->UnitCountMax, 2);

    // 17 of 24: 7 visits gone, so piece 0 (a piece per 4 visits) is gone and pieces 1 and up stay.
    const auto& pieces = yard.Item->View->StockObjects();
    ASSERT_EQ(pieces.size(), 6u);
    EXPECT_FALSE(pieces[0]->activeSelf());
    for (size_t i = 1; i < pieces.size(); ++i)
        EXPECT_TRUE(pieces[i]->activeSelf()) << "piece " << i;
    EXPECT_FALSE(manager->ContainsItem(yard.Item)) << "17 is no multiple of 8: no refill asked";

    // The sending order matters below: the nearer guest is expected at index 0 of the seat and the
    // other at index 1.
    UnitController& first = SendGuest(0.0f);
    UnitController& second = SendGuest(0.6f);
    ASSERT_TRUE(RunUntil(1200, [&] {
        return IsIn<Level::Unit::UnitInBonfirePlaceState>(first) && IsIn<Level::Unit::UnitInBonfirePlaceState>(second);
    }));
    EXPECT_EQ(seat.GetIndex(&first), 0);
    EXPECT_EQ(seat.GetIndex(&second), 1);
    // Two guests at 15 each make 30, and one wood each takes the stock from 17 to 15.
    EXPECT_EQ(yard.Model->Cash, 30) << "each paid the yard's fee as it took its wood";
    EXPECT_EQ(yard.Item->VisitsCount, 15);
    EXPECT_FALSE(seat.Item->IsAvailable());
    const float seated = Seconds();

    // Full from then on: they stay 2 s more (counted on whole seconds) and leave on the same tick.
    ASSERT_TRUE(RunUntil(600, [&] { return IsLeaving(first) || IsLeaving(second); }));
    EXPECT_TRUE(IsLeaving(first) && IsLeaving(second)) << "both leave together";
    EXPECT_LT(Seconds() - seated, seat.Model->StaySingleDuration) << "the full stay, not the single one";
    EXPECT_TRUE(IsIn<SeatStates::BonfirePlaceUsedState>(seat));
    // The guests are already off the seat's map while its state is still Used: an empty seat is
    // not yet an available one.
    EXPECT_TRUE(seat.UnitsMap().empty());
    EXPECT_TRUE(manager->ContainsItem(seat.Item));

    // No worker is at the seat during these frames, so a seat that cleared itself would show here.
    RunFrames(200);
    EXPECT_TRUE(IsIn<SeatStates::BonfirePlaceUsedState>(seat)) << "it waits to be cleared";
    worker->Work(*seat.Item);
    ASSERT_TRUE(RunUntil(600, [&] { return IsIn<SeatStates::BonfirePlaceAvailableState>(seat); }));
    EXPECT_EQ(seat.Item->UnitCount, 0);
}

TEST_F(BonfirePlayTest, WithoutWoodNobodyIsSentAndOneDeliverySendsTheFirstIdleGuest) {
    PlayBought(0);
    BonfireController& yard = *manager->Bonfire;
    // An empty stock asks for its refill from the start, unlike the 17 of the other test.
    EXPECT_TRUE(manager->ContainsItem(yard.Item));
    // Bound by reference, so writing `occupant` below puts the guest into the line itself.
    auto& [place, occupant] = yard.Line->PlaceUnitMap.front();
    UnitController& guest = MakeGuest(place->position());
    occupant = &guest;
    guest.SwitchToState(std::make_unique<Level::Unit::UnitIdleState>());
    // Called by hand: the guest was written straight into the line, so the check is run once with
    // a guest at the front and no wood.
    yard.CheckIfCustomerCanProceedPool();
    RunFrames(30);
    EXPECT_TRUE(IsIn<Level::Unit::UnitIdleState>(guest)) << "free seats, but no wood";

    // The delivery is played by hand: the item leaves the manager's list, then reports itself
    // finished. One delivery brings 0 to 8.
    manager->RemoveItem(yard.Item);
    yard.Item->FireItemFinished();
    EXPECT_EQ(yard.Item->VisitsCount, 8);
    // No frame runs after the delivery, so the guest was sent from within FireItemFinished. The
    // stock still reads 8 because the guest has yet to take its wood.
    EXPECT_TRUE(IsIn<Level::Unit::UnitWalkToSpecialState>(guest));
    EXPECT_EQ(yard.Line->GetFirstCustomer(), nullptr);
}

} // namespace
} // namespace Game::Testing
