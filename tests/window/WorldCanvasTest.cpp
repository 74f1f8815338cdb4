// Signs standing in the scene: drawn where their pivot projects, facing the camera, sized by
// distance, over the scene; never hit by the screen's pointer events.
#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/GamePainter.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/PlayTest.h"
#include "tests/window/TestWindow.h"

namespace {

using Engine::GameObject;
using Engine::Ref;
using Engine::Vector3;

class WorldCanvasTest : public WindowTest::SceneInWindow {
protected:
    // A sign of 200 by 100 layout units at 0.01 world units each (2 by 1 in the world).
    Ref<Engine::Canvas> Sign(Vector3 position, Engine::Color color) {
        Ref<GameObject> sign = GameObject::Create("Sign");
        sign->transform().SetPosition(position);
        sign->transform().SetLocalScale({0.01f, 0.01f, 0.01f});
        Ref<Engine::Canvas> canvas = sign->AddComponent<Engine::Canvas>();
        canvas->renderMode = Engine::Canvas::RenderMode::WorldSpace;
        sign->AddComponent<Engine::RectTransform>()->sizeDelta = {200, 100};
        Ref<GameObject> plate = GameObject::Create("Plate");
        plate->transform().SetParent(&sign->transform(), false);
        Ref<Engine::RectTransform> rect = plate->AddComponent<Engine::RectTransform>();
        rect->anchorMin = {0, 0};
        rect->anchorMax = {1, 1};
        rect->sizeDelta = {0, 0};
        plate->AddComponent<Engine::Image>()->color = color;
        return canvas;
    }
};

TEST_F(WorldCanvasTest, ASignIsDrawnWhereItStandsAtItsWorldSize) {
    ASSERT_TRUE(window);
    Sign({0, 0, 0}, {1.0f, 0.0f, 0.0f, 1.0f});
    const auto picture = Paint();
    EXPECT_TRUE(WindowTest::Near(At(picture, {0, 0, 0}), {255, 0, 0}, 1));
    // Its sides one world unit from the pivot (facing the camera: along the camera's right).
    EXPECT_TRUE(WindowTest::Near(At(picture, {0.9f, 0, 0}), {255, 0, 0}, 1));
    EXPECT_TRUE(WindowTest::Near(At(picture, {1.2f, 0, 0}), {0, 0, 0}, 1));
}

TEST_F(WorldCanvasTest, TheNearerSignCoversTheFartherAndNeitherTakesClicks) {
    ASSERT_TRUE(window);
    Sign({0, 0, 0}, {0.0f, 1.0f, 0.0f, 1.0f});
    Sign({0.5f, 0.5f, -0.5f}, {0.0f, 0.0f, 1.0f, 1.0f});
    const auto picture = Paint();
    EXPECT_TRUE(WindowTest::Near(At(picture, {0.5f, 0.5f, -0.5f}), {0, 0, 255}, 1));
    const Vector3 screen = camera->WorldToScreenPoint({0, 0, 0});
    EXPECT_TRUE(Engine::EventSystem::RaycastAll({screen.x, screen.y}).empty());
}

TEST_F(WorldCanvasTest, ASignBehindTheCameraIsNotDrawn) {
    ASSERT_TRUE(window);
    Sign({0, 10, -12}, {1.0f, 1.0f, 1.0f, 1.0f});
    const auto picture = Paint();
    for (int y = 0; y < picture.height; y += 40)
        for (int x = 0; x < picture.width; x += 40)
            ASSERT_TRUE(WindowTest::Near(WindowTest::Split(picture.At(x, y)), {0, 0, 0}, 1)) << x << "," << y;
}

} // namespace
