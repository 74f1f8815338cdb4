// Play tests of the parking's rules on the authored hotel 1: the fee with the character's tip,
// a one-piece boom, the hired waiter's countdown per horse in the barrier's volume, the camera
// visits of the purchase, and the pooled horse figures.
#include <any>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "characters/camera/CameraController.h"
#include "data/config/ConstConfig.h"
#include "data/model/GameModel.h"
#include "engine/core/GameObject.h"
#include "engine/core/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "framework/core/EventManager.h"
#include "framework/core/Tags.h"
#include "places/common/EntityHudView.h"
#include "places/common/ItemParkingController.h"
#include "places/common/LineController.h"
#include "places/common/WaiterController.h"
#include "places/parking/ParkingController.h"
#include "places/parking/ParkingLineCollider.h"
#include "places/parking/ParkingPurchasedState.h"
#include "places/parking/ParkingReadyToPurchaseState.h"
#include "places/parking/ParkingView.h"
#include "tests/places/support/HotelPlacesFixture.h"

namespace Game::Testing {
namespace {

using Level::ParkingController;
namespace ParkingStates = Level::Parking::ParkingStates;

class ParkingRulesPlayTest : public HotelPlacesFixture {
protected:
    // Hotel 1 with area 2 and its parking bought, the line volume started.
    void PlayWithParking() {
        // The purchases are saved before Play because the level takes its first states from the
        // saves: with area 2 alone saved, the parking comes up unbought.
        SavePurchased(1, 1, Config::EntityType::Area, 2);
        SavePurchased(1, 1, Config::EntityType::Stable, 1);
        Play();
        RunFrames(2);
        // ASSERT_ macros return from the function they stand in, so a helper that uses them has to
        // be void.
        ASSERT_NE(manager->Parking, nullptr);
        ASSERT_NE(LineVolume(), nullptr);
    }
    // Dereferences the manager's pointer, so it may be called once Play has built the parking.
    ParkingController& Parking() const { return *manager->Parking; }
    // Searches the children of the parking's view and gives null when there is no volume, which
    // PlayWithParking turns into a test failure.
    Level::ParkingLineCollider* LineVolume() const {
        const auto volumes = Parking().View->gameObject().GetComponentsInChildren<Level::ParkingLineCollider>();
        return volumes.empty() ? nullptr : volumes.front().Get();
    }
    // The horse exists as soon as this returns: the tests read it from the line or from
    // ParkingCustomers without running a frame in between.
    static void AskForHorse() {
        Events::EventManager::Instance().dispacthEvent(Config::ConstConfig::Event_CreateHorse, std::string());
    }
    // The parking's item is registered with the manager once a horse can be served, so its
    // presence is the signal. 1200 frames at 60 a second give the horse up to 20 seconds to walk.
    bool FrontHorseAtTheBarrier() {
        return RunUntil(1200, [&] { return manager->ContainsItem(Parking().Item()); });
    }
    // Compares rotations, not Euler numbers, so two notations of one orientation give 0 degrees.
    static float AngleTo(const Engine::Transform& piece, Engine::Vector3 euler) {
        return Engine::Quaternion::Angle(piece.rotation(), Engine::Quaternion::Euler(euler));
    }
};

TEST_F(ParkingRulesPlayTest, EachHorseEarnsTheFeePlusTheTipShareTruncatedAndSavesIt) {
    PlayWithParking();
    const struct {
        int fee;
        float tip;
        int earned;
    } cases[] = {{10, 0.15f, 11}, {10, 0.0f, 10}, {9, 0.5f, 13}};
    for (const auto& c : cases) {
        AskForHorse();
        ASSERT_NE(Parking().Line()->GetFirstCustomer(), nullptr);
        Parking().Model->ParkingFee = c.fee;
        manager->Model->PersonPowerAndPifuStorage().addition_Tip = c.tip;
        // Cash adds up over the cases, so each one is judged by its own difference.
        const int before = Parking().Model->Cash;
        // Called by hand, this pays at once, with no walking and no frames to wait for.
        LineVolume()->OnHorseWalkIn(); // the barrier opened for the front horse
        EXPECT_EQ(Parking().Model->Cash - before, c.earned) << c.fee << " with a tip of " << c.tip;
        EXPECT_EQ(Saved("Cash" + Parking().Model->ID), Parking().Model->Cash);
    }
}

TEST_F(ParkingRulesPlayTest, AOnePieceBoomSwingsOpenForTheServedHorseAndBackBehindIt) {
    SavePurchased(1, 1, Config::EntityType::Area, 2);
    SavePurchased(1, 1, Config::EntityType::Stable, 1);
    // The hook is set before Play so that the barrier is already down to one piece when the
    // parking starts to use it.
    beforeModules = [this] {
        auto& barrier = levelView->gameObject().GetComponentsInChildren<Level::ParkingView>().front()->Barrier;
        barrier.resize(1);
    };
    Play();
    RunFrames(2);
    const Engine::Transform& boom = *Parking().View->Barrier.front();
    AskForHorse();
    ASSERT_TRUE(FrontHorseAtTheBarrier());
    worker->Work(*Parking().Item());
    // Cash turning positive marks the moment of release, and the boom has to stand at its open
    // angle of 100 degrees by then.
    ASSERT_TRUE(RunUntil(600, [&] { return Parking().Model->Cash > 0; })) << "opened and released";
    EXPECT_LT(AngleTo(boom, {0, 0, 100}), 0.5f);
    ASSERT_TRUE(RunUntil(1200, [&] { return manager->ParkingCustomers.empty(); }));
    // Half a second for the boom to swing back to 180 degrees after the last horse has left the
    // list.
    RunFrames(30);
    EXPECT_LT(AngleTo(boom, {0, 0, 180}), 0.5f) << "closed behind the horse";
}

TEST_F(ParkingRulesPlayTest, WithTheWaiterHiredEveryHorseInTheVolumeCountsTheServiceDown) {
    PlayWithParking();
    Level::WaiterController waiter;
    // The manager keeps a plain pointer to this local, so it is set back to null before the test
    // returns.
    manager->Waiter = &waiter;
    AskForHorse();
    ASSERT_TRUE(FrontHorseAtTheBarrier());
    Level::ItemParkingController& desk = *Parking().Item();
    const float full = Parking().Model->UnitProceedTime;
    RunFrames(30);
    EXPECT_FLOAT_EQ(desk.Model().Duration, full) << "no waiter hired: the horses do not count";

    // Hiring is read from the model while the game runs: the same horse in the same place starts
    // to count without a restart.
    waiter.Model->IsPurchased = true;
    float before = desk.Model().Duration;
    RunFrames(30);
    // 30 frames of 1/60 s take 0.5 s off the service.
    const float alone = before - desk.Model().Duration;
    EXPECT_NEAR(alone, 0.5f, 0.05f) << "one horse: the game's time";

    // A second horse steps into the volume: the service is neither restarted nor registered
    // again, and it runs down twice as fast.
    auto second = Engine::GameObject::Create("SecondHorse");
    // The object has no customer behind it. Its tag and its collider are enough for the volume to
    // count it as a horse.
    second->tag = std::string(Tags::Horse);
    second->AddComponent<Engine::BoxCollider>()->size = {0.8f, 1.6f, 1.8f};
    second->transform().SetPosition(LineVolume()->transform().position());
    // Two frames let the volume notice the new collider. The duration stood at before - alone when
    // the horse came in, so a restart would lift it above that value and fail the check.
    RunFrames(2);
    EXPECT_LT(desk.Model().Duration, before - alone) << "not restarted by the second horse";
    before = desk.Model().Duration;
    RunFrames(20);
    // Two horses over 20 frames: 2 * 20 / 60 = 0.67 s, against 0.33 s for one.
    EXPECT_NEAR(before - desk.Model().Duration, 2.0f * 20.0f / 60.0f, 0.05f);
    Engine::SceneObject::Destroy(second);
    manager->Waiter = nullptr;
}

TEST_F(ParkingRulesPlayTest, ThePurchaseVisitsTheParkingWithTheCameraWhenOfferedAndWhenBought) {
    SavePurchased(1, 1, Config::EntityType::Area, 2);
    Play();
    // The rig follows the player standing at the reception, far from the parking.
    ::CameraController& rig = *gameView->CameraController;
    rig.PlayerTransform = Engine::Ref<Engine::Transform>(&MakePlayer(levelView->transform().position()).GetPlayerView()->transform());
    const Engine::Transform* hud = &Parking().View->HudView->transform();
    // Counts the entries instead of looking for one, so a visit queued twice fails the test too.
    const auto remembered = [&] {
        int count = 0;
        for (const auto& place : rig.UnlockQueue()) count += place.Get() == hud ? 1 : 0;
        return count;
    };
    // Cash and stars are in place before the progress event, because the parking moves to its
    // offer while that event is handled.
    manager->Model->SetCash(1000);
    manager->Model->SaveStar(12);
    manager->FireProgressChanged(12);
    ASSERT_TRUE(dynamic_cast<ParkingStates::ParkingReadyToPurchaseState*>(Parking().CurrentState()));
    EXPECT_EQ(remembered(), 1) << "the offer";
    // With the offer's entry taken out, the count of 1 at the end can come from the purchase
    // alone.
    rig.UnlockAreaDequeue(); // as the game's payment steps do
    worker->Pay(*Parking().ItemBuyUpdate());
    ASSERT_TRUE(RunUntil(3000, [&] {
        return dynamic_cast<ParkingStates::ParkingPurchasedState*>(Parking().CurrentState()) != nullptr;
    }));
    worker->Leave();
    EXPECT_EQ(remembered(), 1) << "the purchase flies there again";
}

TEST_F(ParkingRulesPlayTest, AServedHorseGivesItsFigureBackToThePoolForTheNextOne) {
    PlayWithParking();
    Level::WaiterController waiter;
    // Hired from the start, so the horse is served with no player at the barrier.
    waiter.Model->IsPurchased = true;
    manager->Waiter = &waiter;
    AskForHorse();
    // The figure is remembered by reference, because the customer that owns this View is gone by
    // the time of the comparison.
    const Engine::Ref<Level::UnitView> first = manager->ParkingCustomers.front()->View;
    ASSERT_TRUE(RunUntil(2400, [&] { return manager->ParkingCustomers.empty(); })) << "served and gone";
    AskForHorse();
    ASSERT_EQ(manager->ParkingCustomers.size(), 1u);
    EXPECT_EQ(manager->ParkingCustomers.front()->View.Get(), first.Get()) << "the same figure, from the pool";
    manager->Waiter = nullptr;
}

} // namespace
} // namespace Game::Testing
