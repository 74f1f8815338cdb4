/*
 * Builds small object trees in code, drives the widgets through their public calls and compares
 * the values and rectangles that result. Each test, or each case in the aspect ratio test, first
 * makes a UiTestScene: its constructor registers the UI components and sets a 1000 x 2000 screen,
 * and its destructor sets 1080 x 1920 again. Clicks and drags are simulated by calling the pointer
 * handlers directly, and the layout groups are placed by an explicit SetLayout. Listeners append
 * to local vectors, so one comparison covers the order and number of notifications as well as
 * their values.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "tests/engine/ui/UiTestScene.h"

namespace Engine {
namespace {

TEST(Image, FillAmountStaysInRange) {
    Testing::UiTestScene scene;
    Ref<Image> image = GameObject::Create("Fill")->AddComponent<Image>();
    // Pairs of input and expected result: -1 is raised to 0 and 3 is cut to 1. NaN has to end as
    // 0, which needs its own care in a clamp, because every ordered comparison with NaN is false.
    const float cases[][2] = {{0.25f, 0.25f}, {-1.0f, 0.0f}, {3.0f, 1.0f}, {NAN, 0.0f}, {1.0f, 1.0f}};
    for (const auto& c : cases) {
        image->SetFillAmount(c[0]);
        EXPECT_EQ(image->fillAmount(), c[1]) << c[0];
    }
}

TEST(Text, ReadsItsInlineSprites) {
    Testing::UiTestScene scene;
    Ref<Text> label = GameObject::Create("Price")->AddComponent<Text>();
    // The tag vanishes from the plain text but the space after it stays, hence the leading blank
    // in the expected text. The sprite name is the quoted part of the tag.
    label->text = "<sprite=\"CashIcon2\" index=0> 1.5千";
    EXPECT_EQ(label->PlainText(), " 1.5千");
    EXPECT_EQ(label->SpriteNames(), std::vector<std::string>{"CashIcon2"});
}

TEST(CanvasGroup, CombinesUpTheHierarchyUntilAGroupIgnoresItsParents) {
    Testing::UiTestScene scene;
    Ref<GameObject> canvas = scene.MakeCanvas("Canvas");
    Ref<GameObject> panel = scene.MakeElement(canvas, "Panel", {0, 0, 10, 10});
    Ref<GameObject> item = scene.MakeElement(panel, "Item", {0, 0, 10, 10});
    Ref<CanvasGroup> outer = panel->AddComponent<CanvasGroup>();
    Ref<CanvasGroup> inner = item->AddComponent<CanvasGroup>();
    // Two equal alphas of 0.5 tell multiplying (0.5 * 0.5 = 0.25) apart from taking the nearest or
    // the smallest value, which would both give 0.5. The inner group's interactable is left alone,
    // so the false seen at the item comes from the outer group.
    outer->alpha = 0.5f;
    outer->interactable = false;
    inner->alpha = 0.5f;
    EXPECT_FLOAT_EQ(CanvasGroup::AlphaAt(*item), 0.25f);
    EXPECT_FALSE(CanvasGroup::InteractableAt(*item));
    inner->ignoreParentGroups = true;
    EXPECT_FLOAT_EQ(CanvasGroup::AlphaAt(*item), 0.5f);
    EXPECT_TRUE(CanvasGroup::InteractableAt(*item));
}

TEST(Toggle, ClickFlipsAndNotifiesOnlyOnChange) {
    Testing::UiTestScene scene;
    Ref<Toggle> toggle = GameObject::Create("Sound")->AddComponent<Toggle>();
    std::vector<bool> seen;
    toggle->onValueChanged.Add({&seen, [&seen](bool on) { seen.push_back(on); }});
    // Only this click both changes the state and notifies. Setting true again is no change, the
    // next call switches off silently, and the last click is ignored because the toggle is not
    // interactable. So the list holds a single true while the toggle ends off.
    toggle->OnPointerClick({});
    toggle->SetIsOn(true);
    toggle->SetIsOnWithoutNotify(false);
    toggle->interactable = false;
    toggle->OnPointerClick({});
    EXPECT_EQ(seen, std::vector<bool>{true});
    EXPECT_FALSE(toggle->isOn());
}

TEST(ToggleGroup, EnabledGroupMakesTicksExclusiveDisabledGroupLetsAnyCombination) {
    Testing::UiTestScene scene;
    Ref<ToggleGroup> group = GameObject::Create("Answers")->AddComponent<ToggleGroup>();
    std::vector<Ref<Toggle>> answers;
    std::vector<std::string> seen;
    for (const char* name : {"A", "B", "C"}) {
        Ref<Toggle> toggle = GameObject::Create(name)->AddComponent<Toggle>();
        toggle->group = group;
        // The name is captured by value because the loop variable is gone when the callback runs;
        // the string literal it points to lives on.
        toggle->onValueChanged.Add(
            {toggle.Get(), [&seen, name](bool on) { seen.push_back(std::string(name) + (on ? "+" : "-")); }});
        answers.push_back(toggle);
    }
    // Single choice: ticking another unticks the first; the ticked one cannot be clicked off.
    answers[0]->OnPointerClick({});
    // The first toggle is cleared before the new tick is reported, so the order is A- and then B+.
    // The repeated click on B adds no entry.
    answers[1]->OnPointerClick({});
    answers[1]->OnPointerClick({});
    EXPECT_EQ(seen, (std::vector<std::string>{"A+", "A-", "B+"}));
    EXPECT_TRUE(answers[1]->isOn());
    group->SetAllTogglesOff();
    EXPECT_FALSE(group->AnyTogglesOn());

    // Multiple choice: the group is disabled, any combination.
    group->SetEnabled(false);
    // Drops whatever switching all toggles off may have reported, so that the next comparison
    // starts from nothing.
    seen.clear();
    answers[0]->OnPointerClick({});
    answers[2]->OnPointerClick({});
    answers[0]->OnPointerClick({});
    EXPECT_EQ(seen, (std::vector<std::string>{"A+", "C+", "A-"}));
    EXPECT_TRUE(answers[2]->isOn());
}

TEST(Slider, FollowsTheFingerAlongItsRectangle) {
    Testing::UiTestScene scene;
    Ref<GameObject> canvas = scene.MakeCanvas("Canvas");
    Ref<GameObject> object = scene.MakeElement(canvas, "Volume", {100, 100, 400, 20});
    Ref<GameObject> fill = scene.MakeElement(object, "Fill", {0, 0, 0, 20});
    Ref<Slider> slider = object->AddComponent<Slider>();
    slider->minValue = 0;
    slider->maxValue = 10;
    slider->fillRect = fill->GetComponent<RectTransform>();
    std::vector<float> seen;
    slider->onValueChanged.Add({&seen, [&seen](float v) { seen.push_back(v); }});
    PointerEventData press;
    // The slider spans x from 100 to 500, so a press at 200 lies at (200 - 100) / 400 = 0.25 of
    // its width. On a range of 0 to 10 that gives 2.5, and the fill's right anchor takes the same
    // 0.25.
    press.position = {200, 110};
    slider->OnPointerDown(press);
    EXPECT_FLOAT_EQ(slider->value(), 2.5f);
    EXPECT_FLOAT_EQ(fill->GetComponent<RectTransform>()->anchorMax.x, 0.25f);
    press.position = {900, 110}; // past the end: clamped
    slider->OnDrag(press);
    EXPECT_FLOAT_EQ(slider->value(), 10.0f);
    slider->wholeNumbers = true;
    // Rounded to 3 because only whole numbers are allowed now. Listeners get the rounded value,
    // not the 3.4 passed in.
    slider->SetValue(3.4f);
    EXPECT_FLOAT_EQ(slider->value(), 3.0f);
    EXPECT_EQ(seen, (std::vector<float>{2.5f, 10.0f, 3.0f}));
}

// A screen size, a fitter mode with its ratio of width to height, and the size that must come out.
// On a 1000 x 1000 screen with ratio 2, fitting inside lowers the height to 1000 / 2 = 500, while
// enveloping widens to 1000 * 2 = 2000.
struct FitCase {
    int screenWidth, screenHeight;
    AspectRatioFitter::AspectMode mode;
    float ratio;
    Vector2 expectedSize;
};

TEST(AspectRatioFitter, FitsTheBackgroundToTheScreen) {
    const FitCase cases[] = {
        // An iPad in landscape: width controls height at 16:9.
        {2048, 1536, AspectRatioFitter::AspectMode::WidthControlsHeight, 1.77777f, {2048, 2048 / 1.77777f}},
        // In portrait: height controls width at 9:16.
        {1536, 2048, AspectRatioFitter::AspectMode::HeightControlsWidth, 0.5625f, {2048 * 0.5625f, 2048}},
        {1000, 1000, AspectRatioFitter::AspectMode::FitInParent, 2.0f, {1000, 500}},
        {1000, 1000, AspectRatioFitter::AspectMode::EnvelopeParent, 2.0f, {2000, 1000}},
    };
    for (const FitCase& c : cases) {
        // Made anew for each case and before the screen size is set, since its constructor would
        // overwrite that size.
        Testing::UiTestScene scene;
        Screen::width = c.screenWidth;
        Screen::height = c.screenHeight;
        Ref<GameObject> background = GameObject::Create("HudBG");
        Ref<RectTransform> rect = background->AddComponent<RectTransform>();
        rect->anchorMin = {0, 0};
        rect->anchorMax = {1, 1};
        rect->sizeDelta = {0, 0};
        background->AddComponent<AspectRatioFitter>()->Set(c.mode, c.ratio);
        EXPECT_NEAR(rect->rect().width, c.expectedSize.x, 0.01f) << c.screenWidth << "x" << c.screenHeight;
        EXPECT_NEAR(rect->rect().height, c.expectedSize.y, 0.01f) << c.screenWidth << "x" << c.screenHeight;
    }
}

TEST(LayoutGroup, PlacesActiveChildrenFromTheTopLeft) {
    Testing::UiTestScene scene;
    Ref<GameObject> canvas = scene.MakeCanvas("Canvas");
    Ref<GameObject> list = scene.MakeElement(canvas, "List", {0, 0, 300, 1000});
    Ref<GameObject> a = scene.MakeElement(list, "A", {0, 0, 300, 100});
    Ref<GameObject> hidden = scene.MakeElement(list, "Hidden", {0, 0, 300, 100});
    Ref<GameObject> b = scene.MakeElement(list, "B", {0, 0, 200, 50});
    hidden->SetActive(false);
    Ref<VerticalLayoutGroup> layout = list->AddComponent<VerticalLayoutGroup>();
    // The y axis points up and the list is 1000 high. A sits at 1000 - 10 - 100 = 890 and B at 890
    // - 20 - 50 = 820. The inactive child between them takes up neither height nor spacing, and
    // both keep their own sizes.
    layout->padding.top = 10;
    layout->padding.left = 5;
    layout->spacing = 20;
    layout->SetLayout();
    EXPECT_EQ(a->GetComponent<RectTransform>()->WorldRect(), (Rect{5, 890, 300, 100}));
    EXPECT_EQ(b->GetComponent<RectTransform>()->WorldRect(), (Rect{5, 820, 200, 50}));

    Ref<GameObject> grid = scene.MakeElement(canvas, "Grid", {0, 0, 300, 300});
    std::vector<Ref<GameObject>> cells;
    for (int i = 0; i < 3; ++i)
        cells.push_back(scene.MakeElement(grid, "Cell", {0, 0, 1, 1}));
    Ref<GridLayoutGroup> gridLayout = grid->AddComponent<GridLayoutGroup>();
    // Cells are made 1 x 1, so a result of 100 x 100 shows that the cell size is applied. With two
    // columns the second cell starts at 100 + 10 = 110, and the third wraps to the next row at 300
    // - 100 - 10 - 100 = 90.
    gridLayout->cellSize = {100, 100};
    gridLayout->spacing = {10, 10};
    gridLayout->constraintCount = 2;
    gridLayout->SetLayout();
    EXPECT_EQ(cells[0]->GetComponent<RectTransform>()->WorldRect(), (Rect{0, 200, 100, 100}));
    EXPECT_EQ(cells[1]->GetComponent<RectTransform>()->WorldRect(), (Rect{110, 200, 100, 100}));
    EXPECT_EQ(cells[2]->GetComponent<RectTransform>()->WorldRect(), (Rect{0, 90, 100, 100}));
}

} // namespace
} // namespace Engine
