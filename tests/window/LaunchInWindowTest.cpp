// The real launch drawn in a window: what the player sees of the start scene and of hotel 1,
// and the mouse clicking the same buttons the play tests click by name.
#include <SDL.h>

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/device/Application.h"
#include "engine/device/Settings.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/input/Input.h"
#include "engine/render/GamePainter.h"
#include "engine/render/ScenePainter.h"
#include "engine/render/WindowInput.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "flow/GameStartBehaviour.h"
#include "framework/ui/HudManager.h"
#include "services/hud/AffirmHudMediator.h"
#include "services/hud/AffirmHudView.h"
#include "services/hud/LoadingHudMediator.h"
#include "services/hud/LoadingHudView.h"
#include "tests/support/GameLaunch.h"
#include "tests/support/PlayTest.h"
#include "tests/window/TestWindow.h"

namespace {

using Engine::Ref;
using Engine::Render::RenderWindow;
using TestSupport::GameLaunch;
using WindowTest::Rgb;

Rgb ToRgb(Engine::Color color) {
    return {static_cast<int>(color.r * 255.0f + 0.5f), static_cast<int>(color.g * 255.0f + 0.5f),
            static_cast<int>(color.b * 255.0f + 0.5f)};
}

// Whether a drawn interface element covers the point (the joystick's clear touch area does not).
bool InterfaceCovers(Engine::Vector2 point) {
    for (const Ref<Engine::GameObject>& hit : Engine::EventSystem::RaycastAll(point)) {
        const Ref<Engine::Graphic> graphic = hit->GetComponent<Engine::Graphic>();
        if (graphic && graphic->color.a > 0.0f) return true;
    }
    return false;
}

class LaunchInWindowTest : public ::testing::Test {
protected:
    void TearDown() override {
        Engine::Input::Reset();
        Engine::Application::SetPersistentDataPath({});
        Engine::Settings::Reload();
    }

    RenderWindow::Picture Paint(RenderWindow& window) {
        Engine::Render::GamePainter painter(window);
        painter.Paint();
        return window.ReadPixels();
    }

    // The window pixels of a UI element's rectangle: left, top, right, bottom.
    static SDL_Rect PixelsOf(const RenderWindow& window, const Engine::RectTransform& rect) {
        const Engine::Rect onScreen = rect.WorldRect();
        const Engine::Vector2 topLeft = window.mapping().ToPixels({onScreen.x, onScreen.y + onScreen.height});
        const Engine::Vector2 bottomRight = window.mapping().ToPixels({onScreen.x + onScreen.width, onScreen.y});
        return {static_cast<int>(topLeft.x), static_cast<int>(topLeft.y), static_cast<int>(bottomRight.x),
                static_cast<int>(bottomRight.y)};
    }

    static int CountNear(const RenderWindow::Picture& picture, const SDL_Rect& box, Rgb color, int tolerance) {
        int count = 0;
        for (int y = std::max(box.y, 0); y < std::min(box.h, picture.height); ++y)
            for (int x = std::max(box.x, 0); x < std::min(box.w, picture.width); ++x)
                if (WindowTest::Near(WindowTest::Split(picture.At(x, y)), color, tolerance)) ++count;
        return count;
    }

    TestSupport::TempDataFolder data;
};

TEST_F(LaunchInWindowTest, TheLoadingWindowShowsItsProgressBarAndItsChineseTip) {
    GameLaunch launch(data.path(), {});
    auto window = WindowTest::Open();
    ASSERT_TRUE(window);
    Ref<Game::UI::Hud::LoadingHudView> view;
    ASSERT_TRUE(launch.RunUntil([&] {
        view = Engine::SceneObject::FindObjectOfType<Game::UI::Hud::LoadingHudView>();
        return view && view->_fillBarImage && view->_fillBarImage->fillAmount() > 0.05f &&
               view->_fillBarImage->fillAmount() < 0.9f;
    }));
    const auto picture = Paint(*window);

    // The bar: its colour at the filled end, not past it.
    const Ref<Engine::Image> bar = view->_fillBarImage;
    const SDL_Rect barBox = PixelsOf(*window, *bar->rectTransform());
    const int middleY = (barBox.y + barBox.h) / 2;
    const int filledX = barBox.x + static_cast<int>((barBox.w - barBox.x) * bar->fillAmount() * 0.5f);
    const int emptyX = barBox.x + static_cast<int>((barBox.w - barBox.x) * (bar->fillAmount() + 1.0f) * 0.5f);
    const Rgb filled = WindowTest::Split(picture.At(filledX, middleY));
    EXPECT_GT(filled.g, filled.r + 40);
    EXPECT_GT(filled.g, filled.b + 40);
    const Rgb empty = WindowTest::Split(picture.At(emptyX, middleY));
    EXPECT_FALSE(empty.g > empty.r + 40 && empty.g > empty.b + 40);

    // The tip: pixels of its text colour inside its rectangle, none of it in the band above.
    const Ref<Engine::Text> tip = view->_loadingTipText;
    EXPECT_NE(tip->text.find("正在加载"), std::string::npos);
    const SDL_Rect tipBox = PixelsOf(*window, *tip->rectTransform());
    const int inside = CountNear(picture, tipBox, ToRgb(tip->color), 24);
    EXPECT_GT(inside, 200);
    const int height = tipBox.h - tipBox.y;
    const SDL_Rect above{tipBox.x, tipBox.y - 2 * height, tipBox.w, tipBox.y - height};
    EXPECT_LT(CountNear(picture, above, ToRgb(tip->color), 24), inside / 20);
}

TEST_F(LaunchInWindowTest, AClickAtTheButtonsPlaceDoesWhatAClickByNameDoes) {
    GameLaunch launch(data.path(), {true, ""}); // first launch offline: the network notice
    auto window = WindowTest::Open();
    ASSERT_TRUE(window);
    Engine::Render::WindowInput input;
    Engine::Input::SetSource(input.MakeSource());
    using Dialog = Game::UI::Hud::AffirmHudMediator<std::string>;
    ASSERT_TRUE(launch.RunUntil(
        [&] { return launch.Start() && launch.Start()->Huds() && launch.Start()->Huds()->IsAdditionalHud<Dialog>(); },
        10));
    Ref<Game::UI::Hud::AffirmHudView> view = Engine::SceneObject::FindObjectOfType<Game::UI::Hud::AffirmHudView>();
    ASSERT_TRUE(view);
    const Engine::Rect button = view->AffirmButton()->GetComponent<Engine::RectTransform>()->WorldRect();

    auto click = [&](Engine::Vector2 screenPoint) {
        const Engine::Vector2 pixel = window->mapping().ToPixels(screenPoint);
        const float perPoint = window->pixelsPerPoint();
        for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
            SDL_Event event{};
            event.type = type;
            event.button.button = SDL_BUTTON_LEFT;
            event.button.x = static_cast<int>(pixel.x / perPoint);
            event.button.y = static_cast<int>(pixel.y / perPoint);
            SDL_PushEvent(&event);
        }
        for (int frame = 0; frame < 4; ++frame) {
            input.Pump(window->mapping(), perPoint);
            launch.world.RunFrame(TestSupport::kFrameStep);
        }
    };
    // Beside the button, on the dialog's panel: nothing happens.
    click({button.x - 40.0f, button.y + button.height * 0.5f});
    EXPECT_FALSE(Engine::Application::IsQuitRequested());
    EXPECT_TRUE(launch.Start()->Huds()->IsAdditionalHud<Dialog>());
    // On the button: the game quits, as the play test's click by name makes it.
    click(button.center());
    EXPECT_TRUE(Engine::Application::IsQuitRequested());
}

// Hotel 1 after the launch: its objects stand where the screen's camera (the intro's flight
// camera while it flies) projects them. A point is checked where the object's top face is in
// view and nothing nearer covers it.
TEST_F(LaunchInWindowTest, HotelOneShowsItsObjectsWhereTheCameraProjectsThem) {
    GameLaunch launch(data.path(), {});
    ASSERT_TRUE(launch.RunUntil([&] { return launch.Playing(); }));
    launch.RunUntil([] { return false; }, 30);
    auto window = WindowTest::Open();
    ASSERT_TRUE(window);
    Ref<Engine::Camera> camera = Engine::Render::GamePainter::ScreenCamera();
    ASSERT_TRUE(camera);
    std::vector<Ref<Engine::MeshRenderer>> renderers;
    for (const Ref<Engine::MeshRenderer>& renderer : Engine::SceneObject::FindObjectsOfType<Engine::MeshRenderer>())
        if (renderer->gameObject().scene().buildIndex() == 1) renderers.push_back(renderer);
    if (renderers.empty()) GTEST_SKIP() << "hotel 1 has no renderers yet";
    const auto picture = Paint(*window);

    int checked = 0;
    int matched = 0;
    for (const Ref<Engine::MeshRenderer>& renderer : renderers) {
        const Engine::Transform& at = renderer->transform();
        const Engine::Vector3 top = at.TransformPoint(renderer->center + Engine::Vector3{0, renderer->size.y * 0.5f, 0});
        const Engine::Vector3 screen = camera->WorldToScreenPoint(top);
        const Engine::Vector2 pixel = window->mapping().ToPixels({screen.x, screen.y});
        if (screen.z <= camera->nearClipPlane || pixel.x < 0 || pixel.y < 0 || pixel.x >= picture.width ||
            pixel.y >= picture.height || InterfaceCovers({screen.x, screen.y}))
            continue;
        ++checked;
        const Engine::Vector3 up = at.TransformDirection(Engine::Vector3::up()).normalized();
        const float light = Engine::Render::ScenePainter::Brightness(up);
        const Rgb expected{static_cast<int>(renderer->color.r * 255 * light), static_cast<int>(renderer->color.g * 255 * light),
                           static_cast<int>(renderer->color.b * 255 * light)};
        if (WindowTest::Near(WindowTest::Split(picture.At(static_cast<int>(pixel.x), static_cast<int>(pixel.y))), expected, 4))
            ++matched;
    }
    ASSERT_GT(checked, 0);
    // Some tops are covered by nearer objects (a wall before a desk); most are not.
    EXPECT_GE(matched * 2, checked);
}

// The window keeps one painter for the whole run: from the start scene through the hotel's
// loading, with renderers made and destroyed on the way, every frame it draws is the picture a
// fresh painter draws of that moment.
TEST_F(LaunchInWindowTest, OnePainterDrawsEveryFrameOfTheLaunchAsAFreshOneWould) {
    auto window = WindowTest::Open();
    ASSERT_TRUE(window);
    Engine::Render::GamePainter kept(*window);
    GameLaunch launch(data.path(), {});
    int frames = 0;
    int differing = 0;
    auto compare = [&] {
        kept.Paint();
        const RenderWindow::Picture byKept = window->ReadPixels();
        if (byKept.argb != Paint(*window).argb) ++differing;
        ++frames;
    };
    ASSERT_TRUE(launch.RunUntil([&] {
        compare();
        return launch.Playing();
    }));
    launch.RunUntil([&] {
        compare();
        return false;
    }, 30);
    EXPECT_GT(frames, 30);
    EXPECT_EQ(differing, 0);
}

} // namespace
