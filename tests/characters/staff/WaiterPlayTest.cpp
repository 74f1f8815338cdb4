// Play tests of hotel 1's stable waiter on the authored scene: offered once the parking is
// bought, paid on its pad (a part-paid price resumes as the full price), then it welcomes the
// horses the parking serves.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "characters/staff/WaiterHiddenState.h"
#include "characters/staff/WaiterIdleState.h"
#include "characters/staff/WaiterReadyToPurchaseState.h"
#include "data/config/ConstConfig.h"
#include "data/config/EntityType.h"
#include "data/model/GameModel.h"
#include "framework/core/EventManager.h"
#include "framework/core/MathUtil.h"
#include "places/common/ItemType.h"
#include "places/common/WaiterController.h"
#include "places/parking/ParkingController.h"
#include "tests/places/support/HotelPlacesFixture.h"

namespace Game::Testing {
namespace {

using Config::EntityType;
using Level::WaiterController;
namespace Waiter = Level::Waiter;

class WaiterPlayTest : public HotelPlacesFixture {
protected:
    WaiterController& TheWaiter() const { return *manager->Waiter; }
    template <class State> bool IsIn() const { return dynamic_cast<State*>(TheWaiter().CurrentState()) != nullptr; }
    static std::string Id(EntityType type, int number) {
        return Utilities::MathUtil::GenerateEntityID(1, 1, type, number);
    }
    // Area 2 bought, the stars past the waiter's target: only the parking is missing.
    void PlayWithAreaTwo() {
        Engine::PlayerPrefs::SetInt(account + "_isPurchasedWord" + Id(EntityType::Area, 2), 1);
        Play();
        ASSERT_NE(manager->Waiter, nullptr);
        ASSERT_NE(manager->Parking, nullptr);
        manager->Model->SaveStar(20);
    }
    void BuyParking() {
        manager->Model->SavePlaceIsPurchased(manager->Parking->Model->ID);
        manager->Parking->Model->IsPurchased = true;
        manager->FireProgressChanged(20);
    }
};

TEST_F(WaiterPlayTest, OfferedOnlyOnceTheParkingIsBoughtAndAPartPaidPriceResumesAsTheFullPrice) {
    PlayWithAreaTwo();
    WaiterController& waiter = TheWaiter();
    EXPECT_EQ(waiter.Model->ID, Id(EntityType::StableWaiter, 1));
    manager->FireProgressChanged(20);
    EXPECT_TRUE(IsIn<Waiter::WaiterHiddenState>()) << "the parking is not bought";
    EXPECT_FALSE(waiter.UnitView()->gameObject().activeSelf());

    // 120 of its price left from an earlier game.
    manager->Model->SaveUnlockResidue(waiter.Model->ID, 120);
    Restart();
    ASSERT_EQ(manager->Waiter->Model->PricePurchase, 120);
    BuyParking();
    ASSERT_TRUE(IsIn<Waiter::WaiterReadyToPurchaseState>());
    auto* offer = dynamic_cast<Waiter::WaiterReadyToPurchaseState*>(TheWaiter().CurrentState());
    EXPECT_EQ(offer->Price, 120) << "the chunks are measured against what is left";
    ASSERT_TRUE(manager->ContainsItem(TheWaiter().ItemBuyUpdate()));

    // A window holding the progress: standing on the pad takes nothing.
    manager->Model->SetCash(1000);
    manager->IsPanelHoldProgress = true;
    worker->Pay(*TheWaiter().ItemBuyUpdate());
    RunFrames(30);
    EXPECT_EQ(manager->Model->Cash(), 1000);
    manager->IsPanelHoldProgress = false;

    int stars = 0;
    manager->ADD_GAME_PROGRESS += {&stars, [&stars](Engine::Vector3, int progress, int) { stars += progress; }};
    ASSERT_TRUE(RunUntil(2000, [&] { return IsIn<Waiter::WaiterIdleState>(); }));
    worker->Leave();
    EXPECT_EQ(manager->Model->Cash(), 880);
    EXPECT_EQ(stars, 0) << "the waiter grants no stars";
    EXPECT_EQ(Saved("isPurchasedWord" + TheWaiter().Model->ID), 1);
    EXPECT_EQ(manager->Model->LoadUnlockResidue(TheWaiter().Model->ID, -1), -1) << "the residue is gone";
    EXPECT_FALSE(manager->ContainsItem(TheWaiter().ItemBuyUpdate()));
    EXPECT_TRUE(TheWaiter().UnitView()->gameObject().activeSelf());

    // At work: the parking's horse gets its welcome, the bar's event pours wine.
    Events::EventManager::Instance().dispacthEvent(Config::ConstConfig::Event_Ani_Waiter, Level::ItemType::Parking);
    EXPECT_EQ(TheWaiter().UnitView()->currentAnimation(), Level::AnimationType::Welcome);
    Events::EventManager::Instance().dispacthEvent(Config::ConstConfig::Event_Ani_Waiter, Level::ItemType::Bartender);
    EXPECT_EQ(TheWaiter().UnitView()->currentAnimation(), Level::AnimationType::DropWine);
}

TEST_F(WaiterPlayTest, AWaiterPricedZeroIsBoughtTheMomentItIsOffered) {
    PlayWithAreaTwo();
    TheWaiter().Model->PricePurchase = 0;
    manager->Model->SetCash(50);
    BuyParking();
    EXPECT_TRUE(IsIn<Waiter::WaiterIdleState>());
    EXPECT_TRUE(TheWaiter().Model->IsPurchased);
    EXPECT_EQ(manager->Model->Cash(), 50);
}

} // namespace
} // namespace Game::Testing
