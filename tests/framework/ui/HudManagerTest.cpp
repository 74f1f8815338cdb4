/*
 * Drives the window manager through opening, closing, replacing and failing windows, and checks
 * the exact order of what the windows report. The windows are logging mediators over the fixture's
 * views: showing, hiding and destruction each append a line to one shared log. Additional windows
 * form a list that can hold several of a kind, while the single window is held apart from it. A
 * closed window is hidden at once but freed later, when the main-thread queue is drained, so tests
 * call Drain before they expect a "released" line.
 */
#include "framework/ui/HudManager.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/MainThreadQueue.h"
#include "framework/core/EventManager.h"
#include "tests/framework/ui/HudTestWindows.h"

namespace Game::Testing {
namespace {

using Game::UI::Hud::PanelType;

class HudManagerTest : public ::testing::Test, public HudFixture {
protected:
    void TearDown() override {
        // The log belongs to this class and is destroyed before the fixture base that holds the
        // manager. Mediators write to it from Hide and from their destructors, so they are closed
        // and then drained here, while it still exists.
        hudManager.ClearAdditional();
        Engine::MainThreadQueue::Drain();
        // The flag is static, so left set it would make window A fail in later tests too.
        AMediator::failShow = false;
    }
    // The names of the open additional windows, oldest first.
    Log Open() const {
        Log names;
        for (int i = 0; i < hudManager.AdditionalCount(); ++i)
            names.push_back(typeid(*hudManager.AdditionalAt(i)).name());
        return names;
    }

    Log log;
};

TEST_F(HudManagerTest, ShowAdditionalInjectsBindsActivatesThenShows) {
    // The arguments after the window type go to the mediator's constructor. The single log line
    // proves the order: the view was already active and the manager already injected when Show
    // ran.
    AMediator* opened = hudManager.ShowAdditional<AMediator>(&log, "A1");
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(log, (Log{"A1 show (view active) (injected)"}));
    EXPECT_EQ(opened->View(), a.Get());
    EXPECT_TRUE(a->IsActive());
    // The fixture adds the view to an inactive object, so the count is 1 only if opening the
    // window enabled it exactly once.
    EXPECT_EQ(a->enables, 1);
    EXPECT_TRUE(hudManager.IsAdditionalHud<AMediator>());
    EXPECT_FALSE(hudManager.IsAdditionalHud<BMediator>());
}

// The log names a window as the game does, by its view's object, not by a type's spelling.
TEST_F(HudManagerTest, OpeningAndClosingAreLoggedByTheWindowsName) {
    // The name is changed before opening, so the messages can match only if the manager reads it
    // from the view's object.
    a->gameObject().name = "SignInHud";
    Engine::LogCapture capture;
    hudManager.ShowAdditional<AMediator>(&log, "A1");
    hudManager.HideAdditional<AMediator>();
    EXPECT_TRUE(capture.Contains(Engine::LogLevel::Info, "window: SignInHud opened"));
    EXPECT_TRUE(capture.Contains(Engine::LogLevel::Info, "window: SignInHud closed"));
    for (const auto& entry : capture.Entries()) EXPECT_EQ(entry.message.find("Mediator"), std::string::npos) << entry.message;
}

TEST_F(HudManagerTest, HideAdditionalClosesTheNewerOfTheKindFirstAndLeavesOthers) {
    hudManager.ShowAdditional<AMediator>(&log, "A1");
    hudManager.ShowAdditional<BMediator>(&log, "B");
    // The list is now A1, B, A2. Closing kind A must take A2, step over B and still reach A1.
    AMediator* second = hudManager.ShowAdditional<AMediator>(&log, "A2");
    EXPECT_EQ(second->View(), a.Get()) << "one view, two mediators";
    log.clear();

    hudManager.HideAdditional<AMediator>();
    EXPECT_EQ(log, (Log{"A2 hide", "A1 hide"}));
    ASSERT_EQ(hudManager.AdditionalCount(), 1);
    EXPECT_EQ(typeid(*hudManager.AdditionalAt(0)), typeid(BMediator));
    EXPECT_FALSE(a->IsActive());
    EXPECT_TRUE(b->IsActive());

    // Closed mediators are released on the next frame, not inside the call that closed them.
    EXPECT_EQ(log.size(), 2u);
    // Draining frees the mediators in the order they were closed, A2 and then A1.
    Engine::MainThreadQueue::Drain();
    EXPECT_EQ(log, (Log{"A2 hide", "A1 hide", "A2 released", "A1 released"}));
}

TEST_F(HudManagerTest, KindsIncludeSubclassesButTheMainHudCheckIsExact) {
    hudManager.ShowAdditional<AChildMediator>(&log, "child");
    EXPECT_TRUE(hudManager.IsAdditionalHud<AMediator>());
    EXPECT_TRUE(hudManager.IsAdditionalHud<AChildMediator>());
    // The two checks differ on purpose: IsAdditionalHud accepts a subclass, while this one needs
    // the window's type to match exactly and the window to be the only one in the list. Opening B
    // beside A below therefore turns it false.
    EXPECT_FALSE(hudManager.GuidIsCanShowSpecial<AMediator>()) << "a subclass is not the main HUD";
    EXPECT_TRUE(hudManager.GuidIsCanShowSpecial<AChildMediator>());

    hudManager.HideAdditional<AMediator>();
    EXPECT_FALSE(hudManager.IsAdditionalHud<AChildMediator>());
    hudManager.ShowAdditional<AMediator>(&log, "main");
    EXPECT_TRUE(hudManager.GuidIsCanShowSpecial<AMediator>());
    hudManager.ShowAdditional<BMediator>(&log, "B");
    EXPECT_FALSE(hudManager.GuidIsCanShowSpecial<AMediator>()) << "exactly one window";
}

TEST_F(HudManagerTest, ClearAdditionalClosesEverythingNewestFirstAndDoesNothingWhenEmpty) {
    hudManager.ClearAdditional();
    EXPECT_TRUE(log.empty());
    hudManager.ShowAdditional<AMediator>(&log, "A");
    hudManager.ShowAdditional<BMediator>(&log, "B");
    log.clear();
    hudManager.ClearAdditional();
    EXPECT_EQ(log, (Log{"B hide", "A hide"}));
    EXPECT_EQ(hudManager.AdditionalCount(), 0);
}

TEST_F(HudManagerTest, OpeningAWindowClosesAShowingGuideMaskAfterTheWindowIsShown) {
    // The mask is not handed to the manager; being a component in the world is enough for it to be
    // found. Its line comes after A's show line, so the window is up before the mask closes.
    Engine::Ref<FakeGuideMask> mask = Engine::GameObject::Create("GuideMask")->AddComponent<FakeGuideMask>();
    mask->log = &log;
    mask->showing = true;
    hudManager.ShowAdditional<AMediator>(&log, "A");
    EXPECT_EQ(log, (Log{"A show (view active) (injected)", "mask closed"}));

    log.clear();
    hudManager.ShowAdditional<BMediator>(&log, "B"); // mask no longer showing: left alone
    EXPECT_EQ(log, (Log{"B show (view active) (injected)"}));

    log.clear();
    mask->showing = true;
    hudManager.ShowSingle<CMediator>(&log, "single"); // the single window does not test the mask
    EXPECT_EQ(log, (Log{"single show (view active) (injected)"}));
    // A single window is not in the list of additional windows, so it is closed here while the log
    // still exists.
    hudManager.HideSingle();
}

TEST_F(HudManagerTest, PanelStateEventClosesEveryCoerceCloseWindowEvenTwoInARow) {
    a->_panelType = PanelType::CoerceClose;
    c->_panelType = PanelType::CoerceClose;
    b->_panelType = PanelType::None;
    hudManager.ShowAdditional<AMediator>(&log, "A");
    hudManager.ShowAdditional<CMediator>(&log, "C");
    hudManager.ShowAdditional<BMediator>(&log, "B");
    log.clear();

    // A and C listen one after the other, and each stops listening and leaves the window list
    // while the event is being delivered. A loop that moved on by index after A's removal would
    // skip C. Delivery follows opening order, unlike ClearAdditional, which starts with the
    // newest.
    Events::EventManager::Instance().dispacthEvent("Event_UiPanelState", true);
    EXPECT_EQ(log, (Log{"A hide", "C hide"}));
    ASSERT_EQ(hudManager.AdditionalCount(), 1);
    EXPECT_EQ(typeid(*hudManager.AdditionalAt(0)), typeid(BMediator));

    // HoldProgress is not tested by any window: it stays open like None.
    b->_panelType = PanelType::HoldProgress;
    log.clear();
    Events::EventManager::Instance().dispacthEvent("Event_UiPanelState", true);
    EXPECT_TRUE(log.empty());
    hudManager.HideAdditional<BMediator>();
    EXPECT_EQ(Events::EventManager::Instance().Count("Event_UiPanelState"), 0)
        << "hidden windows stop listening";
}

TEST_F(HudManagerTest, SingleWindowReplacesThePreviousOne) {
    hudManager.ShowSingle<AMediator>(&log, "S1");
    hudManager.ShowSingle<BMediator>(&log, "S2");
    // The old window is hidden before the new one is shown, so two single windows are never up
    // together.
    EXPECT_EQ(log, (Log{"S1 show (view active) (injected)", "S1 hide", "S2 show (view active) (injected)"}));
    Engine::MainThreadQueue::Drain();
    EXPECT_EQ(log.back(), "S1 released");
    EXPECT_EQ(hudManager.AdditionalCount(), 0);
    hudManager.HideSingle();
    EXPECT_EQ(hudManager.OpenedHud(), nullptr);
    EXPECT_FALSE(b->IsActive());
}

// No view of this type is among the fixture's Huds. It derives from WindowAView, so the test also
// shows that the view of the base type is not taken in its place.
class UnknownView : public WindowAView {};
class UnknownMediator : public LoggingMediator<UnknownView> {
public:
    using LoggingMediator::LoggingMediator;
    void CloseSelf() override {}
};

TEST_F(HudManagerTest, MissingViewFailsBeforeAnythingIsListed) {
    hudManager.ShowAdditional<AMediator>(&log, "A");
    EXPECT_THROW(hudManager.ShowAdditional<UnknownMediator>(&log, "U"), std::out_of_range);
    // The lookup throws before the list changes, so only the window opened earlier is counted.
    EXPECT_EQ(hudManager.AdditionalCount(), 1);
    EXPECT_EQ(log.front(), "A show (view active) (injected)");
}

TEST_F(HudManagerTest, ViewOfAnotherTypeIsACastError) {
    BMediator mediator(&log, "direct");
    // View A is a WindowAView but not a WindowBView, so the cast to the mediator's view type
    // fails. Null is accepted below and simply leaves the mediator without a view.
    EXPECT_THROW(mediator.Mediate(a.Get()), std::bad_cast);
    mediator.Mediate(nullptr);
    EXPECT_EQ(mediator.View(), nullptr);
}

TEST_F(HudManagerTest, WindowWhoseShowThrowsIsNotListedAndLeavesNothingBehind) {
    AMediator::failShow = true;
    a->_panelType = PanelType::CoerceClose;
    // Show logs its line and throws before it starts listening, so the Hide that the manager then
    // calls has to cope with a listener that was never started.
    EXPECT_THROW(hudManager.ShowAdditional<AMediator>(&log, "A"), std::runtime_error);
    EXPECT_EQ(hudManager.AdditionalCount(), 0);
    EXPECT_FALSE(a->IsActive()) << "taken down again so nothing it started outlives it";
    Engine::MainThreadQueue::Drain();
    EXPECT_EQ(log, (Log{"A show (view active) (injected)", "A hide", "A released"}));
}

TEST_F(HudManagerTest, WindowThatClosesAnotherWhileClosingIsHandled) {
    class ClosingA : public AMediator {
    public:
        using AMediator::AMediator;
        void Hide() override {
            AMediator::Hide();
            // This call re-enters the manager while its own HideAdditional is still running. With
            // B, A, B2 in the list, the outer call hides A, and the inner one then hides B2 and B,
            // so the outer walk must cope with the list becoming empty beneath it.
            _hudManager->HideAdditional<BMediator>();
        }
    };
    hudManager.ShowAdditional<BMediator>(&log, "B");
    hudManager.ShowAdditional<ClosingA>(&log, "A");
    hudManager.ShowAdditional<BMediator>(&log, "B2");
    log.clear();
    hudManager.HideAdditional<AMediator>();
    EXPECT_EQ(log, (Log{"A hide", "B2 hide", "B hide"}));
    EXPECT_EQ(hudManager.AdditionalCount(), 0);
}

TEST_F(HudManagerTest, AManagerThatGoesHidesItsOpenWindowsNewestFirst) {
    {
        Game::Managers::HudManager leaving;
        // The context and injector are declared after the manager and so are destroyed before it;
        // its destructor has to close the windows without them.
        Injection::Context own;
        Injection::Injector ownInjector{own};
        own.Install(ownInjector, leaving, *gameView);
        own.ApplyInstall();
        leaving.ShowAdditional<AMediator>(&log, "A");
        leaving.ShowAdditional<BMediator>(&log, "B");
        log.clear();
    }
    // Each window undid what it subscribed before its mediator was freed.
    EXPECT_EQ(log, (Log{"B hide", "A hide", "A released", "B released"}));
}

} // namespace
} // namespace Game::Testing
