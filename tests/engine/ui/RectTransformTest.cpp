/*
 * Checks how anchors, pivot, size and scale turn into rectangles, first as pure layout arithmetic
 * in a fixed parent, then through real nested elements on a canvas. Later tests cover screens of
 * other shapes, resizing, corners, and the conversion of screen and scene points into an element's
 * local space. y runs upwards throughout, and elements made by the test scene have their pivot at
 * the bottom-left corner, which the expected numbers depend on.
 */
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <ostream>

#include "engine/camera/Camera.h"
#include "tests/engine/ui/UiTestScene.h"

namespace Engine {
namespace {

// One row of the layout table: the inputs of RectTransform::Layout and the rectangle they must
// give inside the parent (100, 200, 400, 800).
struct LayoutCase {
    const char* name;
    Vector2 anchorMin, anchorMax, anchoredPosition, sizeDelta, pivot;
    Rect expected;
};

// Readable case names in the test list.
void PrintTo(const LayoutCase& c, std::ostream* out) {
    *out << c.name;
}

class RectLayout : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(RectLayout, InParent) {
    const LayoutCase& c = GetParam();
    Rect parent{100, 200, 400, 800};
    EXPECT_EQ(
        RectTransform::Layout(parent, c.anchorMin, c.anchorMax, c.anchoredPosition, c.sizeDelta, c.pivot),
        c.expected);
}

// Size is the anchor span plus sizeDelta, placed so that the pivot lands on the anchor point plus
// the offset. Centred: the anchor is at (300, 600), and half of 100 by 50 back from it gives (250,
// 575). With margins: 400 - 40 = 360 wide, starting 20 in from the left. Top-left corner: the
// pivot lands on (105, 995), and the height of 50 below it gives y = 945.
INSTANTIATE_TEST_SUITE_P(
    Cases, RectLayout,
    ::testing::Values(
        LayoutCase{
            "centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {0.5f, 0.5f}, {250, 575, 100, 50}},
        LayoutCase{
            "offset", {0.5f, 0.5f}, {0.5f, 0.5f}, {10, -20}, {100, 50}, {0.5f, 0.5f}, {260, 555, 100, 50}},
        LayoutCase{"stretched", {0, 0}, {1, 1}, {0, 0}, {0, 0}, {0.5f, 0.5f}, {100, 200, 400, 800}},
        LayoutCase{
            "stretched with margins", {0, 0}, {1, 1}, {0, 0}, {-40, -80}, {0.5f, 0.5f}, {120, 240, 360, 720}},
        LayoutCase{"top-left corner", {0, 1}, {0, 1}, {5, -5}, {50, 50}, {0, 1}, {105, 945, 50, 50}},
        LayoutCase{"bottom strip", {0, 0}, {1, 0}, {0, 10}, {0, 100}, {0.5f, 0}, {100, 210, 400, 100}}),
    [](const auto& info) {
        // gtest accepts only letters, digits and underscores in a case name, so "top-left corner"
        // becomes "top_left_corner". The names must also stay distinct after this replacement.
        std::string name = info.param.name;
        for (char& ch : name)
            if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return name;
    });

TEST(RectTransform, NestedElementsAndScaleMapToTheScreen) {
    Testing::UiTestScene scene;
    Ref<GameObject> canvas = scene.MakeCanvas("Canvas");
    EXPECT_EQ(canvas->GetComponent<RectTransform>()->WorldRect(), (Rect{0, 0, 1000, 2000}));

    Ref<GameObject> panel = scene.MakeElement(canvas, "Panel", {100, 100, 400, 400});
    Ref<GameObject> button = scene.MakeElement(panel, "Button", {50, 50, 100, 40});
    EXPECT_EQ(button->GetComponent<RectTransform>()->WorldRect(), (Rect{150, 150, 100, 40}));

    // Doubling the panel about its pivot (its bottom-left corner) doubles the child's offset and size.
    panel->transform().SetLocalScale({2, 2, 1});
    // The child's offset of 50 becomes 100, added to the panel's unmoved corner at 100; its size
    // of 100 by 40 becomes 200 by 80.
    EXPECT_EQ(button->GetComponent<RectTransform>()->WorldRect(), (Rect{200, 200, 200, 80}));
    // The way back divides by the scale: (300 - 200) / 2 = 50 and (240 - 200) / 2 = 20.
    EXPECT_EQ(button->GetComponent<RectTransform>()->ScreenToLocalPoint({300, 240}), (Vector2{50, 20}));
}

// On a tablet's screen (wider than a phone's, and shorter) the interface shrinks until a phone's
// height fits; on a phone, tall or not, one layout unit stays one pixel.
TEST(RectTransform, AWiderShorterScreenFitsAPhonesHeight) {
    // The screen size is static and is put back at the end. The loop uses EXPECT, not ASSERT, so a
    // failure cannot skip the restoring lines.
    const int keptWidth = Screen::width, keptHeight = Screen::height;
    Testing::UiTestScene scene;
    Ref<GameObject> canvas = scene.MakeCanvas("Canvas");
    Ref<RectTransform> rect = scene.MakeElement(canvas, "Column", {0, 0, 0, 0})->GetComponent<RectTransform>();
    rect->anchorMin = rect->anchorMax = {0.5f, 0.5f};
    rect->pivot = {0.5f, 0.5f};
    rect->anchoredPosition = {0, 0};
    rect->sizeDelta = {1080, 1920}; // a whole phone screen
    // On 1080x2400 nothing is scaled and the column is centred: (2400 - 1920) / 2 = 240. On
    // 1080x1440 the scale is 1440 / 1920 = 0.75, which gives a width of 810 and 135 free on each
    // side. 1000x2000 is narrow for its height, so the scale stays 1 and the column overhangs by
    // 40 on both sides.
    const struct {
        int width, height;
        Rect expected;
    } screens[] = {{1080, 1920, {0, 0, 1080, 1920}}, {1080, 2400, {0, 240, 1080, 1920}},
                   {1080, 1440, {135, 0, 810, 1440}}, {1000, 2000, {-40, 40, 1080, 1920}}};
    for (const auto& screen : screens) {
        Screen::width = screen.width;
        Screen::height = screen.height;
        EXPECT_EQ(rect->WorldRect(), screen.expected) << screen.width << "x" << screen.height;
        // The scale applies to what is inside the canvas; its own rectangle stays in screen
        // pixels.
        EXPECT_EQ(canvas->GetComponent<RectTransform>()->WorldRect(),
                  (Rect{0, 0, static_cast<float>(screen.width), static_cast<float>(screen.height)}))
            << "the canvas covers the screen";
    }
    Screen::width = keptWidth;
    Screen::height = keptHeight;
}

TEST(RectTransform, SizeWithCurrentAnchorsKeepsTheAnchors) {
    Testing::UiTestScene scene;
    Ref<GameObject> canvas = scene.MakeCanvas("Canvas");
    Ref<RectTransform> rect = scene.MakeElement(canvas, "Bar", {0, 0, 10, 10})->GetComponent<RectTransform>();
    // The anchors now span the full width of the canvas, 1000, so the size depends on the parent.
    rect->anchorMax = {1, 0};
    rect->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 600);
    EXPECT_FLOAT_EQ(rect->rect().width, 600);
    // sizeDelta holds the difference from the anchor span: 600 - 1000 = -400.
    EXPECT_FLOAT_EQ(rect->sizeDelta.x, -400);
}

TEST(RectTransform, WorldCornersGoRoundFromTheBottomLeft) {
    Testing::UiTestScene scene;
    Ref<GameObject> canvas = scene.MakeCanvas("Canvas");
    Ref<GameObject> panel = scene.MakeElement(canvas, "Panel", {100, 100, 400, 200});
    panel->transform().SetLocalScale({0.5f, 2, 1});
    // The scale works about the bottom-left pivot, so (100, 100) stays put while the width becomes
    // 200 and the height 400. The order is bottom-left, top-left, top-right, bottom-right.
    const std::array<Vector3, 4> corners = panel->GetComponent<RectTransform>()->GetWorldCorners();
    EXPECT_EQ(corners[0], Vector3(100, 100, 0));
    EXPECT_EQ(corners[1], Vector3(100, 500, 0));
    EXPECT_EQ(corners[2], Vector3(300, 500, 0));
    EXPECT_EQ(corners[3], Vector3(300, 100, 0));
}

TEST(Canvas, CameraCanvasTakesFingersLikeAnOverlayAndConvertsScenePoints) {
    Testing::UiTestScene scene;
    Ref<GameObject> canvas = scene.MakeCanvas("Canvas");
    canvas->GetComponent<Canvas>()->renderMode = Canvas::RenderMode::ScreenSpaceCamera;
    ASSERT_EQ(Canvas::RootsInDrawOrder().size(), 1u) << "a camera canvas is a screen canvas";
    EXPECT_TRUE(Canvas::WorldSpaceRoots().empty());
    Ref<RectTransform> layer = scene.MakeElement(canvas, "Layer", {100, 200, 800, 1600})->GetComponent<RectTransform>();
    // The result is measured from the layer's corner: 150 - 100 and 260 - 200.
    EXPECT_EQ(Canvas::ScreenToCanvasPoint(*layer, {150, 260}), (Vector2{50, 60}));

    // Without any camera a scene point has no place on the canvas.
    EXPECT_FALSE(canvas->GetComponent<Canvas>()->WorldToCanvasPoint(*layer, {0, 0, 10}));
    Ref<GameObject> eye = GameObject::Create("Eye");
    // The camera keeps its default place and direction, at the origin and looking along +z, so z =
    // 10 is in front and z = -10 behind.
    Ref<Camera> camera = eye->AddComponent<Camera>();
    canvas->GetComponent<Canvas>()->worldCamera = camera;
    // Straight ahead of the camera: the middle of the screen (500, 1000), (400, 800) in the layer.
    const std::optional<Vector2> ahead = canvas->GetComponent<Canvas>()->WorldToCanvasPoint(*layer, {0, 0, 10});
    // Fatal, because the optional is dereferenced next. The values are compared with a tolerance
    // since the projection is done in floats.
    ASSERT_TRUE(ahead);
    EXPECT_NEAR(ahead->x, 400.0f, 1e-3f);
    EXPECT_NEAR(ahead->y, 800.0f, 1e-3f);
    EXPECT_FALSE(canvas->GetComponent<Canvas>()->WorldToCanvasPoint(*layer, {0, 0, -10})) << "behind the camera";
}

} // namespace
} // namespace Engine
