// Play tests of the services hub: the real launch into hotel 1 (tables from this build's content
// server, the local channel SDK with its settings), then adverts, shares, the guide and the
// one-second work as the played level runs them.
#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>

#include "data/config/ConstConfig.h"
#include "data/config/GameConfig.h"
#include "data/model/GameModel.h"
#include "data/tables/progression/l_ShopConfig.h"
#include "engine/core/World.h"
#include "engine/device/Application.h"
#include "engine/device/Settings.h"
#include "engine/files/Files.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Template.h"
#include "framework/core/EventManager.h"
#include "framework/core/Timer.h"
#include "flow/GameManager.h"
#include "flow/GameStartBehaviour.h"
#include "flow/GameView.h"
#include "flow/states/GameLoadLevelState.h"
#include "flow/states/GamePlayState.h"
#include "framework/ui/HudManager.h"
#include "platform/sdk/U8SDKInterface.h"
#include "services/LoadResourceController.h"
#include "services/hud/CommonHintHubMediator.h"
#include "tests/support/GameLaunch.h"
#include "tests/support/PlayTest.h"

namespace {

using Game::GameStartBehaviour;
using Game::LoadResourceController;
using Game::Config::ConstConfig;
using Game::States::GamePlayState;

// A fresh services hub for each launch, made before the start scene wakes and dropped after.
struct FreshHub {
    // Clears what an earlier test in the same process left in the hub, which is reached through a
    // static instance.
    FreshHub() { LoadResourceController::ResetForTests(); }
    ~FreshHub() { LoadResourceController::ResetForTests(); }
};

// One process start into the start scene, with what these tests read of the played level.
class Launch : private FreshHub, public TestSupport::GameLaunch {
public:
    // FreshHub stands first among the bases, so it is built before GameLaunch brings the game up
    // and, as destruction runs in reverse, clears the hub after the game is gone. Swapping the
    // bases would reset the hub under a live game.
    explicit Launch(const std::filesystem::path& dataFolder) : GameLaunch(dataFolder, {}) {}

    // The condition is never met, so the run ends at its frame limit of 60 frames a second. The
    // added 0.5 rounds to the nearest frame instead of cutting: 0.7f * 60 may fall just under 42
    // and still gives 42.
    void RunSeconds(float seconds) {
        RunUntil([] { return false; }, static_cast<int>(seconds * 60.0f + 0.5f));
    }
    // True once the play state runs with the wanted hotel's scene loaded and its number in the
    // model. The number alone would not do: a hotel switch writes it to the model before the new
    // scene is there. The checks run left to right, so each pointer is tested before it is used.
    bool Playing(int hotel = 1) const {
        GameStartBehaviour* start = Start();
        return start && start->StateManager() &&
               dynamic_cast<GamePlayState*>(start->StateManager()->Current()) != nullptr &&
               Engine::SceneManager::GetSceneByBuildIndex(hotel).isLoaded() &&
               Hub().mGameManager != nullptr && Hub().mGameManager->Model->Hotel() == hotel;
    }
    static LoadResourceController& Hub() { return LoadResourceController::GetInstance(); }
    // Follows the hub's pointer without a check, like Model below, so call it once Playing has
    // returned true.
    Game::GameManager& Manager() const { return *Hub().mGameManager; }
    Game::Domain::GameModel& Model() const { return *Hub().mGameManager->Model; }

    // The texts of the toast windows open now.
    std::vector<std::string> Toasts() const {
        std::vector<std::string> texts;
        const Game::Managers::HudManager* huds = Start()->Huds();
        // Additional windows of different kinds share one list; the cast picks out the toasts and
        // keeps their order.
        for (int i = 0; i < huds->AdditionalCount(); ++i)
            if (const auto* toast =
                    dynamic_cast<const Game::UI::Hud::CommonHintHubMediator*>(huds->AdditionalAt(i)))
                texts.push_back(toast->Text());
        return texts;
    }
};

class HubPlayTest : public ::testing::Test {
protected:
    // The data path and the settings belong to the whole process. The path is put back before the
    // reload, so the next test does not inherit this one's folder or channel. The test's launches
    // are locals and have ended by now.
    void TearDown() override {
        Engine::Application::SetPersistentDataPath({});
        Engine::Settings::Reload();
    }
    // Call it before Play: the launch picks up its channel from the settings file in the data
    // folder.
    void UseChannel(const nlohmann::json& channel) {
        Engine::Files::WriteText(data.path() / "settings.json", nlohmann::json{{"channel", channel}}.dump());
    }
    // A launch played into hotel 1.
    std::unique_ptr<Launch> Play() {
        auto launch = std::make_unique<Launch>(data.path());
        // EXPECT and not ASSERT, because gtest's ASSERT macros return without a value and cannot
        // be used in a function that returns one.
        EXPECT_TRUE(launch->loaded);
        EXPECT_TRUE(launch->RunUntil([&] { return launch->Playing(); }));
        return launch;
    }

    // Belongs to the fixture and so outlives the launches, which lets a test start the game twice
    // on the same saved data.
    TestSupport::TempDataFolder data;
};

// --- Adverts and shares -------------------------------------------------------------------------

TEST_F(HubPlayTest, ACompletedAdvertGrantsAfterItsReplyFrames) {
    UseChannel({{"advert", "complete"}, {"replyFrames", 3}});
    auto launch = Play();
    ASSERT_TRUE(LoadResourceController::IsCloseAds) << "the start scene shows real adverts";
    std::vector<bool> answers;
    launch->Hub().PlayAdvClick([&answers](bool granted) { answers.push_back(granted); }, "ads_cash");
    // The reply is set to come after 3 frames, so after 2 there must be no answer yet.
    launch->RunUntil([] { return false; }, 2);
    EXPECT_TRUE(answers.empty());
    ASSERT_TRUE(launch->RunUntil([&] { return !answers.empty(); }, 10));
    EXPECT_EQ(answers, std::vector<bool>{true});
    // Thirty more frames, ten times the reply delay, give a second answer time to show up.
    launch->RunSeconds(0.5f);
    EXPECT_EQ(answers, std::vector<bool>{true}) << "one close grants once";
}

// An early close does not call the answer at all, not even with false; the player just sees the
// toast. A failed advert, by contrast, answers false.
TEST_F(HubPlayTest, AnAdvertClosedEarlyShowsTheToastAndGrantsNothing) {
    UseChannel({{"advert", "close"}});
    auto launch = Play();
    std::vector<bool> answers;
    launch->Hub().PlayAdvClick([&answers](bool granted) { answers.push_back(granted); }, "ads_cash");
    ASSERT_TRUE(launch->RunUntil([&] { return !launch->Toasts().empty(); }, 10));
    EXPECT_EQ(launch->Toasts(), std::vector<std::string>{"视频播放无效！"});
    launch->RunSeconds(0.5f);
    EXPECT_TRUE(answers.empty());
}

TEST_F(HubPlayTest, AFailedAdvertAnswersFalseAndALaterEarlyCloseStillGrantsNothing) {
    // The 2 frames before the channel's own reply leave room for the test to call the SDK's
    // callbacks itself.
    UseChannel({{"advert", "fail"}, {"replyFrames", 2}});
    auto launch = Play();
    U8SDKInterface& sdk = U8SDKInterface::Instance();
    std::vector<bool> answers;
    auto answer = [&answers](bool granted) { answers.push_back(granted); };

    launch->Hub().PlayAdvClick(answer, "ads_cash");
    sdk.OnAdsComplete(); // a stray completion before the failure
    ASSERT_TRUE(launch->RunUntil([&] { return !answers.empty(); }, 10));
    // The completion alone grants nothing; the failure that ends the advert decides the answer.
    EXPECT_EQ(answers, std::vector<bool>{false});

    launch->Hub().PlayAdvClick(answer, "ads_cash");
    sdk.OnAdsClose(); // closed before it was watched
    EXPECT_EQ(launch->Toasts(), std::vector<std::string>{"视频播放无效！"});
    launch->RunSeconds(0.5f); // the close ended the advert: its late failure reaches nobody
    // Still the one answer of the first advert: neither the close nor the failure due 2 frames
    // after the second click added another.
    EXPECT_EQ(answers, std::vector<bool>{false});
}

TEST_F(HubPlayTest, ACancelledShareAnswersFalseAndThePictureIsWrittenOnce) {
    UseChannel({{"share", "cancel"}});
    auto launch = Play();
    const std::filesystem::path picture = data.path() / "Share3";
    std::vector<bool> answers;
    launch->Hub().ShareClick([&answers](bool shared) { answers.push_back(shared); }, 4, 0, "", "", "Share3");
    // Checked before a frame has run, so the picture must be written within the click itself.
    ASSERT_TRUE(Engine::Files::IsFile(picture));
    const auto written = std::filesystem::last_write_time(picture);
    ASSERT_TRUE(launch->RunUntil([&] { return !answers.empty(); }, 10));
    EXPECT_EQ(answers, std::vector<bool>{false});

    // Other text under the same name makes a rewrite visible. The file time is put back as well,
    // so the file looks as the first share left it.
    Engine::Files::WriteText(picture, "kept"); // a second share must not write it again
    std::filesystem::last_write_time(picture, written);
    launch->Hub().ShareClick([&answers](bool shared) { answers.push_back(shared); }, 4, 0, "", "", "Share3");
    ASSERT_TRUE(launch->RunUntil([&] { return answers.size() == 2; }, 10));
    EXPECT_EQ(Engine::Files::ReadText(picture), std::optional<std::string>("kept"));

    // A picture that is neither there nor among the resources: false at once.
    launch->Hub().ShareClick([&answers](bool shared) { answers.push_back(shared); }, 4, 0, "t", "c",
                             "NoSuchPicture");
    // Read without running a frame: the third false came during the call, while the two cancelled
    // shares were answered in later frames.
    EXPECT_EQ(answers, (std::vector<bool>{false, false, false}));
}

// --- The guide ------------------------------------------------------------------------------------

TEST_F(HubPlayTest, StepTwoIsSavedAndTheProgressComesBeforeStepThreeOpens) {
    {
        // The inner scope ends this launch before the second one starts, so what is found there
        // must come from the data folder.
        auto launch = Play();
        ASSERT_TRUE(LoadResourceController::IsGuidPattern) << "the start scene runs the guide";
        std::vector<std::string> order;
        // PROGRESS_CHANGED takes an object and a member function, so this small type passes its
        // calls on to the same list the guide events go to. One list for both gives their relative
        // order.
        struct Recorder {
            std::vector<std::string>* order;
            void OnProgress(int) { order->push_back("progress"); }
        } recorder{&order};
        launch->Manager().PROGRESS_CHANGED += {&recorder, &Recorder::OnProgress};
        // The address of the list names this listener, so offEvent can find it again.
        Events::EventManager::Instance().onEvent(
            ConstConfig::Event_GuidItemGroup, &order, [&order](const std::any& data) {
                const auto& mode = std::any_cast<const Game::Config::GuideMode&>(data);
                order.push_back("step " + std::to_string(mode.id) + (mode.value ? " opened" : " closed"));
            });

        launch->Hub().OpenGuidStep(2);
        launch->Hub().CloseGuidStep(2);
        int frames = 0;
        // The comma expression counts a frame and yields false, so frames holds how many passed
        // before step 3 opened.
        ASSERT_TRUE(
            launch->RunUntil([&] { return launch->Hub().IngIsGuidStep(3) || (++frames, false); }, 120));
        // 0.7 s is 42 frames, and the tolerance of 0.05 s allows 3 more or fewer.
        EXPECT_NEAR(frames / 60.0, 0.7, 0.05);
        EXPECT_EQ(order,
                  (std::vector<std::string>{"step 2 opened", "step 2 closed", "progress", "step 3 opened"}));
        // Both listeners point at locals of this scope, and the event manager outlives it; one
        // left registered would be called with a dead address.
        Events::EventManager::Instance().offEvent(ConstConfig::Event_GuidItemGroup, &order);
        launch->Manager().PROGRESS_CHANGED -= {&recorder, &Recorder::OnProgress};
    }
    auto again = Play();
    EXPECT_TRUE(again->Hub().IsHasGuid(2)) << "the finished step survived the restart";
    // Step 3 had been opened but not closed when the game ended, and opening alone does not count
    // as finished.
    EXPECT_FALSE(again->Hub().IsHasGuid(3));
}

TEST_F(HubPlayTest, WithTheGuideOffNoStepRaisesAnythingAndEveryButtonShows) {
    auto launch = Play();
    // Set after the launch because the start scene turns the guide on.
    LoadResourceController::IsGuidPattern = false;
    int raised = 0;
    Events::EventManager::Instance().onEvent(ConstConfig::Event_GuidItemGroup, &raised,
                                             [&raised](const std::any&) { ++raised; });
    for (int step = 0; step <= 30; ++step) {
        launch->Hub().OpenGuidStep(step);
        launch->Hub().CloseGuidStep(step);
        EXPECT_TRUE(launch->Hub().IsBtnShow(step));
    }
    // With the guide on, the next step opens about 0.7 s after a close, so a full second is run to
    // catch a delayed event too.
    launch->RunSeconds(1);
    EXPECT_EQ(raised, 0);
    Events::EventManager::Instance().offEvent(ConstConfig::Event_GuidItemGroup, &raised);
}

// --- The one-second work --------------------------------------------------------------------------

TEST_F(HubPlayTest, ABoxCountdownExpiringBeforeStepFourShowsNoBox) {
    auto launch = Play();
    int asked = 0;
    // The hook counts how often the hub asks for boxes. The empty list it returns is harmless
    // here, since the test is about the question not being asked.
    launch->Hub().Hooks.AdsBoxesOfKind = [&asked](Game::Config::AdsType) {
        ++asked;
        return std::vector<Game::ServicesHubHooks::AdsBox>{};
    };
    const int refresh = Game::Config::GameConfig::Load().AdsBoxRefreshTime;
    // Three seconds past the refresh time, so the countdown has surely run out. The guide is left
    // on and its early steps are not played, which is what must hold the box back.
    launch->RunSeconds(static_cast<float>(refresh + 3));
    EXPECT_EQ(asked, 0);
    EXPECT_FALSE(launch->Manager().IsRefreshMoneyBox);
}

TEST_F(HubPlayTest, IncomeRisesOnTheFifthTickAndKeepsItsCountAcrossAHotelSwitch) {
    auto launch = Play();
    Game::Core::Timer& timer = *launch->Start()->GameTimer();
    struct TickCounter {
        int ticks = 0;
        // Ticks while no game manager is set, as during a load, are left out, so the counter
        // follows the seconds in which a hotel is there.
        void OnTick() {
            if (LoadResourceController::GetInstance().mGameManager != nullptr) ++ticks;
        }
    } counter;
    timer.ONE_SECOND_TICK() += {&counter, &TickCounter::OnTick};
    // Seven seconds leave some slack for an income due on the fifth tick.
    ASSERT_TRUE(launch->RunUntil([&] { return launch->Hub().StoredIncome() > 0; }, 60 * 7));
    EXPECT_EQ(counter.ticks % 5, 0);
    const int first = launch->Hub().StoredIncome();
    EXPECT_EQ(first, launch->Model().LoadLvl(0));

    // Stops in the middle of a five-tick round. Three ticks here and two in hotel 2 make the next
    // payment; had the switch restarted the count, it would have come after 3 + 5 = 8.
    const int ticksBefore = counter.ticks;
    ASSERT_TRUE(launch->RunUntil([&] { return counter.ticks == ticksBefore + 3; }, 60 * 4));
    launch->Model().SetHotel(2);
    launch->Model().Save();
    launch->Start()->StateManager()->SwitchToState(std::make_unique<Game::States::GameLoadLevelState>());
    ASSERT_TRUE(launch->RunUntil([&] { return launch->Playing(2); }, 60 * 10));
    ASSERT_TRUE(launch->RunUntil([&] { return launch->Hub().StoredIncome() > first; }, 60 * 6));
    EXPECT_EQ(counter.ticks - ticksBefore, 5) << "three ticks in hotel 1, two in hotel 2";
    // The counter is a local, so it leaves the timer before it goes.
    timer.ONE_SECOND_TICK() -= {&counter, &TickCounter::OnTick};
}

TEST_F(HubPlayTest, ThePetOfSixtySecondsPaysEveryTenSecondsSixTimes) {
    auto launch = Play();
    // Load hands out the shared config by reference: the short times set here reach the hub, and
    // the old ones must be put back at the end for later tests.
    Game::Config::GameConfig& config = Game::Config::GameConfig::Load();
    const int petTime = config.PetTime, payEvery = config.PetGenCashTime;
    config.PetTime = 60;
    config.PetGenCashTime = 10;
    auto gameView = Engine::SceneObject::FindObjectOfType<Game::UI::GameView>();
    ASSERT_TRUE(gameView);
    // What the pet looks like does not matter to the payments, so an empty list gets some template
    // to make one from.
    if (gameView->Pets.empty()) gameView->Pets.push_back(Engine::Template::Load("Windows/CommonHintHub"));
    const int cash = launch->Model().Cash();
    launch->Hub().UsePet();
    ASSERT_TRUE(launch->Hub().petViewObj);
    // Two seconds more than the pet's 60, so that the sixth payment at 60 / 10 = 6 and the pet's
    // removal both fall inside the run.
    launch->RunSeconds(62);
    EXPECT_EQ(launch->Model().Cash() - cash, 6 * config.PetGenCash);
    EXPECT_FALSE(launch->Hub().petViewObj);
    EXPECT_EQ(launch->Manager().Pet, nullptr);
    config.PetTime = petTime;
    config.PetGenCashTime = payEvery;
}

TEST_F(HubPlayTest, AHundredSecondPauseTakesARunningCashExchangeFromFiveHundredToFourHundredOnce) {
    auto launch = Play();
    LoadResourceController::IsGuidPattern = false; // the shop's step is done with
    launch->Hub().shopCash = Game::Config::l_ShopConfig::FirstOfKind(Game::Config::ShopType::ExchangeCash);
    ASSERT_NE(launch->Hub().shopCash, nullptr);
    launch->Hub().SaveShowActivity(ConstConfig::ShopCash);
    launch->Model().TimesModel().Dur_Time_ShopCash = 500;

    GameStartBehaviour& start = *launch->Start();
    start.OnApplicationPause(true);
    // The pause is made 100 s long without waiting by moving the saved stamp back. It is written
    // after the pause call and before the resume, so the resume reads this one, and in UTC through
    // gmtime.
    const std::time_t away = std::time(nullptr) - 100;
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y-%m-%d %H:%M:%S", std::gmtime(&away));
    Engine::PlayerPrefs::SetString(ConstConfig::Key_LastTimestamp, stamp);
    start.OnApplicationPause(false);
    const int left = launch->Model().TimesModel().Dur_Time_ShopCash;
    // The stamp has whole seconds, so a second that turns over before the resume makes it 101 s
    // away and leaves 399.
    EXPECT_GE(left, 399);
    EXPECT_LE(left, 400);
    start.OnApplicationFocus(true);
    launch->Hub().RefGamePlayButtonState();
    launch->RunSeconds(2);
    // Neither the focus call, which follows a resume on a device, nor the button refresh nor two
    // seconds of play may take off more.
    EXPECT_EQ(launch->Model().TimesModel().Dur_Time_ShopCash, left) << "taken once per resume";
}

} // namespace
