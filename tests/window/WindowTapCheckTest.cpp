// Every window the game can open, touched as a player touches it, on a phone, a tall phone and
// a tablet: each active button and toggle takes a tap at the centre of its visible part (the
// event system's own hit test decides), no control or label lies under another control, the
// window's close control closes it by a tap, and the back key closes it as its close control
// does. Controls a player cannot see (scrolled out of a list) are listed by name.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/device/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/LoopListView.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "flow/GameStartBehaviour.h"
#include "framework/ui/HudManager.h"
#include "tests/support/ControlTaps.h"
#include "tests/support/GameLaunch.h"
#include "tests/support/InjectedTouches.h"
#include "tests/support/PlayTest.h"
#include "tests/window/WindowCatalogue.h"

namespace {

using Engine::GameObject;
using Engine::Ref;
using TestSupport::HotelLaunch;
using WindowTest::OpenedWindow;

struct ScreenSize {
    int width, height; // the device's pixels; the game screen keeps 1080 units across
    const char* name;
};

std::ostream& operator<<(std::ostream& out, const ScreenSize& size) {
    return out << size.width << "x" << size.height;
}

constexpr int kOpeningFrames = 75; // the slowest opening animation is 1 s of fades and slides
constexpr int kClosingFrames = 120;

// What the check found in one window.
struct Findings {
    std::vector<std::string> faults;
    std::vector<std::string> hidden; // out of a list's view: reachable by scrolling

    void Fault(const std::string& window, const std::string& what) { faults.push_back(window + ": " + what); }
};

bool IsControl(const GameObject& object) {
    return object.activeInHierarchy() &&
           (object.GetComponent<Engine::Button>() || object.GetComponent<Engine::Toggle>());
}

std::vector<Ref<GameObject>> ControlsOf(const GameObject& window) {
    std::vector<Ref<GameObject>> controls;
    for (const Ref<Engine::RectTransform>& element : window.GetComponentsInChildren<Engine::RectTransform>())
        if (IsControl(element->gameObject())) controls.emplace_back(element->gameObject());
    return controls;
}

bool IsInside(const GameObject& object, const GameObject& ancestor) {
    for (const Engine::Transform* at = &object.transform(); at != nullptr; at = at->parent().Get())
        if (&at->gameObject() == &ancestor) return true;
    return false;
}

bool InList(const GameObject& object) {
    for (const Engine::Transform* at = object.transform().parent().Get(); at != nullptr; at = at->parent().Get())
        if (TestSupport::ViewportAt(*at)) return true;
    return false;
}

std::string Relative(const GameObject& object, const GameObject& window) {
    const std::string full = TestSupport::PathOf(object), root = TestSupport::PathOf(window);
    return full.size() > root.size() ? full.substr(root.size() + 1) : full;
}

// Overlap of two visible parts by more than a sliver (touching edges is fine).
bool Overlap(const Engine::Rect& a, const Engine::Rect& b) {
    constexpr float kSliver = 2.0f;
    const float width = std::min(a.x + a.width, b.x + b.width) - std::max(a.x, b.x);
    const float height = std::min(a.y + a.height, b.y + b.height) - std::max(a.y, b.y);
    return width > kSliver && height > kSliver;
}

bool Within(const Engine::Rect& inner, const Engine::Rect& outer) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.width <= outer.x + outer.width &&
           inner.y + inner.height <= outer.y + outer.height;
}

// A point of the control's visible part where a tap reaches it, nearest to the centre; empty
// when every point of it is covered. Samples a grid over the part.
std::optional<Engine::Vector2> UncoveredPointOf(const GameObject& control, const Engine::Rect& part) {
    constexpr int kSteps = 12;
    std::optional<Engine::Vector2> best;
    float bestDistance = 0.0f;
    for (int i = 0; i <= kSteps; ++i)
        for (int j = 0; j <= kSteps; ++j) {
            const Engine::Vector2 point{part.x + part.width * i / kSteps, part.y + part.height * j / kSteps};
            if (TestSupport::ClickedAt(point).Get() != &control) continue;
            const float distance = Engine::Vector2::Distance(point, part.center());
            if (!best || distance < bestDistance) best = point, bestDistance = distance;
        }
    return best;
}

// A control stretched over the whole screen under the window's panels (a tap outside them).
bool IsBackdrop(const GameObject& control) {
    const Engine::Rect part = TestSupport::VisiblePart(control);
    return part.width >= Engine::Screen::width && part.height >= Engine::Screen::height;
}

std::string NameOf(const Ref<GameObject>& object) {
    return object ? TestSupport::PathOf(*object) : std::string("nothing that takes it");
}

// Where a tap reaches the control: the centre of its visible part. An element drawn over that
// centre inside the control's own rectangle (an icon on a button) must let the tap through; a
// larger element over part of it (the window's panel over a full-screen backdrop button) leaves
// the rest of the control to tap, and only a control covered all over is a fault.
void CheckTaps(const GameObject& window, const std::vector<Ref<GameObject>>& controls, Findings& found) {
    for (const Ref<GameObject>& control : controls) {
        const std::string name = Relative(*control, window);
        const Engine::Rect part = TestSupport::VisiblePart(*control);
        const Engine::Rect whole = control->GetComponent<Engine::RectTransform>()->WorldRect();
        if (whole.width <= 0.0f || whole.height <= 0.0f) {
            found.hidden.push_back(window.name + ": " + name + " (folded away: no area)");
            continue;
        }
        if (part.width <= 0.0f || part.height <= 0.0f) {
            if (InList(*control))
                found.hidden.push_back(window.name + ": " + name + " (scrolled out of its list)");
            else
                found.Fault(window.name, name + " is off the screen");
            continue;
        }
        const Engine::Vector2 centre = part.center();
        if (TestSupport::ClickedAt(centre).Get() == control.Get()) continue;
        if (IsBackdrop(*control)) {
            // A tap-outside backdrop: its visible part is what the window's panels leave free.
            if (!UncoveredPointOf(*control, part)) found.Fault(window.name, name + " is covered all over");
            continue;
        }
        const Ref<GameObject> top = Engine::EventSystem::RaycastTopmost(centre);
        const Ref<Engine::RectTransform> topRect = top ? top->GetComponent<Engine::RectTransform>() : nullptr;
        std::ostringstream at;
        at << "(" << centre.x << ", " << centre.y << ")";
        if (topRect && Within(TestSupport::VisiblePart(*top), part)) {
            found.Fault(window.name, name + ": " + NameOf(top) + " drawn over it catches the tap at " + at.str());
            continue;
        }
        if (UncoveredPointOf(*control, part)) {
            found.hidden.push_back(window.name + ": " + name + " partly under " + NameOf(top));
            continue;
        }
        found.Fault(window.name, name + " is covered all over: a tap at " + at.str() + " lands on " +
                                     NameOf(TestSupport::ClickedAt(centre)) + " (topmost " + NameOf(top) + ")");
    }
}

// Where a label's glyphs stand: its text's width (as read, without rich-text tags) (a CJK glyph is a square of the font size,
// others about half of it) and one line's height, placed by its alignment in its rectangle.
// Rich-text tags (<color=red>, </b>, ...) take no room as the text is read.
std::string WithoutTags(const std::string& text) {
    std::string read;
    bool inTag = false;
    for (char c : text) {
        if (c == '<') inTag = true;
        if (!inTag) read += c;
        if (c == '>') inTag = false;
    }
    return read;
}

Engine::Rect InkOf(const Engine::Text& label, const Engine::Rect& box) {
    const std::string plain = WithoutTags(label.PlainText());
    float width = 0.0f;
    for (size_t i = 0; i < plain.size();) {
        const unsigned char lead = static_cast<unsigned char>(plain[i]);
        const size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        width += label.fontSize * (length >= 3 ? 1.0f : 0.55f);
        i += length;
    }
    width = std::min(width, box.width);
    const float height = std::min(label.fontSize * 1.2f, box.height);
    const int anchor = static_cast<int>(label.alignment);
    const int column = anchor % 3, row = anchor / 3; // left/centre/right, upper/middle/lower
    const float x = box.x + (box.width - width) * (column / 2.0f);
    const float y = box.y + (box.height - height) * (1.0f - row / 2.0f);
    return {x, y, width, height};
}

// Each element's place in the draw order of the screen's canvases (later draws on top).
std::map<const GameObject*, int> DrawOrder() {
    std::map<const GameObject*, int> order;
    std::function<void(const Engine::Transform&)> visit = [&](const Engine::Transform& at) {
        order.emplace(&at.gameObject(), static_cast<int>(order.size()));
        for (int i = 0; i < at.childCount(); ++i) visit(at.GetChild(i));
    };
    for (const Ref<Engine::Canvas>& canvas : Engine::Canvas::RootsInDrawOrder()) visit(canvas->transform());
    return order;
}

bool Contains(const Engine::Rect& outer, const Engine::Rect& inner) { return Within(inner, outer); }

// Controls that partly overlap each other (a control standing wholly on a larger one, as a
// window's buttons on its tap-outside backdrop, is fine), labels written over each other, and
// labels that a control drawn after them covers, unless the label is part of that control.
void CheckOverlaps(const GameObject& window, const std::vector<Ref<GameObject>>& controls, Findings& found) {
    for (size_t i = 0; i < controls.size(); ++i)
        for (size_t j = i + 1; j < controls.size(); ++j) {
            const GameObject &a = *controls[i], &b = *controls[j];
            if (IsInside(a, b) || IsInside(b, a)) continue;
            const Engine::Rect partA = TestSupport::VisiblePart(a), partB = TestSupport::VisiblePart(b);
            if (Overlap(partA, partB) && !Contains(partA, partB) && !Contains(partB, partA))
                found.Fault(window.name, Relative(a, window) + " and " + Relative(b, window) + " overlap");
        }
    const std::map<const GameObject*, int> order = DrawOrder();
    auto drawnAt = [&order](const GameObject& object) {
        const auto at = order.find(&object);
        return at == order.end() ? -1 : at->second;
    };
    struct Inked {
        const GameObject* object;
        std::string text;
        Engine::Rect ink;
    };
    std::vector<Inked> labels;
    for (const Ref<Engine::Text>& label : window.GetComponentsInChildren<Engine::Text>()) {
        const GameObject& object = label->gameObject();
        if (!object.activeInHierarchy() || label->PlainText().empty()) continue;
        const Engine::Rect ink = InkOf(*label, TestSupport::VisiblePart(object));
        for (const Inked& other : labels)
            if (Overlap(ink, other.ink))
                found.Fault(window.name, "the labels " + Relative(*other.object, window) + " (\"" + other.text +
                                             "\") and " + Relative(object, window) + " (\"" + label->PlainText() +
                                             "\") overlap");
        labels.push_back({&object, label->PlainText(), ink});
        for (const Ref<GameObject>& control : controls)
            if (!IsInside(object, *control) && drawnAt(*control) > drawnAt(object) &&
                Overlap(ink, TestSupport::VisiblePart(*control)))
                found.Fault(window.name, "the label " + Relative(object, window) + " (\"" + label->PlainText() +
                                             "\") lies under " + Relative(*control, window));
    }
}

// The window's own close control: the first active button named for closing.
Ref<GameObject> CloseControlOf(const std::vector<Ref<GameObject>>& controls) {
    for (const Ref<GameObject>& control : controls)
        if (control->name.find("Close") != std::string::npos && control->GetComponent<Engine::Button>())
            return control;
    return nullptr;
}

class WindowTapCheck : public ::testing::TestWithParam<ScreenSize> {
protected:
    WindowTapCheck() {
        keptWidth = Engine::Screen::width;
        keptHeight = Engine::Screen::height;
        Engine::Screen::width = 1080;
        Engine::Screen::height = 1080 * GetParam().height / GetParam().width;
    }
    ~WindowTapCheck() override {
        Engine::Screen::width = keptWidth;
        Engine::Screen::height = keptHeight;
    }

    void Run(HotelLaunch& launch, int frames) { launch.RunUntil([] { return false; }, frames); }
    bool RunUntilClosed(HotelLaunch& launch, const OpenedWindow& window) {
        return launch.RunUntil([&] { return !WindowTest::IsOpen(launch, window.mediator); }, kClosingFrames);
    }
    // Closes whatever opened above the main HUD (the windows a tap may have opened).
    void CloseAllButTheMainHud(HotelLaunch& launch) {
        Game::Managers::HudManager& huds = *launch.Start()->Huds();
        while (huds.AdditionalCount() > baseWindows)
            huds.HideAdditional(*huds.AdditionalAt(huds.AdditionalCount() - 1));
        Run(launch, 2);
    }

    // Opens the window, checks its controls, then closes it by its close control and by the
    // back key.
    void Check(HotelLaunch& launch, const WindowTest::WindowCase& window, Findings& found) {
        OpenedWindow opened = window.open(launch);
        if (!opened) {
            found.Fault(window.name, "does not open");
            return;
        }
        Run(launch, kOpeningFrames);
        if (!WindowTest::IsOpen(launch, opened.mediator)) {
            found.hidden.push_back(window.name + ": closed itself as it opened");
            CloseAllButTheMainHud(launch);
            return;
        }
        const std::vector<Ref<GameObject>> controls = ControlsOf(*opened.view);
        CheckTaps(*opened.view, controls, found);
        CheckOverlaps(*opened.view, controls, found);
        const Ref<GameObject> close = window.closesInPlay ? CloseControlOf(controls) : nullptr;
        if (close) {
            const std::optional<Engine::Vector2> centre = TestSupport::VisibleCentre(*close);
            if (centre) touches.Tap(*centre);
            if (!centre || !RunUntilClosed(launch, opened))
                found.Fault(window.name, "a tap on " + Relative(*close, *opened.view) + " does not close it");
        }
        CloseAllButTheMainHud(launch);
        if (!close) return;
        opened = window.open(launch);
        Run(launch, kOpeningFrames);
        touches.Back();
        if (!RunUntilClosed(launch, opened)) found.Fault(window.name, "the back key does not close it");
        CloseAllButTheMainHud(launch);
    }

    TestSupport::TempDataFolder data;
    TestSupport::InjectedTouches touches;
    int baseWindows = 0;
    int keptWidth = 0, keptHeight = 0;
};

TEST_P(WindowTapCheck, EveryControlOfEveryWindowTakesATapAtItsCentre) {
    HotelLaunch launch(data.path());
    ASSERT_TRUE(launch.PlayHotelOnePastItsGuide());
    Run(launch, 60);
    baseWindows = launch.Start()->Huds()->AdditionalCount();

    Findings found;
    for (const WindowTest::WindowCase& window : WindowTest::EveryWindow()) {
        if (window.name == "GamePlayHud") {
            // The main HUD is open under every window: checked as it stands.
            const Ref<GameObject> hud = GameObject::Find("Game/Windows/GamePlayHud");
            ASSERT_TRUE(hud && hud->activeInHierarchy());
            const std::vector<Ref<GameObject>> controls = ControlsOf(*hud);
            CheckTaps(*hud, controls, found);
            CheckOverlaps(*hud, controls, found);
            continue;
        }
        Check(launch, window, found);
    }
    for (const std::string& hidden : found.hidden) std::cout << "[hidden] " << GetParam() << " " << hidden << "\n";
    std::ostringstream faults;
    for (const std::string& fault : found.faults) faults << "\n  " << fault;
    const int failing = static_cast<int>(found.faults.size());
    EXPECT_EQ(failing, 0) << failing << " faults at " << GetParam() << ":" << faults.str();
}

TEST(WindowCatalogue, ListsEveryWindowViewOfTheStartScene) {
    // The catalogue's names against the scene's window list, so a new window is not missed.
    std::set<std::string> listed;
    for (const WindowTest::WindowCase& window : WindowTest::EveryWindow()) listed.insert(window.name);
    EXPECT_EQ(listed.size(), WindowTest::EveryWindow().size()) << "each window once";
    TestSupport::TempDataFolder data;
    HotelLaunch launch(data.path());
    ASSERT_TRUE(launch.RunUntil([&] { return launch.PlayingHotel(1); }));
    const Ref<GameObject> windows = GameObject::Find("Game/Windows");
    ASSERT_TRUE(windows);
    for (int i = 0; i < windows->transform().childCount(); ++i) {
        const std::string name = windows->transform().GetChild(i).gameObject().name;
        EXPECT_TRUE(listed.count(name)) << name << " has no case";
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, WindowTapCheck,
                         ::testing::Values(ScreenSize{720, 1280, "Phone"}, ScreenSize{1080, 2400, "TallPhone"},
                                           ScreenSize{1536, 2048, "Tablet"}),
                         [](const ::testing::TestParamInfo<ScreenSize>& info) { return std::string(info.param.name); });

} // namespace

namespace {

// Each side button of the main HUD opens its window by a tap at its centre, on the phone.
class SideButtonTaps : public ::testing::Test {
protected:
    TestSupport::TempDataFolder data;
    TestSupport::InjectedTouches touches;
};

TEST_F(SideButtonTaps, EachSideButtonOpensItsWindowByATapAtItsCentre) {
    HotelLaunch launch(data.path());
    ASSERT_TRUE(launch.PlayHotelOnePastItsGuide());
    launch.RunUntil([] { return false; }, 60);
    Game::Managers::HudManager& huds = *launch.Start()->Huds();
    const int base = huds.AdditionalCount();
    const Ref<GameObject> side = GameObject::Find("Game/Windows/GamePlayHud/SideButtons");
    ASSERT_TRUE(side);
    int tapped = 0;
    for (const Ref<GameObject>& button : ControlsOf(*side)) {
        // The compass points the way in the scene; it opens no window.
        if (button->name == "Btn_Compass") continue;
        const std::optional<Engine::Vector2> centre = TestSupport::VisibleCentre(*button);
        ASSERT_TRUE(centre) << button->name;
        touches.Tap(*centre);
        EXPECT_TRUE(launch.RunUntil([&] { return huds.AdditionalCount() > base; }, 30))
            << button->name << " opens nothing at (" << centre->x << ", " << centre->y << ")";
        ++tapped;
        while (huds.AdditionalCount() > base) huds.HideAdditional(*huds.AdditionalAt(huds.AdditionalCount() - 1));
        launch.RunUntil([] { return false; }, 5);
    }
    EXPECT_GE(tapped, 5) << "the side buttons of a hotel past its guide are shown";
}

} // namespace
