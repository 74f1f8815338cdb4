// Markers that face the game camera and rings that pulse, in a small world with the start
// scene's camera rig and joystick as the services hub sees them.
#include <gtest/gtest.h>

#include <cmath>

#include "characters/camera/CameraController.h"
#include "characters/player/Joystick.h"
#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "flow/GameView.h"
#include "services/LoadResourceController.h"
#include "services/behaviours/FacingCamera.h"
#include "services/behaviours/Quanitem.h"
#include "tests/support/PlayTest.h"

namespace {

using Engine::Vector3;
using Game::LoadResourceController;

// Builds the few objects the hub needs for the markers: a main camera, the rig that holds it and a
// game view with a joystick. RunFrames then drives the behaviours.
class MarkerBehavioursTest : public TestSupport::EngineTest {
protected:
    MarkerBehavioursTest() {
        LoadResourceController::ResetForTests();
        auto eye = Engine::GameObject::Create("Main Camera");
        eye->tag = Engine::Camera::kMainCameraTag;
        // From (0, 10, -10), pitched 45 degrees down, the camera looks straight at the origin, so
        // a marker there is in the middle of the view.
        eye->transform().SetPosition({0, 10, -10});
        eye->transform().SetRotation(Engine::Quaternion::Euler(45, 0, 0));
        camera = eye->AddComponent<Engine::Camera>();
        auto rig = Engine::GameObject::Create("CameraRig")->AddComponent<CameraController>();
        rig->Camera = camera;
        auto game = Engine::GameObject::Create("Game");
        view = game->AddComponent<Game::UI::GameView>();
        view->CameraController = rig;
        view->Joystick = game->AddComponent<Joystick>();
        // Comes after the reset at the top of the constructor, which would otherwise drop the view
        // again.
        LoadResourceController::GetInstance().mGameView = view.Get();
    }
    // The hub outlives the test, so its pointer to this view is cleared here.
    ~MarkerBehavioursTest() override { LoadResourceController::ResetForTests(); }

    Engine::Ref<Engine::GameObject> Marker(Vector3 at) {
        auto marker = Engine::GameObject::Create("Marker");
        marker->transform().SetPosition(at);
        return marker;
    }

    Engine::Ref<Engine::Camera> camera;
    Engine::Ref<Game::UI::GameView> view;
};

TEST_F(MarkerBehavioursTest, AMarkerInViewTurnsItsBackToTheCameraAndOneBehindItKeepsItsRotation) {
    auto seen = Marker({0, 0, 0});
    seen->AddComponent<Game::Behaviours::FacingCamera>();
    // Ten units behind the camera: the offset (0, 0, -10) points against the view direction (0,
    // -0.71, 0.71).
    auto behind = Marker({0, 10, -20});
    behind->transform().SetRotation(Engine::Quaternion::Euler(0, 30, 0));
    behind->AddComponent<Game::Behaviours::FacingCamera>();
    RunFrames(120);
    const Vector3 toCamera = (camera->transform().position() - seen->transform().position()).normalized();
    // A dot product of -1 means that forward points exactly away from the camera.
    EXPECT_NEAR(Vector3::Dot(seen->transform().forward(), toCamera), -1.0f, 1e-3f)
        << "its front (the half-turned look) faces the camera";
    // A quaternion and its negative are the same rotation, so the sign of the dot product is
    // dropped.
    EXPECT_NEAR(std::fabs(Engine::Quaternion::Dot(behind->transform().rotation(), Engine::Quaternion::Euler(0, 30, 0))),
                1.0f, 1e-6f);
}

TEST_F(MarkerBehavioursTest, ARingPulsesInFifthsOfItsSizeButRestsWhileTheStickIsTouchedOrItIsOffScreen) {
    auto ring = Marker({0, 0, 0});
    auto pulse = ring->AddComponent<Game::Behaviours::Quanitem>();
    pulse->size = 0.05f;
    // Behind the camera, like the interface ring below, so the two differ in _isui alone where
    // being seen matters.
    auto away = Marker({0, 10, -30});
    auto hidden = away->AddComponent<Game::Behaviours::Quanitem>();
    auto ui = Marker({0, 10, -30});
    auto shown = ui->AddComponent<Game::Behaviours::Quanitem>();
    shown->_isui = true;
    // The first frame gets the new behaviours started; the pulse is timed from the 7 after it,
    // about 0.117 s at 60 frames a second.
    RunFrames(1);
    RunFrames(7); // past 0.1 s: one step, downward first
    // A step is a fifth of the size: 0.05 / 5 = 0.01, so 1 becomes 0.99.
    EXPECT_NEAR(pulse->Scale(), 0.99f, 1e-5f);
    EXPECT_NEAR(shown->Scale(), 0.99f, 1e-5f) << "an interface ring pulses wherever it is";
    EXPECT_FLOAT_EQ(hidden->Scale(), 1.0f) << "off screen it rests";

    RunFrames(7);
    EXPECT_NEAR(pulse->Scale(), 1.0f, 1e-5f) << "back at its own scale it grows";
    view->Joystick->SpritesVisibility(true); // a finger on the stick
    // Half a second would hold several steps, so an unchanged scale shows that the pulse rests.
    RunFrames(30);
    EXPECT_NEAR(pulse->Scale(), 1.0f, 1e-5f);
    view->Joystick->SpritesVisibility(false);
    // Six more rounds climb above 1 in hundredths but may not pass 1 + 0.05, the ring's size.
    for (int i = 0; i < 6; ++i) RunFrames(7);
    EXPECT_LE(pulse->Scale(), 1.05f + 1e-5f);
    EXPECT_GT(pulse->Scale(), 1.0f);
}

} // namespace
