// The launch windows as the start scene holds them: registered view types and the window
// templates under content/templates/Windows. (The engine's scene headers and its JSON record
// reader cannot share a file yet, so this test builds its own small start object instead of
// the fixture, which needs the configuration.)
#include "services/behaviours/SceneBehaviours.h"
#include "services/hud/LaunchWindows.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Template.h"
#include "engine/ui/UiComponents.h"
#include "framework/core/Context.h"
#include "framework/core/Injector.h"
#include "flow/GameView.h"
#include "framework/ui/HudManager.h"
#include "services/hud/AffirmHudMediator.h"
#include "services/hud/LoadingHudMediator.h"
#include "services/hud/SplashScreenHudView.h"
#include "tests/support/PlayTest.h"

namespace Game::Testing {
namespace {

using Game::UI::Hud::AffirmHudView;
using Game::UI::Hud::LoadingHudView;
using Game::UI::Hud::SplashScreenHudView;

// Holds the same kind of root context as the fixture, but takes its views from templates through
// FromTemplate. No view is made in the constructor, so each test builds the ones it needs and
// lists them in the game view itself.
class LaunchWindowsTest : public TestSupport::EngineTest {
protected:
    LaunchWindowsTest() {
        // The three registrations come before any template is built, because a template names its
        // components by type and the registry has to know those types by then.
        Engine::UiComponents::Register(); // the widgets and layout the templates use
        Game::UI::Hud::RegisterLaunchWindows();
        Game::Behaviours::RegisterSceneBehaviours(); // the buttons' press effect
        gameView = Engine::GameObject::Create("Game")->AddComponent<Game::UI::GameView>();
        context.Install(injector, hudManager, *gameView);
        context.ApplyInstall();
    }
    ~LaunchWindowsTest() override {
        // Clears the open windows before draining the queue, while the game view and the context
        // still exist.
        hudManager.ClearAdditional();
        Engine::MainThreadQueue::Drain();
    }

    // The window built from its template, inactive as in the scene, with its view.
    template <class TView> Engine::Ref<TView> FromTemplate(const std::string& path) {
        Engine::Ref<Engine::GameObject> object = Engine::Instantiate(Engine::Template::Load(path));
        // A template that gives no object yields an empty reference, so the caller's assertion
        // reports it before anything is dereferenced.
        if (!object) return {};
        EXPECT_FALSE(object->activeSelf()) << path << " starts closed";
        return object->GetComponent<TView>();
    }

    Injection::Context context;
    // Constructed from context, which therefore has to be declared first.
    Injection::Injector injector{context};
    Game::Managers::HudManager hudManager;
    Engine::Ref<Game::UI::GameView> gameView;
};

// Looks the types up by the names that templates use. A view field that is renamed without its
// registration shows up here by type and field name, before any template is involved.
TEST_F(LaunchWindowsTest, ViewTypesAreRegisteredWithTheirWidgets) {
    const struct {
        const char* type;
        std::vector<const char*> fields;
    } cases[] = {
        {"LoadingHudView", {"_fillBarImage", "_fillBarImageText", "_loadingTipText", "_hint"}},
        {"SplashScreenHudView",
         {"_icon", "_fillBarImage", "_fillBarImageText", "_appVersionText", "_deviceIDText"}},
        {"AffirmHudView", {"_titleText", "_msgText", "_affirmButton", "_cancelButton"}},
    };
    for (const auto& c : cases) {
        const Engine::ComponentType* type = Engine::ComponentRegistry::Find(c.type);
        // Has to be an assertion that stops the test, since the loop below calls FindField through
        // this pointer.
        ASSERT_NE(type, nullptr) << c.type;
        for (const char* field : c.fields)
            EXPECT_NE(type->FindField(field), nullptr) << c.type << "." << field;
    }
}

// Covers the whole path from a template file to a working window: the views are built, their
// references checked, and then two of them are opened and driven through the HUD manager.
TEST_F(LaunchWindowsTest, TemplatesBuildWiredViewsThatTheWindowsDrive) {
    // Starts capturing before the first template loads, so errors from all three builds are
    // counted.
    Engine::LogCapture log;
    Engine::Ref<LoadingHudView> loadingView = FromTemplate<LoadingHudView>("Windows/LoadingHud");
    Engine::Ref<SplashScreenHudView> splashView =
        FromTemplate<SplashScreenHudView>("Windows/SplashScreenHud");
    Engine::Ref<AffirmHudView> affirmView = FromTemplate<AffirmHudView>("Windows/AffirmHud");
    // Stops here if one view is missing, because the checks below read the fields of all three.
    ASSERT_TRUE(loadingView && splashView && affirmView);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0) << "every component and reference resolves";
    EXPECT_TRUE(loadingView->_fillBarImage && loadingView->_fillBarImageText &&
                loadingView->_loadingTipText && loadingView->_hint);
    EXPECT_TRUE(splashView->_icon && splashView->_fillBarImage && splashView->_fillBarImageText &&
                splashView->_appVersionText && splashView->_deviceIDText);
    EXPECT_TRUE(affirmView->_titleText && affirmView->_msgText && affirmView->_affirmButton &&
                affirmView->_cancelButton);

    // The manager opens windows on the views in this list, so it is filled before the first
    // ShowAdditional call.
    gameView->Huds = {loadingView, splashView, affirmView};
    // Sets the progress through the window but reads the text from the template's view, so 0.5
    // arriving as \"50%\" shows that both are the same object.
    hudManager.ShowAdditional<Game::UI::Hud::LoadingHudMediator>()->View()->SetLoadProgress(0.5f);
    EXPECT_EQ(loadingView->_fillBarImageText->text, "50%");
    EXPECT_TRUE(loadingView->IsActive());

    // Starts as false and takes the callback's own argument, so it becomes true only if the
    // callback runs and reports an affirmed answer.
    bool answered = false;
    hudManager.ShowAdditional<Game::UI::Hud::AffirmHudMediator<std::string>>()->SetAffirmData(
        "", [&](bool affirmed, std::string) { answered = affirmed; }, true);
    // With true as the last argument of SetAffirmData the window offers just the affirm button.
    EXPECT_FALSE(affirmView->_cancelButton->gameObject().activeSelf());
    // Fires the button's own event instead of calling the window, which also tests that the
    // template's button is connected to it.
    affirmView->AffirmButton()->onClick.Invoke();
    EXPECT_TRUE(answered);
    EXPECT_FALSE(affirmView->IsActive());
}

} // namespace
} // namespace Game::Testing
