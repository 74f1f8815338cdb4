#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <ostream>

#include "tests/engine/ui/UiTestScene.h"

namespace Engine {
namespace {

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
    EXPECT_EQ(button->GetComponent<RectTransform>()->WorldRect(), (Rect{200, 200, 200, 80}));
    EXPECT_EQ(button->GetComponent<RectTransform>()->ScreenToLocalPoint({300, 240}), (Vector2{50, 20}));
}

TEST(RectTransform, SizeWithCurrentAnchorsKeepsTheAnchors) {
    Testing::UiTestScene scene;
    Ref<GameObject> canvas = scene.MakeCanvas("Canvas");
    Ref<RectTransform> rect = scene.MakeElement(canvas, "Bar", {0, 0, 10, 10})->GetComponent<RectTransform>();
    rect->anchorMax = {1, 0};
    rect->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 600);
    EXPECT_FLOAT_EQ(rect->rect().width, 600);
    EXPECT_FLOAT_EQ(rect->sizeDelta.x, -400);
}

} // namespace
} // namespace Engine
