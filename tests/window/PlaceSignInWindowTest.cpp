// The places' signs as the player sees them in hotel 1: standing in the scene over their pads,
// drawn by the window's world-space interface (name, price and icons), never on the screen's own
// interface; and the progress bars over the beds and desks.
#include <algorithm>
#include <memory>

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/GamePainter.h"
#include "engine/ui/Canvas.h"
#include "places/common/EntityHudView.h"
#include "places/common/FillBarView.h"
#include "tests/support/GameLaunch.h"
#include "tests/support/PlayTest.h"
#include "tests/window/TestWindow.h"

namespace {

using Engine::Ref;
using Engine::Vector3;
using Picture = Engine::Render::RenderWindow::Picture;

// Points the screen's camera at a world point from where the game camera looks at the player.
Ref<Engine::Camera> LookAt(Vector3 point) {
    Ref<Engine::Camera> camera = Engine::Render::GamePainter::ScreenCamera();
    if (!camera) return camera;
    camera->transform().SetPosition(point + Vector3{0.0f, 10.0f, -10.0f});
    camera->transform().SetRotation(Engine::Quaternion::Euler(45.0f, 0.0f, 0.0f));
    return camera;
}

// Where two pictures differ: how many pixels, and their middle.
struct Change {
    int pixels = 0;
    double x = 0.0, y = 0.0;
};
Change Difference(const Picture& a, const Picture& b) {
    Change change;
    for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x)
            if (a.At(x, y) != b.At(x, y)) {
                ++change.pixels;
                change.x += x;
                change.y += y;
            }
    if (change.pixels > 0) {
        change.x /= change.pixels;
        change.y /= change.pixels;
    }
    return change;
}

// Hotel 1 played past its guide, and a window to draw it in.
class PlaceSignInWindow : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(launch.PlayHotelOnePastItsGuide());
        launch.RunUntil([] { return false; }, 30);
        window = WindowTest::Open();
        ASSERT_TRUE(window);
    }
    Picture Paint() {
        Engine::Render::GamePainter painter(*window);
        painter.Paint();
        return window->ReadPixels();
    }
    // The window pixel where a world point shows through the camera.
    Engine::Vector2 PixelOf(const Engine::Camera& camera, Vector3 world) const {
        const Vector3 screen = camera.WorldToScreenPoint(world);
        return window->mapping().ToPixels({screen.x, screen.y});
    }

    TestSupport::TempDataFolder data;
    TestSupport::HotelLaunch launch{data.path()};
    std::unique_ptr<Engine::Render::RenderWindow> window;
};

TEST_F(PlaceSignInWindow, AnAreasSignIsDrawnStandingOverItsPad) {
    // Every sign of the hotel stands in the scene, none on the screen's interface.
    for (const Ref<Engine::Canvas>& canvas : Engine::Canvas::RootsInDrawOrder())
        EXPECT_NE(canvas->gameObject().scene().buildIndex(), 1) << canvas->gameObject().name << " is drawn on the screen";

    Ref<Game::Level::EntityHudView> shown;
    for (const Ref<Game::Level::EntityHudView>& sign : Engine::SceneObject::FindObjectsOfType<Game::Level::EntityHudView>())
        if (sign->gameObject().activeInHierarchy() && sign->infoText && !sign->infoText->text.empty()) shown = sign;
    ASSERT_TRUE(shown) << "no sign shows in a new hotel 1";
    Engine::Transform& canvasAt = shown->transform().GetChild(0);
    Ref<Engine::Canvas> canvas = canvasAt.GetComponent<Engine::Canvas>();
    ASSERT_TRUE(canvas);
    EXPECT_EQ(canvas->renderMode, Engine::Canvas::RenderMode::WorldSpace);

    const Vector3 pad = shown->transform().position();
    Ref<Engine::Camera> camera = LookAt(pad);
    ASSERT_TRUE(camera);
    const Picture withSign = Paint();
    canvasAt.gameObject().SetActive(false);
    const Picture without = Paint();
    canvasAt.gameObject().SetActive(true);

    // What the sign adds to the picture lies just above its pad, in the pad's column.
    const Engine::Vector2 padPixel = PixelOf(*camera, pad);
    const Change sign = Difference(withSign, without);
    ASSERT_GT(sign.pixels, 50) << "the sign draws nothing";
    EXPECT_NEAR(sign.x, padPixel.x, withSign.width * 0.1);
    EXPECT_LT(sign.y, padPixel.y) << "above the pad (rows run downward)";
    EXPECT_GT(sign.y, padPixel.y - withSign.height * 0.25) << "and close to it";
}

TEST_F(PlaceSignInWindow, ABedsCleaningBarIsDrawnOverTheBedFilledAsFarAsTheCleaningIs) {
    Ref<Game::Level::FillBarView> bar;
    for (const Ref<Game::Level::FillBarView>& each : Engine::SceneObject::FindObjectsOfType<Game::Level::FillBarView>())
        if (each->transform().parent()->gameObject().name == "Bed" && each->gameObject().activeInHierarchy()) bar = each;
    ASSERT_TRUE(bar) << "no bed of a bought room";
    ASSERT_TRUE(bar->Holder());
    ASSERT_TRUE(bar->FillImage());
    const Vector3 bed = bar->transform().parent()->position();
    Ref<Engine::Camera> camera = LookAt(bed);
    ASSERT_TRUE(camera);

    // The cleaning under way: the room's state shows the bar and fills it.
    bar->Holder()->SetActive(false);
    const Picture idle = Paint();
    bar->Holder()->SetActive(true);
    bar->FillImage()->SetFillAmount(0.25f);
    const Picture quarter = Paint();
    bar->FillImage()->SetFillAmount(0.75f);
    const Picture most = Paint();

    const Engine::Vector2 bedPixel = PixelOf(*camera, bed);
    const Change shown = Difference(quarter, idle);
    ASSERT_GT(shown.pixels, 50) << "the bar draws nothing";
    EXPECT_NEAR(shown.x, bedPixel.x, quarter.width * 0.1) << "over the bed";
    EXPECT_LT(shown.y, bedPixel.y) << "above the bed";
    // Filling on: what changes lies right of the quarter's end, the bar's fill growing from the left.
    const Change filled = Difference(most, quarter);
    EXPECT_GT(filled.pixels, 10);
    EXPECT_GT(filled.x, shown.x - 1.0) << "the fill grows to the right";
}

} // namespace
