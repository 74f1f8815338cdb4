// The saved model first: its header names the top-level Core namespace unqualified, which
// Game::Core (declared by the window framework) would hide.
#include "data/model/GameModel.h"

#include "services/hud/SplashScreenHudMediator.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/device/Application.h"
#include "engine/device/SystemInfo.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/SceneManager.h"
#include "framework/core/EventManager.h"
#include "tests/services/hud/LaunchWindowsFixture.h"

namespace Game::Testing {
namespace {

using Game::UI::Hud::SplashScreenHudMediator;

// One frame as the player sees it.
struct Shown {
    std::string percent;
    float fill = 0.0f;
    // Both load flags stay false until a load was requested, because no operation exists before
    // that.
    bool activationAllowed = false;
    bool loadDone = false;
    bool open = false;
};

// Plays the splash against a load that the test controls. Open swaps the window's loader for one
// that hands out a bare operation, RaiseLoad sends the event that asks for a scene, and Run steps
// frames, completes the operation when due and records what was on screen. ExpectSoundLoad then
// judges that record.
class SplashScreenTest : public LaunchWindowsFixture {
protected:
    SplashScreenTest() {
        Engine::PlayerPrefs::Open(dataFolder.path());
        Game::Domain::GameModel::SetLoginAccountSource([] { return std::optional<std::string>("acc"); });
        // Ids 1 to 3 have pictures; the test of a hotel without one relies on 7 being absent here.
        uiConfig.Hotels = {
            {1, "Icons/Hotel1", "客栈"}, {2, "Icons/Hotel2", "驿站"}, {3, "Icons/Hotel3", "山庄"}};
    }
    // The window goes first, since its loader captures this fixture. The account source and the
    // prefs are shared by the whole process, so they are put back for the tests that follow.
    ~SplashScreenTest() override {
        hudManager.ClearAdditional();
        Game::Domain::GameModel::SetLoginAccountSource({});
        Engine::PlayerPrefs::Close();
    }

    // Opens the splash over a scene load the test finishes itself: the load
    // reports 0.9 as soon as it starts and is done loadFrames frames after its
    // activation was allowed.
    SplashScreenHudMediator* Open(int loadFrames) {
        SplashScreenHudMediator* window = hudManager.ShowAdditional<SplashScreenHudMediator>();
        // Can be set only once the window exists, and must be set before RaiseLoad, or the window
        // would use its own loader. Each request is recorded and replaces operation and
        // framesLeft, so Run follows the latest load.
        window->LoadScene = [this, loadFrames](int buildIndex) {
            requested.push_back(buildIndex);
            operation = std::make_shared<Engine::AsyncOperation>();
            operation->SetProgress(0.9f);
            framesLeft = loadFrames;
            return operation;
        };
        return window;
    }

    // Runs frames of frameStep seconds, finishing the load when it is due, until
    // the window has closed or the budget runs out; returns what each frame
    // showed.
    std::vector<Shown> Run(int frames, float frameStep = TestSupport::kFrameStep) {
        std::vector<Shown> shown;
        // The window is tested before each frame and open is sampled after it, so the frame in
        // which it closes is still recorded, as the last entry with open false. A window that is
        // already closed gives an empty result.
        for (int i = 0; i < frames && hudManager.IsAdditionalHud<SplashScreenHudMediator>(); ++i) {
            // The countdown moves only while activation is allowed and the load is unfinished,
            // because the earlier conditions cut the expression short. With loadFrames 1, the
            // first pass after activation sees 1 and leaves 0, and the second sees 0 and
            // completes; with 0 the first pass completes. Completion comes before RunFrame, so the
            // window sees it in that same frame.
            if (operation && operation->allowSceneActivation && !operation->isDone() && framesLeft-- <= 0)
                operation->Complete(true);
            world->RunFrame(frameStep);
            shown.push_back({splash->_fillBarImageText->text, splash->_fillBarImage->fillAmount(),
                             operation && operation->allowSceneActivation, operation && operation->isDone(),
                             hudManager.IsAdditionalHud<SplashScreenHudMediator>()});
        }
        return shown;
    }

    // The payload is a std::any, so {} sends an event that carries no hotel.
    static void RaiseLoad(std::any hotel) {
        Events::EventManager::Instance().dispacthEvent("Event_LoadSceneAsync", hotel);
    }

    // Gives -1 when no frame showed the text; callers assert the index before using it.
    static int FirstIndexOf(const std::vector<Shown>& shown, const std::string& percent) {
        for (size_t i = 0; i < shown.size(); ++i)
            if (shown[i].percent == percent) return static_cast<int>(i);
        return -1;
    }

    // Checks what every load must show: whole percentages that never go down,
    // activation never before 90 %, and the window closing exactly one frame
    // after 100 % was shown with the load finished.
    static void ExpectSoundLoad(const std::vector<Shown>& shown) {
        // A failed ASSERT leaves only this helper; the calling test runs on.
        ASSERT_FALSE(shown.empty());
        // Accepts 0% to 100% without leading zeros or fractions: "7%" and "45%" match, "07%" and
        // "45.5%" do not.
        const std::regex whole("(\\d|[1-9]\\d|100)%");
        float last = 0.0f;
        for (size_t i = 0; i < shown.size(); ++i) {
            // The closing frame is judged separately below, as the last entry.
            if (!shown[i].open) break;
            EXPECT_TRUE(std::regex_match(shown[i].percent, whole)) << shown[i].percent << " at frame " << i;
            EXPECT_GE(shown[i].fill, last) << "frame " << i;
            last = shown[i].fill;
            if (shown[i].activationAllowed) {
                EXPECT_GE(shown[i].fill, 0.9f) << "activation at frame " << i;
            }
        }
        // The closing frame and the one before it are both read, so there must be at least two.
        ASSERT_GE(shown.size(), 2u);
        const Shown& closed = shown.back();
        const Shown& before = shown[shown.size() - 2];
        EXPECT_FALSE(closed.open);
        EXPECT_TRUE(before.open);
        EXPECT_EQ(before.percent, "100%");
        EXPECT_TRUE(before.loadDone) << "the window closes only after the load";
        EXPECT_NE(FirstIndexOf(shown, "100%"), -1);
    }

    std::vector<int> requested;
    std::shared_ptr<Engine::AsyncOperation> operation;
    int framesLeft = 0;
};

TEST_F(SplashScreenTest, OpeningShowsVersionHotelIconDeviceAndAnEmptyBar) {
    Game::Domain::GameModel::Load(config)->SetHotel(2);
    // A full bar beforehand makes the later check for zero prove that opening resets it.
    splash->_fillBarImage->SetFillAmount(1.0f);
    // Capturing starts before Open, so that whatever the opening logs is searched for the device
    // id.
    Engine::LogCapture log;
    Open(0);
    EXPECT_EQ(splash->_appVersionText->text, "v" + Engine::Application::version());
    EXPECT_EQ(splash->_icon->sprite, "Icons/Hotel2");
    EXPECT_EQ(splash->_deviceIDText->text, Engine::SystemInfo::deviceUniqueIdentifier());
    EXPECT_FLOAT_EQ(splash->_fillBarImage->fillAmount(), 0.0f);
    for (const auto& entry : log.Entries())
        EXPECT_EQ(entry.message.find(splash->_deviceIDText->text), std::string::npos)
            << "the device id is shown, never logged";
}

TEST_F(SplashScreenTest, AHotelWithNoPictureKeepsThePicture) {
    // No entry in uiConfig.Hotels has id 7, so the sprite set by hand below must survive the
    // opening.
    Game::Domain::GameModel::Load(config)->SetHotel(7);
    splash->_icon->sprite = "Icons/Default";
    Open(0);
    EXPECT_EQ(splash->_icon->sprite, "Icons/Default");
}

TEST_F(SplashScreenTest, AFastLoadStillClimbsTo90BeforeFull) {
    Open(1);
    RunFrames(1);
    RaiseLoad(1);
    EXPECT_EQ(requested, std::vector<int>{1});
    // 400 frames are about 6.7 s, ample for a bar that takes about 2.7 s.
    const std::vector<Shown> shown = Run(400);
    ExpectSoundLoad(shown);
    const int full = FirstIndexOf(shown, "100%");
    ASSERT_GT(full, 0);
    // The last frame before full must lie from 0.90 up to, but not including, 0.92: the bar jumps
    // from there to 100% and does not climb through the nineties.
    EXPECT_GE(shown[full - 1].fill, 0.9f) << "the bar reached 90 % before 100 %";
    EXPECT_LT(shown[full - 1].fill, 0.92f);
    EXPECT_GE(full, 160) << "about 2.7 s of bar at 60 frames per second";
}

TEST_F(SplashScreenTest, ASlowLoadHoldsTheFirstValueAt90UntilItFinishes) {
    Open(300); // done about 5 s after activation was allowed
    RunFrames(1);
    RaiseLoad(2);
    // 1000 frames are about 16.7 s, enough for the climb, the 5 s load and the closing.
    const std::vector<Shown> shown = Run(1000);
    ExpectSoundLoad(shown);

    int firstAt90 = -1;
    for (size_t i = 0; i < shown.size() && firstAt90 < 0; ++i)
        if (shown[i].fill >= 0.9f) firstAt90 = static_cast<int>(i);
    ASSERT_GE(firstAt90, 0);
    const int full = FirstIndexOf(shown, "100%");
    // The load takes 300 frames after activation, so a hold of more than 250 shows that the bar
    // waits for it, with some frames to spare.
    ASSERT_GT(full - firstAt90, 250) << "held while loading";
    for (int i = firstAt90; i < full; ++i) {
        EXPECT_EQ(shown[i].percent, shown[firstAt90].percent) << "frame " << i;
        EXPECT_FALSE(shown[i].loadDone);
    }
    EXPECT_TRUE(shown[full].loadDone);
}

TEST_F(SplashScreenTest, ALongFrameShowsFullAtOnceButClosesOnlyAfterTheLoad) {
    Open(20);
    RunFrames(1);
    RaiseLoad(1);
    // The load needs 20 passes after activation, so it cannot finish within these six long frames.
    // The normal frames that follow let it finish, and both records are joined so that indexes run
    // across them.
    std::vector<Shown> shown = Run(6, 0.5f); // half-second frames: 2.5 s, then 3 s at once
    std::vector<Shown> rest = Run(200);
    shown.insert(shown.end(), rest.begin(), rest.end());
    const int full = FirstIndexOf(shown, "100%");
    ASSERT_GE(full, 0);
    EXPECT_FALSE(shown[full].loadDone) << "clamped to 100 % while the load still runs";
    ASSERT_FALSE(shown.back().open);
    EXPECT_TRUE(shown[shown.size() - 2].loadDone);
}

// A hotel switch in the very first frame of play asks for the next hotel while the last
// load's window is still in its closing frame: the new load runs whole and closes it.
TEST_F(SplashScreenTest, ALoadAskedForWhileTheLastOneClosesReplacesIt) {
    Open(0);
    RunFrames(1);
    RaiseLoad(1);
    std::vector<Shown> shown;
    // Runs one frame at a time to stop on the very frame that shows 100%, with the window still
    // open. A longer Run would carry on until it had closed.
    for (int i = 0; i < 400 && (shown.empty() || shown.back().percent != "100%"); ++i) shown = Run(1);
    ASSERT_EQ(shown.back().percent, "100%");
    ASSERT_TRUE(shown.back().open) << "still in its closing frame";
    // Keeps the first operation alive, so its address cannot be reused and the comparison with the
    // second one is reliable.
    const std::shared_ptr<Engine::AsyncOperation> first = operation;
    // Shown again with no frame in between. The loader set by Open is not set again, yet the next
    // check expects it to receive the second request, so this relies on the same window being
    // kept.
    hudManager.ShowAdditional<SplashScreenHudMediator>();
    RaiseLoad(2);
    EXPECT_EQ(requested, (std::vector<int>{1, 2}));
    ASSERT_NE(operation, first);
    shown = Run(400);
    ExpectSoundLoad(shown);
    EXPECT_TRUE(operation->isDone()) << "the second scene was let in";
}

TEST_F(SplashScreenTest, NullPayloadStartsNothingAndHidingStopsListening) {
    Open(0);
    RaiseLoad({});
    // About 5 s, longer than a whole bar takes, so a load started by the empty payload would have
    // shown by now.
    RunFrames(300);
    EXPECT_TRUE(requested.empty());
    EXPECT_TRUE(hudManager.IsAdditionalHud<SplashScreenHudMediator>());

    hudManager.HideAdditional<SplashScreenHudMediator>();
    RaiseLoad(1);
    EXPECT_TRUE(requested.empty()) << "a closed splash no longer listens";
}

// A content folder whose build list has a start scene and one hotel.
class SplashSceneLoadTest : public LaunchWindowsFixture {
protected:
    // The old content path is read before it is replaced. The build list's order gives the
    // indexes, Start 0 and Hotel1 1, and the handler notes whether the splash was still open when
    // scene 1 came in. Every loaded scene overwrites that note, so the last one decides.
    SplashSceneLoadTest() : previousContent_(Engine::Application::contentPath()) {
        const std::filesystem::path scenes = content_.path() / "scenes";
        std::filesystem::create_directories(scenes);
        std::ofstream(scenes / "build.json") << R"({"scenes": ["Start", "Hotel1"]})";
        std::ofstream(scenes / "Start.json") << R"({"name": "Start", "roots": []})";
        std::ofstream(scenes / "Hotel1.json") << R"({"name": "Hotel1", "roots": [{"name": "Level"}]})";
        Engine::Application::SetContentPath(content_.path());
        Engine::PlayerPrefs::Open(dataFolder.path());
        Engine::SceneManager::sceneLoaded.Add(
            {this, [this](Engine::Scene scene, Engine::LoadSceneMode) {
                 loadedWhileOpen = scene.buildIndex() == 1 &&
                                   hudManager.IsAdditionalHud<Game::UI::Hud::SplashScreenHudMediator>();
             }});
    }
    ~SplashSceneLoadTest() override {
        // The handler captures this fixture, so it has to be removed before the fixture goes; the
        // same owner is passed with an empty callback. The content path is restored last, before
        // the temporary folder is destroyed with its member.
        Engine::SceneManager::sceneLoaded.Remove({this, [](Engine::Scene, Engine::LoadSceneMode) {}});
        hudManager.ClearAdditional();
        Engine::PlayerPrefs::Close();
        Engine::Application::SetContentPath(previousContent_);
    }

    bool loadedWhileOpen = false;

private:
    TestSupport::TempDataFolder content_;
    std::filesystem::path previousContent_;
};

TEST_F(SplashSceneLoadTest, LoadsTheHotelSceneAdditivelyThenCloses) {
    // No loader is swapped in here, so the window's own one runs against the scene files written
    // above.
    hudManager.ShowAdditional<Game::UI::Hud::SplashScreenHudMediator>();
    RunFrames(1);
    Events::EventManager::Instance().dispacthEvent("Event_LoadSceneAsync", 1);
    ASSERT_TRUE(
        RunUntil(600, [&] { return !hudManager.IsAdditionalHud<Game::UI::Hud::SplashScreenHudMediator>(); }));
    EXPECT_TRUE(loadedWhileOpen) << "the scene is in before the splash goes";
    EXPECT_TRUE(Engine::SceneManager::GetSceneByBuildIndex(1).IsValid());
    // The view outlives its window: it is only inactive, so its last text can still be read.
    EXPECT_EQ(splash->_fillBarImageText->text, "100%");
    EXPECT_FALSE(splash->IsActive());
}

} // namespace
} // namespace Game::Testing
