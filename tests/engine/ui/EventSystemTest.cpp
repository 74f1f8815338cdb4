/*
 * Plays scripted fingers against overlapping UI elements and compares what the buttons and drag
 * handlers log with the expected order. A script becomes the global input source, the clock is
 * moved on by hand, and the event system then processes one frame, so the clock has to advance
 * before each processing step. Hit order is also checked directly through static raycasts, which
 * need no script. The clock, the input source and the input switch are static and outlive a test,
 * so the fixture sets or restores them around every test that uses it. One test instead runs the
 * real frame loop and resets the input itself.
 */
#include "engine/ui/EventSystem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ClickTarget.h"
#include "engine/ui/ICanvasRaycastFilter.h"
#include "engine/core/Log.h"
#include "engine/ui/IBeginDragHandler.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IEndDragHandler.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "tests/engine/ui/UiTestScene.h"
#include "tests/support/PlayTest.h"

namespace Engine {
namespace {

// Records the drags it gets.
class DragRecorder : public MonoBehaviour,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler {
public:
    // Borrowed from the test, which must set it before the first drag arrives: the handlers
    // dereference it unchecked.
    std::vector<std::string>* log = nullptr;
    // When set, input goes off from inside the begin callback, while the event system is still
    // busy starting the drag.
    bool switchInputOffOnBegin = false;
    void OnBeginDrag(const PointerEventData&) override {
        log->push_back("begin");
        if (switchInputOffOnBegin) EventSystem::SetInputEnabled(false);
    }
    void OnDrag(const PointerEventData& data) override {
        // The cast drops the fraction, so the entry is a plain whole number: x = 520.0 gives "drag
        // 520".
        log->push_back("drag " + std::to_string(int(data.position.x)));
    }
    void OnEndDrag(const PointerEventData&) override { log->push_back("end"); }
};

// Two overlapping buttons on one canvas, "Lower" drawn first and "Upper" over it, and a
// script of fingers that the event system reads frame by frame.
class EventSystemTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The clock is static, so a test would otherwise start at the time the previous one
        // reached.
        Time::frameCount = 0;
        Time::unscaledTime = 0.0f;
        canvas = scene.MakeCanvas("Canvas");
        lower = MakeButton(canvas, "Lower", {100, 100, 300, 300});
        // Made after "Lower" under the same parent, which makes it the later sibling and so the
        // one drawn on top. The two share the square from (200, 200) to (400, 400), where (250,
        // 250) lies; (150, 150) is in "Lower" alone.
        upper = MakeButton(canvas, "Upper", {200, 200, 300, 300});
        system = GameObject::Create("EventSystem")->AddComponent<EventSystem>();
    }
    void TearDown() override {
        // The input source and the input switch are both static. A test that fails or ends with
        // input off would otherwise leave the next one deaf.
        Input::Reset();
        EventSystem::SetInputEnabled(true);
    }

    // Builds an element that can be hit (the Image) and that reacts (the Button), with listeners
    // writing "down", "up" and "click" plus the name to the log. The rectangle is relative to the
    // parent's bottom-left corner. The listeners hold a pointer to the fixture but their own copy
    // of the name, so the button must not fire after the fixture is gone.
    Ref<GameObject> MakeButton(const Ref<GameObject>& parent, const std::string& name, Rect at) {
        Ref<GameObject> object = scene.MakeElement(parent, name, at);
        object->AddComponent<Image>();
        Ref<Button> button = object->AddComponent<Button>();
        button->onClick.Add({button.Get(), [this, name] { log.push_back("click " + name); }});
        button->onPointerDown.Add({button.Get(), [this, name] { log.push_back("down " + name); }});
        button->onPointerUp.Add({button.Get(), [this, name] { log.push_back("up " + name); }});
        return object;
    }

    // ASSERT_TRUE leaves only this helper, not the calling test. After a bad script the caller
    // carries on without the new source, with the failure already recorded.
    void Attach(const char* script) {
        auto parse = ScriptedInput::Parse(script);
        ASSERT_TRUE(parse.ok()) << parse.error;
        Input::SetSource(std::make_unique<ScriptedInputSource>(std::move(parse.events)));
    }
    // One frame of 1/10 s.
    void Step() {
        // Time moves before Process, so the first step after SetUp already sees 0.1 s and an event
        // written at 0.1 reaches the system in that step.
        ++Time::frameCount;
        Time::unscaledTime += 0.1f;
        system->Process();
    }
    // Runs the script, one event-system step per frame.
    void Play(const char* script, int frames) {
        // The source stays attached after the last frame, until another script replaces it or
        // TearDown resets the input.
        Attach(script);
        for (int i = 0; i < frames; ++i)
            Step();
    }

    // Declared first, so it is built before the other members and destroyed after the Refs and the
    // log below.
    Testing::UiTestScene scene;
    Ref<GameObject> canvas, lower, upper;
    Ref<EventSystem> system;
    std::vector<std::string> log;
};

using Log = std::vector<std::string>;

TEST_F(EventSystemTest, RaycastListsHitsTopmostFirst) {
    auto hits = EventSystem::RaycastAll({250, 250});
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0], upper);
    EXPECT_EQ(hits[1], lower);
    // Only "Lower" covers (150, 150), while (900, 900) hits nothing and gives a null result: the
    // canvas itself is no target.
    EXPECT_EQ(EventSystem::RaycastTopmost({150, 150}), lower);
    EXPECT_FALSE(EventSystem::RaycastTopmost({900, 900}));
}

TEST_F(EventSystemTest, TopmostInDrawOrderGetsTheClick) {
    Play("0.1 tap 0 250 250\n", 3);
    EXPECT_EQ(log, (Log{"down Upper", "up Upper", "click Upper"}));
}

TEST_F(EventSystemTest, SiblingOrderDecidesDrawOrder) {
    // Now "Lower" is drawn after "Upper", so the same tap changes hands although neither rectangle
    // moved.
    lower->transform().SetAsLastSibling();
    Play("0.1 tap 0 250 250\n", 3);
    EXPECT_EQ(log, (Log{"down Lower", "up Lower", "click Lower"}));
}

TEST_F(EventSystemTest, AnElementFoldedToNoAreaTakesNoTapEvenOnItsLine) {
    // Turned away by a scale of 0 across (a panel flipping to its back), "Upper" is a line
    // through its pivot: a tap there goes to what lies below.
    upper->transform().SetLocalScale({0.0f, 1.0f, 1.0f});
    const Rect folded = upper->GetComponent<RectTransform>()->WorldRect();
    ASSERT_EQ(folded.width, 0.0f);
    // With the pivot at its left edge, "Upper" folds onto x = 200, which is inside "Lower" (100 to
    // 400).
    const Vector2 onTheLine{folded.x, 250.0f};
    EXPECT_EQ(EventSystem::RaycastTopmost(onTheLine), lower);
    // At full width the same point lies exactly on the left edge of "Upper" and counts as a hit.
    // The miss above therefore comes from the lack of area, not from the edge being outside.
    upper->transform().SetLocalScale({1.0f, 1.0f, 1.0f});
    EXPECT_EQ(EventSystem::RaycastTopmost(onTheLine), upper);
}

TEST_F(EventSystemTest, GroupThatDoesNotBlockRaycastsLetsTheClickThrough) {
    Ref<CanvasGroup> group = upper->AddComponent<CanvasGroup>();
    group->blocksRaycasts = false;
    Play("0.1 tap 0 250 250\n", 3);
    EXPECT_EQ(log, (Log{"down Lower", "up Lower", "click Lower"}));

    // A disabled group has no effect; a group with alpha 0 still blocks.
    log.clear();
    group->SetEnabled(false);
    Play("0.1 tap 0 250 250\n", 3);
    EXPECT_EQ(log, (Log{"down Upper", "up Upper", "click Upper"}));
    log.clear();
    group->SetEnabled(true);
    group->blocksRaycasts = true;
    group->alpha = 0.0f;
    Play("0.1 tap 0 250 250\n", 3);
    EXPECT_EQ(log, (Log{"down Upper", "up Upper", "click Upper"}));
}

TEST_F(EventSystemTest, GroupOnAParentCoversItsWholeSubtree) {
    // The panel has no graphic of its own and cannot be hit. It is the last child of the canvas,
    // so "Inner" is drawn over "Upper" and takes the tap.
    Ref<GameObject> panel = scene.MakeElement(canvas, "Panel", {0, 0, 1000, 1000});
    MakeButton(panel, "Inner", {240, 240, 20, 20});
    Play("0.1 tap 0 250 250\n", 3);
    EXPECT_EQ(log, (Log{"down Inner", "up Inner", "click Inner"}));
    log.clear();
    // The group sits on the parent, yet "Inner" stops catching the finger and the tap falls to
    // "Upper" below.
    panel->AddComponent<CanvasGroup>()->blocksRaycasts = false;
    Play("0.1 tap 0 250 250\n", 3);
    EXPECT_EQ(log, (Log{"down Upper", "up Upper", "click Upper"}));
}

TEST_F(EventSystemTest, InputSwitchOffBlocksEverything) {
    EventSystem::SetInputEnabled(false);
    // Two fingers are tried, a tap and a press that is dragged away, so neither the click path nor
    // the move path may leak through.
    Play("0.1 tap 0 250 250\n0.3 down 1 150 150\n0.5 move 1 600 150\n0.6 up 1 600 150\n", 8);
    EXPECT_TRUE(log.empty());

    // A press made while input was off is not delivered when input comes back, nor is its release.
    Attach("0.1 down 0 250 250\n0.3 up 0 250 250\n");
    // The press falls in this step, with input still off. The release at 0.3 comes after input is
    // back on, but no object was recorded as pressed, so it has nobody to go to.
    Step();
    EventSystem::SetInputEnabled(true);
    Step();
    Step();
    EXPECT_TRUE(log.empty());

    // Switching off during a press drops it: no release, no click.
    Attach("0.1 down 0 250 250\n0.3 up 0 250 250\n");
    Step();
    EventSystem::SetInputEnabled(false);
    // The system must process a frame with input off to drop the press. The release in the next
    // step then finds no pressed object, which leaves only the "down".
    Step();
    EventSystem::SetInputEnabled(true);
    Step();
    EXPECT_EQ(log, (Log{"down Upper"}));
}

TEST_F(EventSystemTest, ReleasingElsewhereIsNoClick) {
    // The finger lifts over "Lower", but the release still goes to "Upper", the object that was
    // pressed. "Lower" gets nothing, and the click is missing because press and release hit
    // different objects.
    Play("0.1 down 0 250 250\n0.2 up 0 150 150\n", 3);
    EXPECT_EQ(log, (Log{"down Upper", "up Upper"}));
}

TEST_F(EventSystemTest, EventsBubbleToTheNearestHandler) {
    // The label covers x 210 to 260 and y 210 to 230 on the screen, so the tap at (215, 215) hits
    // it first. It has an Image but no handler, and the events climb to its parent, "Upper".
    Ref<GameObject> label = scene.MakeElement(upper, "Label", {10, 10, 50, 20});
    label->AddComponent<Image>();
    Play("0.1 tap 0 215 215\n", 3);
    EXPECT_EQ(log, (Log{"down Upper", "up Upper", "click Upper"}));
}

TEST_F(EventSystemTest, InactiveAndNonTargetGraphicsAreNotHit) {
    upper->SetActive(false);
    EXPECT_EQ(EventSystem::RaycastTopmost({250, 250}), lower);
    upper->SetActive(true);
    // Tested with the object active again, so that the flag alone explains the miss.
    upper->GetComponent<Image>()->raycastTarget = false;
    EXPECT_EQ(EventSystem::RaycastTopmost({250, 250}), lower);
}

TEST_F(EventSystemTest, ButtonThatIsNotInteractableCatchesTheFingerButDoesNothing) {
    // The log would show "Lower" if a disabled button let the tap through. An empty log proves
    // that it is still hit and swallows the events.
    upper->GetComponent<Button>()->interactable = false;
    Play("0.1 tap 0 250 250\n", 3);
    EXPECT_TRUE(log.empty());
    upper->GetComponent<Button>()->interactable = true;
    // The button's own flag is back on, so here the group alone keeps it silent.
    upper->AddComponent<CanvasGroup>()->interactable = false;
    Play("0.1 tap 0 250 250\n", 3);
    EXPECT_TRUE(log.empty());
}

TEST_F(EventSystemTest, HigherSortingOrderCanvasDrawsOnTop) {
    Ref<GameObject> overlay = scene.MakeCanvas("Overlay", 5);
    MakeButton(overlay, "Popup", {0, 0, 1000, 1000});
    // "Under" is created last but has the lowest order. Creation order would put it on top, so the
    // result shows that sortingOrder decides between canvases.
    Ref<GameObject> under = scene.MakeCanvas("Under", -1);
    MakeButton(under, "Back", {0, 0, 1000, 1000});
    Play("0.1 tap 0 250 250\n", 3);
    EXPECT_EQ(log, (Log{"down Popup", "up Popup", "click Popup"}));
}

TEST_F(EventSystemTest, DragStartsPastTheThresholdAndCancelsAnotherObjectsClick) {
    // Covers y 1000 to 2000, away from both buttons. It has no Button, so a press on it logs
    // nothing and only the drag entries appear.
    Ref<GameObject> area = scene.MakeElement(canvas, "Area", {0, 1000, 1000, 1000});
    area->AddComponent<Image>();
    area->AddComponent<DragRecorder>()->log = &log;
    Play("0.1 down 0 500 1500\n0.2 move 0 505 1500\n0.3 move 0 520 1500\n0.4 move 0 540 1500\n0.5 up 0 540 "
         "1500\n",
         6);
    // The move of 5 pixels stays below the threshold and logs nothing; the one of 20 pixels passes
    // it. The frame that begins the drag also delivers its first move, hence "begin" and "drag
    // 520" together.
    EXPECT_EQ(log, (Log{"begin", "drag 520", "drag 540", "end"}));

    // A button inside the drag area: dragging off the press cancels the button's click.
    log.clear();
    // On the screen the item spans x 400 to 600 and y 1400 to 1600, so the finger is still over it
    // at 530. The click is lost because the drag went to "Area", not because of where the finger
    // lifted. The item still gets its release, before the drag ends.
    MakeButton(area, "Item", {400, 400, 200, 200});
    Play("0.1 down 0 500 1500\n0.2 move 0 530 1500\n0.3 up 0 530 1500\n", 4);
    EXPECT_EQ(log, (Log{"down Item", "begin", "drag 530", "up Item", "end"}));
}

TEST_F(EventSystemTest, HandlerThatSwitchesInputOffEndsThePress) {
    Ref<GameObject> area = scene.MakeElement(canvas, "Area", {0, 1000, 1000, 1000});
    area->AddComponent<Image>();
    Ref<DragRecorder> recorder = area->AddComponent<DragRecorder>();
    recorder->log = &log;
    recorder->switchInputOffOnBegin = true;
    Play("0.1 down 0 500 1500\n0.2 move 0 530 1500\n0.3 move 0 560 1500\n0.4 up 0 560 1500\n", 5);
    // The system must check the switch again after the begin callback: neither the move of the
    // same frame nor the end of the drag may follow.
    EXPECT_EQ(log, (Log{"begin"}));
}

TEST_F(EventSystemTest, OnlyTheCurrentSystemDelivers) {
    Ref<EventSystem> second = GameObject::Create("HotelEventSystem")->AddComponent<EventSystem>();
    // Making a second system does not displace the first. Both are processed in every frame below,
    // and each event still appears in the log once.
    EXPECT_EQ(EventSystem::current(), system);
    Attach("0.1 tap 0 250 250\n");
    for (int i = 0; i < 3; ++i) {
        Step();
        second->Process();
    }
    EXPECT_EQ(log, (Log{"down Upper", "up Upper", "click Upper"}));

    // The first goes away: the other takes over.
    system->gameObject().SetActive(false);
    EXPECT_EQ(EventSystem::current(), second);
    log.clear();
    Attach("0.1 tap 0 250 250\n");
    for (int i = 0; i < 3; ++i) {
        // The clock is moved here by hand because Step would process the first system, which is
        // now inactive.
        ++Time::frameCount;
        Time::unscaledTime += 0.1f;
        second->Process();
    }
    EXPECT_EQ(log, (Log{"down Upper", "up Upper", "click Upper"}));
}

TEST_F(EventSystemTest, WindowClosedOrDestroyedDuringThePressGetsNothingMore) {
    // The unary plus turns each lambda into a plain function pointer. Two lambdas have different
    // types, and the braced list can only be deduced when its elements share one.
    auto closers = {+[](Ref<GameObject> object) { object->SetActive(false); },
                    +[](Ref<GameObject> object) { SceneObject::DestroyImmediate(object); }};
    for (auto close : closers) {
        log.clear();
        Ref<GameObject> popup = MakeButton(canvas, "Popup", {200, 200, 300, 300});
        // Runs inside the delivery of the press, after the listener that logs "down Popup" was
        // added. The event system therefore has to cope with its target vanishing midway, and may
        // send no release or click afterwards.
        popup->GetComponent<Button>()->onPointerDown.Add({this, [popup, close] { close(popup); }});
        Play("0.1 tap 0 250 250\n", 3);
        EXPECT_EQ(log, (Log{"down Popup"}));
        // The deactivated popup still exists and is removed before the next round; after the
        // destroying closer the Ref is already null.
        if (popup) SceneObject::DestroyImmediate(popup);
    }
}

} // namespace
} // namespace Engine

namespace Engine {
namespace {

// The whole road through the real frame loop: the script advances with the world's frames and
// the event system's Update delivers the click.
TEST(EventSystemInTheFrameLoop, ScriptedTapClicksAButton) {
    Testing::UiTestScene scene;
    Ref<GameObject> canvas = scene.MakeCanvas("Canvas");
    Ref<GameObject> object = scene.MakeElement(canvas, "Ok", {400, 900, 200, 100});
    object->AddComponent<Image>();
    int clicks = 0;
    object->AddComponent<Button>()->onClick.Add({&clicks, [&clicks] { ++clicks; }});
    GameObject::Create("EventSystem")->AddComponent<EventSystem>();
    // The first tap lands in the middle of the button. The second, at (10, 10), misses it and must
    // not raise the count.
    auto parse = ScriptedInput::Parse("0.5 tap 0 500 950\n1.0 tap 0 10 10\n");
    ASSERT_TRUE(parse.ok());
    Input::SetSource(std::make_unique<ScriptedInputSource>(std::move(parse.events)));
    TestSupport::RunFrames(scene.world, 20); // 1/3 s: not yet
    EXPECT_EQ(clicks, 0);
    // 80 frames in all, about 1.33 s, so both taps have been played by now.
    TestSupport::RunFrames(scene.world, 60);
    EXPECT_EQ(clicks, 1);
    // This test has no fixture whose TearDown would detach the script.
    Input::Reset();
}

} // namespace
} // namespace Engine

namespace Engine {
namespace {

// Lets the finger through everywhere but inside a round hole of its rectangle (the guide's cut-out).
class RoundHole : public MonoBehaviour, public ICanvasRaycastFilter {
public:
    Vector2 centre;
    float radius = 0.0f;
    // True keeps the hit on this graphic, false lets it pass to what lies below. The comparison is
    // strict, so a point exactly on the circle is refused too.
    bool IsRaycastLocationValid(Vector2 screenPoint) const override {
        return (screenPoint - centre).magnitude() > radius;
    }
};

TEST_F(EventSystemTest, RaycastFilterLetsThePressThroughWhereItRefuses) {
    Ref<RoundHole> hole = upper->AddComponent<RoundHole>();
    hole->centre = {300, 300};
    hole->radius = 50;
    EXPECT_EQ(EventSystem::RaycastTopmost({300, 300}), lower) << "inside the hole: the graphic below";
    EXPECT_EQ(EventSystem::RaycastTopmost({400, 400}), upper) << "outside the hole: the filtered graphic";
    // (310, 300) is 10 from the centre, well within the radius of 50, so the whole press goes to
    // "Lower".
    Play("0.1 tap 0 310 300\n", 3);
    EXPECT_EQ(log, (Log{"down Lower", "up Lower", "click Lower"}));
    hole->SetEnabled(false);
    EXPECT_EQ(EventSystem::RaycastTopmost({300, 300}), upper) << "a disabled filter refuses nothing";
}

TEST_F(EventSystemTest, ScriptedClickTapsTheCentreOfTheNamedObject) {
    LogCapture captured;
    // A click command only names a point, the centre of the object, and the tap is then raycast
    // like a finger. An unknown name logs a warning instead of stopping the script.
    Play("0.1 click Canvas/Lower\n0.3 click Missing\n", 6);
    // Lower's centre (250, 250) lies under Upper, which takes the tap as a finger there would.
    EXPECT_EQ(log, (Log{"down Upper", "up Upper", "click Upper"}));
    EXPECT_TRUE(captured.Contains(LogLevel::Warning, "click 'Missing'"));

    log.clear();
    upper->SetActive(false);
    Play("0.1 click Lower\n0.2 click Upper\n0.3 click Lower\n", 8);
    EXPECT_EQ(log, (Log{"down Lower", "up Lower", "click Lower", "down Lower", "up Lower", "click Lower"}))
        << "an inactive object is skipped, the script goes on";
    EXPECT_EQ(ClickTarget::ScreenPointOf("Lower"), Vector2(250, 250));
    EXPECT_FALSE(ClickTarget::ScreenPointOf("Upper"));

    // A path may start at any element, not only at a root.
    Ref<GameObject> panel = scene.MakeElement(canvas, "Panel", {600, 600, 200, 200});
    scene.MakeElement(panel, "Ok", {0, 0, 100, 40});
    // The path starts at "Panel", below the canvas. The panel's corner (600, 600) plus half of 100
    // by 40 gives (650, 620).
    EXPECT_EQ(ClickTarget::ScreenPointOf("Panel/Ok"), Vector2(650, 620));
    EXPECT_FALSE(ClickTarget::ScreenPointOf("Panel/Cancel"));
}

} // namespace
} // namespace Engine
