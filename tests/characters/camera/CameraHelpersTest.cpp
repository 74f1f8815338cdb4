// The camera rig's two small helpers: a holder gliding after a transform and the sky box setter.
#include <gtest/gtest.h>

#include "characters/camera/PlayerCameraController.h"
#include "characters/camera/SkyBoxController.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/graphics/RenderSettings.h"
#include "tests/support/PlayTest.h"

namespace {

class CameraHelpersTest : public TestSupport::EngineTest {};

TEST_F(CameraHelpersTest, TheFollowerCoversFiveTimesTheFrameTimeOfTheWayAndStopsAtTheTarget) {
    auto followed = Engine::GameObject::Create("Player");
    followed->transform().SetPosition({6.0f, 0.0f, 0.0f});
    auto holder = Engine::GameObject::Create("Holder")->AddComponent<PlayerCameraController>();
    holder->PlayeTransform = Engine::Ref<Engine::Transform>(&followed->transform());
    RunFrames(1);
    // The holder starts at x 0 with 6 to go, so one frame should bring it to 6 times 5 times the
    // frame step. Only this first frame gives that plain product, since the later ones start from
    // a smaller gap.
    EXPECT_NEAR(holder->transform().position().x, 6.0f * 5.0f * TestSupport::kFrameStep, 1e-4f);
    RunFrames(300);
    EXPECT_NEAR(holder->transform().position().x, 6.0f, 1e-3f);

    // Clearing the target first and then moving the holder away from x 6 makes leftover following
    // visible: the position would drift from 1, 2, 3 within the five frames.
    holder->PlayeTransform = nullptr;
    holder->transform().SetPosition({1.0f, 2.0f, 3.0f});
    RunFrames(5);
    EXPECT_EQ(holder->transform().position(), (Engine::Vector3{1.0f, 2.0f, 3.0f}))
        << "nothing to follow: it stays";
}

TEST_F(CameraHelpersTest, TheSkyBoxSetterPutsItsMaterialOnTheWorldWhenItStarts) {
    auto sky = Engine::GameObject::Create("Sky")->AddComponent<SkyBoxController>();
    sky->skyBox.shader = "Skybox/Dusk";
    // Setting the field alone must not touch the world's settings. This check shows that the
    // change seen after one frame comes from the component starting.
    EXPECT_NE(world->System<Engine::RenderSettings>().skybox.shader, "Skybox/Dusk");
    RunFrames(1);
    EXPECT_EQ(world->System<Engine::RenderSettings>().skybox.shader, "Skybox/Dusk");
}

} // namespace
