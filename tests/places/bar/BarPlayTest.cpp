// Play test of the bar on the authored hotel 2: bought in play, then guests of its queue are
// served one at a time at the counter, by the hired bartender or by the player, and the first
// idle one pays and leaves.
#include <any>
#include <vector>

#include <gtest/gtest.h>

#include "characters/guests/UnitWalkState.h"
#include "characters/guests/UnitWalkToRemoveState.h"
#include "data/config/ConstConfig.h"
#include "data/model/GameModel.h"
#include "framework/core/EventManager.h"
#include "places/bar/BarController.h"
#include "places/bar/BarHiddenState.h"
#include "places/bar/BarPurchasedState.h"
#include "places/bar/BarReadyToPurchaseState.h"
#include "places/bar/BarView.h"
#include "places/common/ItemBartenderController.h"
#include "places/common/LineController.h"
#include "places/common/WaiterController.h"
#include "tests/places/support/HotelPlacesFixture.h"

namespace Game::Testing {
namespace {

using Level::BarController;
using Level::UnitController;
namespace BarStates = Level::Bar::BarStates;

class BarPlayTest : public HotelPlacesFixture {
protected:
    void SetUp() override {
        HotelPlacesFixture::SetUp();
        Events::EventManager::Instance().onEvent(Config::ConstConfig::Event_Ani_Waiter, &animations,
                                                 [this](const std::any& payload) {
                                                     if (const auto* type = std::any_cast<Level::ItemType>(&payload))
                                                         animations.push_back(*type);
                                                 });
    }
    void TearDown() override {
        Events::EventManager::Instance().offEvent(Config::ConstConfig::Event_Ani_Waiter, &animations);
        HotelPlacesFixture::TearDown();
    }

    // Hotel 2 with its first area bought (and the bar too when asked).
    void PlayHotelTwo(bool barBought) {
        SavePurchased(2, 1, Config::EntityType::Area, 1);
        if (barBought) SavePurchased(2, 1, Config::EntityType::Bar, 1);
        Play(2);
        ASSERT_NE(manager->Bar, nullptr);
    }
    BarController& Bar() const { return *manager->Bar; }
    template <class State> bool IsIn() const { return dynamic_cast<State*>(Bar().CurrentState()) != nullptr; }
    void HireBartender() const {
        ASSERT_NE(manager->Waiter, nullptr);
        manager->Waiter->Model->IsPurchased = true;
    }

    // A guest the reception sent to the bar: it takes the queue's place `index` and walks
    // there from `distance` behind it (a guest at 0 is there within a few frames).
    UnitController& SendToQueue(int index, float distance = 0.3f) {
        Level::LineController& line = *Bar().Line;
        auto& [place, occupant] = line.PlaceUnitMap[static_cast<size_t>(index)];
        Engine::Vector3 from = place->position();
        from.z -= distance;
        UnitController& guest = MakeGuest(from);
        occupant = &guest;
        guest.IsGotoBar = true;
        guest.SwitchToState(std::make_unique<Level::Unit::UnitWalkState>(place->position()));
        return guest;
    }
    static bool IsLeaving(const UnitController& guest) {
        return dynamic_cast<Level::Unit::UnitWalkToRemoveState*>(guest.CurrentState()) != nullptr;
    }
    Level::ItemBartenderController& Counter() const { return *Bar().Item(); }

    std::vector<Level::ItemType> animations;
};

TEST_F(BarPlayTest, OfferedAtItsStarsBoughtInChunksThenBuiltWithoutItsSign) {
    PlayHotelTwo(false);
    manager->Model->SetCash(1000);
    ASSERT_TRUE(IsIn<BarStates::BarHiddenState>()) << "its 3 stars are not reached";
    EXPECT_FALSE(Bar().View->MeshesHolder->activeSelf());
    EXPECT_EQ(Bar().Model->BarFee, 8);
    EXPECT_FLOAT_EQ(Bar().Model->UnitProceedTime, 2.0f);
    EXPECT_FLOAT_EQ(Counter().Radius(), config.PlayerReceptionItemRadius) << "reached like a reception desk";

    manager->Model->SaveStar(3);
    manager->FireProgressChanged(3);
    ASSERT_TRUE(IsIn<BarStates::BarReadyToPurchaseState>());
    EXPECT_TRUE(Bar().View->HudView->gameObject().activeSelf());
    worker->Pay(*Bar().ItemBuyUpdate());
    ASSERT_TRUE(RunUntil(3000, [&] { return IsIn<BarStates::BarPurchasedState>(); }));
    worker->Leave();
    EXPECT_EQ(manager->Model->Cash(), 600);
    EXPECT_EQ(Saved("isPurchasedWord" + Bar().Model->ID), 1);
    EXPECT_TRUE(Bar().View->MeshesHolder->activeSelf());
    EXPECT_FALSE(Bar().View->HudView->gameObject().activeSelf());
    EXPECT_FALSE(manager->ContainsItem(Bar().ItemBuyUpdate()));
}

TEST_F(BarPlayTest, TheHiredBartenderServesEachArrivalAndTheFirstIdleGuestPaysAndLeaves) {
    PlayHotelTwo(true);
    HireBartender();
    ASSERT_TRUE(IsIn<BarStates::BarPurchasedState>());

    UnitController& first = SendToQueue(0);
    ASSERT_TRUE(RunUntil(120, [&] { return first.IsIdle; }));
    const float arrived = Seconds();
    EXPECT_TRUE(manager->ContainsItem(&Counter())) << "the player may serve it too";
    EXPECT_EQ(animations, std::vector<Level::ItemType>{Level::ItemType::Bartender});

    // A second guest arriving mid-service does not restart it.
    UnitController& second = SendToQueue(1);
    ASSERT_TRUE(RunUntil(120, [&] { return second.IsIdle; }));
    EXPECT_LT(Counter().Model().Duration, Bar().Model->UnitProceedTime - 0.05f);
    EXPECT_EQ(animations.size(), 1u);

    ASSERT_TRUE(RunUntil(300, [&] { return IsLeaving(first); }));
    EXPECT_NEAR(Seconds() - arrived, 2.0f, 0.1f);
    EXPECT_EQ(Bar().Model->Cash, 8);
    EXPECT_EQ(Saved("Cash" + Bar().Model->ID), 8);

    // The second guest moves up, announces itself at the front and is served next.
    EXPECT_EQ(Bar().Line->GetFirstCustomer(), &second);
    ASSERT_TRUE(RunUntil(300, [&] { return IsLeaving(second); }));
    EXPECT_EQ(Bar().Model->Cash, 16);
    EXPECT_EQ(animations.size(), 2u);
    EXPECT_EQ(Bar().Line->GetFirstCustomer(), nullptr);
}

TEST_F(BarPlayTest, WithoutABartenderThePlayerServesTheCounter) {
    PlayHotelTwo(true);
    UnitController& guest = SendToQueue(0);
    ASSERT_TRUE(RunUntil(120, [&] { return manager->ContainsItem(&Counter()); }));
    RunFrames(180);
    EXPECT_FLOAT_EQ(Counter().Model().Duration, Bar().Model->UnitProceedTime) << "nobody counts it down";
    EXPECT_TRUE(animations.empty());
    EXPECT_FALSE(IsLeaving(guest));

    worker->Work(Counter());
    ASSERT_TRUE(RunUntil(300, [&] { return IsLeaving(guest); }));
    EXPECT_EQ(Bar().Model->Cash, 8);
    EXPECT_FALSE(manager->ContainsItem(&Counter()));
}

TEST_F(BarPlayTest, AServiceEndingWhileEveryQueuedGuestWalksEarnsNothing) {
    PlayHotelTwo(true);
    HireBartender();
    UnitController& guest = SendToQueue(0);
    ASSERT_TRUE(RunUntil(120, [&] { return guest.IsIdle; }));
    // It is called away before the service ends (as if it started walking again).
    guest.IsIdle = false;
    ASSERT_TRUE(RunUntil(300, [&] { return !manager->ContainsItem(&Counter()); }));
    EXPECT_EQ(Bar().Model->Cash, 0);
    EXPECT_FALSE(IsLeaving(guest));
    EXPECT_EQ(Bar().Line->GetFirstCustomer(), &guest);
}

} // namespace
} // namespace Game::Testing
