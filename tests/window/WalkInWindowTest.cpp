// Walking in the window: the direction keys and a drag on the screen steer the player through
// hotel 1, and the camera follows it, so the player stays in the picture.
#include <SDL.h>

#include <memory>

#include "characters/common/PlayerController.h"
#include "characters/player/Joystick.h"
#include "characters/player/PlayerView.h"
#include "engine/camera/Camera.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/WindowInput.h"
#include "flow/GameManager.h"
#include "flow/GameStartBehaviour.h"
#include "flow/states/GamePlayState.h"
#include "tests/support/GameLaunch.h"
#include "tests/support/PlayTest.h"
#include "tests/window/TestWindow.h"

namespace {

using Engine::Vector3;

class WalkInWindowTest : public ::testing::Test {
protected:
    void TearDown() override { Engine::Input::Reset(); }

    // A fresh game in play in hotel 1, the player free to walk.
    void Launch() {
        window = WindowTest::Open();
        ASSERT_TRUE(window);
        Engine::Input::SetSource(input.MakeSource());
        launch = std::make_unique<TestSupport::GameLaunch>(data.path(), Game::LaunchOptions{});
        ASSERT_TRUE(launch->RunUntil([&] { return launch->Playing(); }));
        auto* play = dynamic_cast<Game::States::GamePlayState*>(launch->Start()->StateManager()->Current());
        ASSERT_NE(play, nullptr);
        level = play->Manager();
        ASSERT_TRUE(level != nullptr && level->Player != nullptr);
        ASSERT_TRUE(Run(600, [] {
            Engine::Ref<Joystick> stick = Engine::SceneObject::FindObjectOfType<Joystick>();
            return stick && stick->isActiveAndEnabled();
        })) << "the joystick is never switched on";
        Run(30, [] { return false; }); // the camera settles behind the player
    }

    // Frames as the window runs them: its events first, then the game's frame.
    bool Run(int frames, const std::function<bool()>& until) {
        for (int frame = 0; frame < frames; ++frame) {
            input.Pump(window->mapping(), window->pixelsPerPoint());
            launch->world.RunFrame(TestSupport::kFrameStep);
            if (until()) return true;
        }
        return false;
    }
    void Hold(int frames) { Run(frames, [] { return false; }); }

    static void Push(SDL_Event event) { SDL_PushEvent(&event); }
    static void Key(Uint32 type, SDL_Scancode key) {
        SDL_Event event{};
        event.type = type;
        event.key.keysym.scancode = key;
        Push(event);
    }
    void Mouse(Uint32 type, Engine::Vector2 pixel) {
        SDL_Event event{};
        event.type = type;
        const float perPoint = window->pixelsPerPoint();
        if (type == SDL_MOUSEMOTION) {
            event.motion.x = static_cast<int>(pixel.x / perPoint);
            event.motion.y = static_cast<int>(pixel.y / perPoint);
            event.motion.state = SDL_BUTTON_LMASK;
        } else {
            event.button.button = SDL_BUTTON_LEFT;
            event.button.x = static_cast<int>(pixel.x / perPoint);
            event.button.y = static_cast<int>(pixel.y / perPoint);
        }
        Push(event);
    }

    Vector3 PlayerAt() const { return level->Player->GetPlayerView()->Position(); }
    static Vector3 CameraAt() { return Engine::Camera::main()->transform().position(); }
    // Where the player stands in the window, in pixels.
    Engine::Vector2 PlayerInPicture() const {
        const Vector3 screen = Engine::Camera::main()->WorldToScreenPoint(PlayerAt());
        return window->mapping().ToPixels({screen.x, screen.y});
    }
    bool InPicture(Engine::Vector2 pixel) const {
        return pixel.x >= 0 && pixel.y >= 0 && pixel.x < window->mapping().pixelWidth &&
               pixel.y < window->mapping().pixelHeight;
    }

    TestSupport::TempDataFolder data;
    std::unique_ptr<Engine::Render::RenderWindow> window;
    Engine::Render::WindowInput input;
    std::unique_ptr<TestSupport::GameLaunch> launch;
    Game::GameManager* level = nullptr;
};

TEST_F(WalkInWindowTest, TheDirectionKeysWalkThePlayerAndTheCameraFollows) {
    Launch();
    const Vector3 player = PlayerAt(), camera = CameraAt();
    const Engine::Vector2 seen = PlayerInPicture();
    ASSERT_TRUE(InPicture(seen));

    Key(SDL_KEYDOWN, SDL_SCANCODE_D); // right: along +x in the hotel's view
    Hold(45);
    Key(SDL_KEYUP, SDL_SCANCODE_D);
    Hold(60); // the camera glides after the player, then stands
    const Vector3 walked = PlayerAt() - player;
    EXPECT_GT(walked.x, 1.0f);
    EXPECT_NEAR(walked.z, 0.0f, 0.3f);
    const Vector3 followed = CameraAt() - camera;
    EXPECT_GT(followed.x, 0.5f * walked.x);
    // Still in the picture, near where it stood on the screen.
    const Engine::Vector2 now = PlayerInPicture();
    EXPECT_TRUE(InPicture(now));
    EXPECT_LT(std::abs(now.x - seen.x), 0.25f * static_cast<float>(window->mapping().pixelWidth));

    // Standing still after the key is let go.
    const Vector3 stopped = PlayerAt();
    Hold(20);
    EXPECT_NEAR((PlayerAt() - stopped).magnitude(), 0.0f, 0.01f);
}

TEST_F(WalkInWindowTest, ADragOnTheScreenSteersThePlayerAsAFingerWould) {
    Launch();
    const Vector3 player = PlayerAt();
    const float width = static_cast<float>(window->mapping().pixelWidth);
    const float height = static_cast<float>(window->mapping().pixelHeight);
    const Engine::Vector2 press{width * 0.5f, height * 0.7f};
    Mouse(SDL_MOUSEBUTTONDOWN, press);
    Hold(2);
    Mouse(SDL_MOUSEMOTION, {press.x - width * 0.2f, press.y}); // drag to the left
    Hold(45);
    Mouse(SDL_MOUSEBUTTONUP, {press.x - width * 0.2f, press.y});
    Hold(10);
    const Vector3 walked = PlayerAt() - player;
    EXPECT_LT(walked.x, -1.0f);
    EXPECT_NEAR(walked.z, 0.0f, 0.3f);
    EXPECT_TRUE(InPicture(PlayerInPicture()));
}

} // namespace
