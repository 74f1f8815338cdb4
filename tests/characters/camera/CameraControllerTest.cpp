/*
 * Runs the camera rig in a started level, frame by frame, and checks where it goes and what it
 * does on arrival. SetTarget queues a place with an optional action, ZoomIn sets how the queue is
 * played, and the rig then visits the places and goes back to the player. Beside the queue the
 * controller keeps a list of remembered places, which the compass replays and a payment empties.
 * The tests wait with RunUntil, which gives up after a number of frames, so a rig that gets stuck
 * fails the test.
 */
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "characters/camera/CameraController.h"
#include "characters/common/PlayerController.h"
#include "engine/anim/Animator.h"
#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "places/common/EntityHudView.h"
#include "services/LoadResourceController.h"
#include "tests/support/LevelFixture.h"

namespace Game::Testing {
namespace {

// The rig (follow transform with the camera 10 behind it) following the level's player.
class CameraControllerTest : public LevelFixture {
protected:
    // The level is started first, as the player controller needs its context and the manager has
    // to exist to be given the player.
    void SetUp() override {
        LevelFixture::SetUp();
        StartLevel();
        auto figure = Engine::GameObject::Create("Player");
        auto model = Engine::GameObject::Create("Model");
        model->transform().SetParent(&figure->transform());
        model->AddComponent<Engine::Animator>();
        playerView = figure->AddComponent<Level::PlayerView>();
        player = std::make_unique<Level::PlayerController>(playerView, *context);
        manager->Player = player.get();
        LoadResourceController::GetInstance().mGameManager = manager.get();

        auto rigObject = Engine::GameObject::Create("CameraRig");
        // The rig stays inactive until its three references are set, so that the controller does
        // not come to life with empty ones.
        rigObject->SetActive(false);
        auto cameraObject = Engine::GameObject::Create("Main Camera");
        cameraObject->transform().SetParent(&rigObject->transform());
        // This distance is the middle of the slider's range in the slider test, so changing it
        // affects the depths expected there.
        cameraObject->transform().SetLocalPosition({0.0f, 0.0f, -10.0f});
        rig = rigObject->AddComponent<CameraController>();
        rig->FollowTra = Engine::Ref<Engine::Transform>(&rigObject->transform());
        rig->Camera = cameraObject->AddComponent<Engine::Camera>();
        rig->PlayerTransform = Engine::Ref<Engine::Transform>(&playerView->transform());
        rigObject->SetActive(true);
    }
    // The manager and the resource controller hold plain pointers. Both are cleared before the
    // player is destroyed and the base fixture takes the level down, so neither is left pointing
    // at a dead object.
    void TearDown() override {
        LoadResourceController::GetInstance().mGameManager = nullptr;
        manager->Player = nullptr;
        player.reset();
        LevelFixture::TearDown();
    }

    Engine::Ref<Engine::Transform> Place(float x, float z) {
        auto object = Engine::GameObject::Create("Place");
        object->transform().SetPosition({x, 0.0f, z});
        return Engine::Ref<Engine::Transform>(&object->transform());
    }
    // A place sign (its canvas is its first child).
    Engine::Ref<Level::EntityHudView> Sign(float x, float z) {
        const Engine::Ref<Engine::Transform> place = Place(x, z);
        auto canvas = Engine::GameObject::Create("Canvas");
        // The canvas is attached before the EntityHudView is added, so the component finds its
        // first child in place. Passing false keeps the canvas's local values, which puts it at
        // the sign's own position.
        canvas->transform().SetParent(place.Get(), false);
        return place->gameObject().AddComponent<Level::EntityHudView>();
    }
    static Engine::Vector3 CanvasScale(const Level::EntityHudView& hud) {
        return hud.transform().GetChild(0).localScale();
    }
    // The rig comes to rest one unit above a place: for a place at (20, 0, 0) the distance is
    // measured to (20, 1, 0).
    bool Near(const Engine::Ref<Engine::Transform>& place) const {
        return (rig->FollowTra->position() - (place->position() + Engine::Vector3{0.0f, 1.0f, 0.0f}))
                   .magnitude() < CameraController::threshold;
    }

    Engine::Ref<Level::PlayerView> playerView;
    std::unique_ptr<Level::PlayerController> player;
    Engine::Ref<CameraController> rig;
};

TEST_F(CameraControllerTest, FiveQueuedPlacesAreShownInOrderASixthIsRefusedThenTheRigReturnsToThePlayer) {
    std::vector<Engine::Ref<Engine::Transform>> places;
    std::vector<int> actionsRun;
    for (int i = 0; i < 6; ++i) {
        // The places lie 20 apart, at x = 20, 40 and so on up to 120, so standing at one is not
        // mistaken for standing at the next.
        places.push_back(Place(20.0f * static_cast<float>(i + 1), 0.0f));
        rig->SetTarget(
            places.back(), [&actionsRun, i] { actionsRun.push_back(i); }, true);
        rig->ZoomIn(true, 10.0f, 0.8f);
    }
    EXPECT_EQ(rig->QueuedCount(), CameraController::MaxQueued) << "the sixth place is refused";
    // The refused place is left out of the remembered list as well.
    EXPECT_EQ(rig->UnlockQueue().size(), 5u);
    rig->SetTargetNoTween(Place(0.0f, 50.0f), true);
    EXPECT_EQ(rig->QueuedCount(), CameraController::MaxQueued) << "also by the other queuing command";

    // Waiting for the places one after the other checks the order too: a skipped place would use
    // up its 600 frames and fail.
    for (int i = 0; i < 5; ++i) {
        ASSERT_TRUE(RunUntil(600, [&] { return Near(places[static_cast<std::size_t>(i)]); }))
            << "place " << i;
    }
    ASSERT_TRUE(RunUntil(600, [&] { return rig->Target() == rig->PlayerTransform; }));
    // The refused place's action, number 5, must not run either.
    EXPECT_EQ(actionsRun, (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_FALSE(rig->IsAutoZoomOut);
    ASSERT_TRUE(RunUntil(600, [&] { return Near(rig->PlayerTransform); }));
}

TEST_F(CameraControllerTest, AnActionAtAPlaceMakesTheRigDwellTwoSecondsThenTheDwellIsBackToItsDefault) {
    const auto place = Place(5.0f, 0.0f);
    bool ran = false;
    rig->SetTarget(
        place, [&] { ran = true; }, false);
    rig->ZoomIn(true, 10.0f, 0.8f);
    ASSERT_TRUE(RunUntil(600, [&] { return ran; }));
    // The action runs on arrival, so the dwell is timed from here to the moment the target is the
    // player again. The tolerance of 0.05 s leaves room for whole frames.
    const float arrived = Seconds();
    ASSERT_TRUE(RunUntil(600, [&] { return rig->Target() == rig->PlayerTransform; }));
    EXPECT_NEAR(Seconds() - arrived, 2.0f, 0.05f);
    // The value is the one handed to ZoomIn; the longer dwell for one place must not carry over to
    // the next.
    EXPECT_FLOAT_EQ(rig->_duration, 0.8f);
}

TEST_F(CameraControllerTest, AGuideFollowOfSomeoneElseQueuesNothing) {
    // The rig now follows something other than the level's player, and in that state SetTarget
    // adds to neither the queue nor the remembered list.
    rig->PlayerTransform = Place(1.0f, 1.0f); // a guest the guide shows
    rig->SetTarget(Place(5.0f, 0.0f), nullptr, true);
    EXPECT_EQ(rig->QueuedCount(), 0);
    EXPECT_TRUE(rig->UnlockQueue().empty());
}

TEST_F(CameraControllerTest, ThePaymentEmptiesTheCompassListAndTheSliderMovesTheCamera) {
    rig->SetTarget(Place(5.0f, 0.0f), nullptr, true);
    rig->UnlockAreaDequeue();
    EXPECT_TRUE(rig->UnlockQueue().empty());
    // The expected depths lie on z = -17.5 + 15 * value, so 0.5 gives -17.5 + 7.5 = -10, the
    // distance the fixture starts with.
    for (const auto& [value, z] :
         std::vector<std::pair<float, float>>{{0.0f, -17.5f}, {0.5f, -10.0f}, {1.0f, -2.5f}}) {
        rig->UpdateOffect(value);
        RunFrames(1);
        EXPECT_NEAR(rig->Camera->transform().localPosition().z, z, 1e-4f) << "slider " << value;
    }
}

TEST_F(CameraControllerTest, StoppingTheQueueHidesThePlayerLayer) {
    rig->SetTargetNOQueue(Place(3.0f, 3.0f));
    // A cleared bit in the culling mask means the camera leaves that layer out. SetbDequeue(true)
    // has to set it again, or the player would stay invisible.
    EXPECT_EQ(rig->Camera->cullingMask & (1 << CameraController::PlayerLayer), 0);
    rig->SetbDequeue(true);
    EXPECT_NE(rig->Camera->cullingMask & (1 << CameraController::PlayerLayer), 0);
}

TEST_F(CameraControllerTest, ASignAlreadyOnScreenIsNotQueuedAndAQueuedSignPopsInOnArrival) {
    // A frame runs first, so the rig and its camera have been updated once before the on-screen
    // test depends on them.
    RunFrames(1);
    const auto onScreen = Sign(0.0f, 6.0f); // in front of the camera
    rig->SetTarget(Engine::Ref<Engine::Transform>(&onScreen->transform()), nullptr, true);
    EXPECT_EQ(rig->QueuedCount(), 0);
    EXPECT_TRUE(rig->UnlockQueue().empty());

    const auto away = Sign(0.0f, -60.0f); // behind it
    rig->SetTarget(Engine::Ref<Engine::Transform>(&away->transform()), nullptr, true);
    rig->ZoomIn(true, 10.0f, 0.8f);
    EXPECT_EQ(rig->QueuedCount(), 1);
    // The scale drops to zero as soon as the sign is queued, well before the rig sets out for it.
    EXPECT_EQ(CanvasScale(*away), Engine::Vector3::zero()) << "hidden until the pop";
    ASSERT_TRUE(RunUntil(600, [&] { return rig->Target().Get() == &away->transform(); }));
    ASSERT_TRUE(RunUntil(600, [&] { return rig->Target() == rig->PlayerTransform; }));
    // The check asks for any size but zero, so it does not depend on the final scale or on how the
    // pop is animated.
    EXPECT_NE(CanvasScale(*away), Engine::Vector3::zero()) << "popped in on arrival";
}

TEST_F(CameraControllerTest, FollowingThePlayerReachingItRunsNothing) {
    bool ran = false;
    const auto place = Place(3.0f, 0.0f);
    rig->SetTarget(
        place, [&] { ran = true; }, false);
    // The first argument is what differs from the dwell test: with false, reaching the place
    // neither runs the action nor sends the rig back to the player.
    rig->ZoomIn(false, 10.0f, 0.8f);
    ASSERT_TRUE(RunUntil(600, [&] { return Near(place); }));
    // The extra frames give a late action or a late return the time to show up.
    RunFrames(120);
    EXPECT_FALSE(ran);
    EXPECT_EQ(rig->Target(), place) << "the rig stays at the place";
}

TEST_F(CameraControllerTest, TheCompassReplaysTheRememberedPlacesElseShowsItsTarget) {
    const auto first = Place(10.0f, 0.0f);
    const auto second = Place(-10.0f, 0.0f);
    // Both parts are needed: the target alone may still be the player before the first place has
    // been taken from the queue.
    const auto backAtPlayer = [&] {
        return rig->QueuedCount() == 0 && rig->Target() == rig->PlayerTransform;
    };
    rig->SetTarget(first, nullptr, true);
    rig->SetTarget(second, nullptr, true);
    rig->ZoomIn(true, 10.0f, 0.8f);
    RunFrames(1);
    ASSERT_TRUE(RunUntil(1200, backAtPlayer));
    // No target is needed here, since the remembered list still holds both places; showing them
    // emptied the queue but not that list.
    rig->OnCompassZoom(nullptr, 10.0f, 0.8f);
    EXPECT_EQ(rig->QueuedCount(), 2) << "both remembered places again";
    // Waiting for the second place shows that the replay runs to its end and does not stop after
    // the first.
    ASSERT_TRUE(RunUntil(1200, [&] { return rig->Target() == second; }));
    ASSERT_TRUE(RunUntil(1200, backAtPlayer));

    // With the remembered list emptied, the compass falls back on the target it is given, so one
    // place is queued and not three.
    rig->UnlockAreaDequeue(); // a payment at a buy pad
    const auto compassTarget = Place(0.0f, 30.0f);
    rig->OnCompassZoom(compassTarget, 4.0f, 1.5f);
    EXPECT_EQ(rig->QueuedCount(), 1);
    // The compass hands its own speed and dwell to the rig, replacing the 10 and 0.8 set by ZoomIn
    // above.
    EXPECT_FLOAT_EQ(rig->_speedPosition, 4.0f);
    EXPECT_FLOAT_EQ(rig->_duration, 1.5f);
    ASSERT_TRUE(RunUntil(1200, [&] { return Near(compassTarget); }));
}

TEST_F(CameraControllerTest, TheRigTurnsToTheSignsYawAndBack) {
    rig->SetSign(-2);
    RunFrames(180);
    // Euler angles are read in the range 0 to 360, so a turn of -80 degrees shows as 280.
    EXPECT_NEAR(rig->FollowTra->rotation().eulerAngles().y, 280.0f, 0.5f);
    rig->SetSign(0);
    RunFrames(180);
    const float yaw = rig->FollowTra->rotation().eulerAngles().y;
    // Close to zero the yaw may read just below 360. Taking the shorter way round turns 359.8 into
    // 0.2, which is within the tolerance, where a plain comparison with 0 would fail.
    EXPECT_NEAR(std::min(yaw, 360.0f - yaw), 0.0f, 0.5f);
}

} // namespace
} // namespace Game::Testing
