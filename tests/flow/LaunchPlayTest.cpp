// Play tests of the whole launch: the real start scene, tables from the content server this
// build generates (file:// or served over loopback HTTP), the local channel SDK, the game
// states, into play in hotel 1.
#include "channel/ChannelSdk.h"
#include "data/config/ConstConfig.h"
#include "data/model/GameModel.h"
#include "data/tables/AppCdnDataManager.h"
#include "data/tables/DefaultContentServer.h"
#include "data/tables/MigrationConfig.h"
#include "data/tables/l_RoomConfig.h"
#include "engine/core/Log.h"
#include "engine/device/Application.h"
#include "engine/device/Settings.h"
#include "engine/files/Files.h"
#include "engine/net/WebRequest.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiComponents.h"
#include "flow/GameManager.h"
#include "flow/GameStartBehaviour.h"
#include "flow/Launch.h"
#include "flow/states/GamePlayState.h"
#include "framework/ui/HudManager.h"
#include "platform/analytics/TapDBUtil.h"
#include "platform/sdk/U8SDKInterface.h"
#include "services/LoadResourceController.h"
#include "services/hud/AffirmHudMediator.h"
#include "services/hud/AffirmHudView.h"
#include "services/hud/LoadingHudMediator.h"
#include "platform/connect/NetConnectSceneManager.h"
#include "services/hud/LoadingHudView.h"
#include "tests/support/GameLaunch.h"
#include "tests/support/Loopback.h"
#include "tests/support/PlayTest.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <sqlite3.h>

#include <chrono>
#include <cstdio>
#include <optional>
#include <thread>

namespace {

using Game::GameStartBehaviour;
using Game::States::GamePlayState;

using Launch = TestSupport::GameLaunch;

class LaunchPlayTest : public ::testing::Test {
protected:
    void TearDown() override {
        Engine::Application::SetPersistentDataPath({});
        Engine::Settings::Reload();
    }

    // The channel's behaviour for the next launches (the data folder's settings file).
    void UseChannel(const nlohmann::json& channel) {
        Engine::Files::WriteText(data.path() / "settings.json", nlohmann::json{{"channel", channel}}.dump());
    }

    TestSupport::TempDataFolder data;
};

std::filesystem::path CachedTableInfo() {
    using Game::Config::MigrationConfig;
    return MigrationConfig::GetTableinfoBundlePath(MigrationConfig::MigrationEnum());
}

TEST_F(LaunchPlayTest, AFirstOnlineLaunchDownloadsTheTablesLogsInOnceAndPlaysHotelOne) {
    Engine::LogCapture log;
    Launch launch(data.path(), {});
    ASSERT_TRUE(launch.loaded);
    ASSERT_TRUE(launch.RunUntil([&] { return launch.Playing(); }));
    std::vector<std::string> steps;
    for (const auto& entry : log.Entries()) {
        if (entry.message.rfind("launch: ", 0) == 0) steps.push_back(entry.message.substr(8));
    }
    EXPECT_EQ(steps, (std::vector<std::string>{"10%", "20%", "30%", "40%", "50%", "80%", "100%", "logged in",
                                               "initialize", "load hotel 1", "play hotel 1"}));
    EXPECT_EQ(Channel::ChannelSdk::CurrentActivity().LoginCalls(), 1);
    EXPECT_TRUE(Engine::Files::Exists(CachedTableInfo()));
    EXPECT_FALSE(Game::Config::l_RoomConfig::List().empty());
    EXPECT_EQ(Game::LoadResourceController::OpeningHotel, 1);
    // Beside the sequence, the start scene's content-server client read the game-information file.
    auto client = Engine::SceneObject::FindObjectOfType<AppCdnDataManager>();
    ASSERT_TRUE(client);
    ASSERT_TRUE(client->ServerCdnDataInfo().has_value());
    EXPECT_NE(client->ServerCdnDataInfo()->Find("1.0.0"), nullptr);
    // The loading window closed with the login; the splash closed with the scene.
    const auto* huds = launch.Start()->Huds();
    launch.RunUntil([&] { return huds->AdditionalCount() == 0; }, 10);
    EXPECT_EQ(huds->AdditionalCount(), 0);
}

TEST_F(LaunchPlayTest, TheSameLaunchServedOverLoopbackHttpPlays) {
    httplib::Server server;
    const std::string root = Game::Config::DefaultContentServer().substr(std::string("file://").size());
    ASSERT_TRUE(server.set_mount_point("/", root));
    const int port = server.bind_to_any_port("127.0.0.1");
    std::thread serving([&] { server.listen_after_bind(); });
    {
        Launch launch(data.path(), {false, "http://127.0.0.1:" + std::to_string(port)});
        EXPECT_TRUE(launch.RunUntil([&] { return launch.Playing(); }));
        EXPECT_TRUE(Engine::Files::Exists(CachedTableInfo()));
    }
    server.stop();
    serving.join();
}

TEST_F(LaunchPlayTest, LaterLaunchesPlayFromTheCacheWhenOfflineOrWhenTheServerIsDown) {
    {
        Launch online(data.path(), {});
        ASSERT_TRUE(online.RunUntil([&] { return online.Playing(); }));
        // A returning player: the launch that reached play remembers it, so the device is no
        // longer one that never started online.
        EXPECT_EQ(Engine::PlayerPrefs::GetInt(GameStartBehaviour::GameFirstLoadKey), 1);
    }
    {
        // A server that refuses every connection: the cached tables carry the start.
        Launch serverDown(data.path(), {false, "http://127.0.0.1:1"});
        EXPECT_TRUE(serverDown.RunUntil([&] { return serverDown.Playing(); }));
    }
    // The first launch without network plays from the cache at once: no notice.
    Launch offline(data.path(), {true, ""});
    EXPECT_TRUE(offline.RunUntil([&] { return offline.Playing(); }));
    EXPECT_EQ(Channel::ChannelSdk::CurrentActivity().LoginCalls(), 0);
}

// A channel setting of the wrong type once kept the launch on its loading window for good.
TEST_F(LaunchPlayTest, AWrongTypedChannelSettingIsWarnedAboutAndTheLaunchPlays) {
    UseChannel({{"notchHeight", "tall"}});
    Engine::LogCapture log;
    Launch launch(data.path(), {});
    EXPECT_TRUE(launch.RunUntil([&] { return launch.Playing(); }));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "\"channel.notchHeight\""));
}

// A server that takes the connection and then never answers, or drips a byte at a time: the
// launch plays from the cache once its one deadline has passed (not after every request's own
// time-out, one after another), and the loading window's bar keeps moving meanwhile. Frames run
// here as a window runs them, in real time without waiting for the network.
TEST_F(LaunchPlayTest, AStallingServerPlaysFromTheCacheByTheLaunchDeadline) {
    {
        Launch online(data.path(), {});
        ASSERT_TRUE(online.RunUntil([&] { return online.Playing(); }));
    }
    constexpr int kDeadlineSeconds = 2;
    Engine::Files::WriteText(data.path() / "settings.json",
                             nlohmann::json{{"onlineLaunchDeadlineSeconds", kDeadlineSeconds}}.dump());
    for (const auto mode : {TestSupport::StallingServer::Mode::Silent, TestSupport::StallingServer::Mode::Drip}) {
        SCOPED_TRACE(mode == TestSupport::StallingServer::Mode::Silent ? "silent" : "drip");
        TestSupport::StallingServer server(mode);
        Engine::LogCapture log;
        const auto started = std::chrono::steady_clock::now();
        Launch launch(data.path(), {false, server.Root()});
        bool crept = false; // the bar shown between the 30 % and 40 % steps
        std::optional<double> loggedIn; // seconds until the network part of the launch was over
        while (!loggedIn && std::chrono::steady_clock::now() - started < std::chrono::seconds(20)) {
            launch.world.RunFrame(TestSupport::kFrameStep);
            if (!loggedIn && log.Contains(Engine::LogLevel::Info, "launch: logged in"))
                loggedIn = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
            if (NetConnectSceneManager::ExistInstance()) {
                if (auto* loading = NetConnectSceneManager::Instance()->LoadingHud(); loading && loading->View())
                    if (const float fill = loading->View()->_fillBarImage->fillAmount(); fill > 0.305f && fill < 0.4f)
                        crept = true;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        ASSERT_TRUE(loggedIn);
        EXPECT_TRUE(launch.RunUntil([&] { return launch.Playing(); })) << "on the cached tables";
        std::printf("launch against a stalling server logged in after %.2f s (deadline %d s)\n", *loggedIn,
                    kDeadlineSeconds);
        EXPECT_LT(*loggedIn, kDeadlineSeconds + 1.5);
        EXPECT_GT(server.Connections(), 0);
        EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "the table step ran past its deadline"));
        EXPECT_TRUE(crept) << "the bar crept on while the server stalled";
    }
}

TEST_F(LaunchPlayTest, AFirstOfflineLaunchShowsTheNetworkNoticeAndQuitsOnConfirm) {
    Launch launch(data.path(), {true, ""});
    using Dialog = Game::UI::Hud::AffirmHudMediator<std::string>;
    ASSERT_TRUE(launch.RunUntil(
        [&] {
            return launch.Start() && launch.Start()->Huds() &&
                   launch.Start()->Huds()->IsAdditionalHud<Dialog>();
        },
        5));
    auto* huds = launch.Start()->Huds();
    EXPECT_EQ(Engine::PlayerPrefs::GetInt(GameStartBehaviour::GameFirstLoadKey), 1);
    const auto* dialog = dynamic_cast<const Dialog*>(huds->AdditionalAt(huds->AdditionalCount() - 1));
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->Title, "提示");
    EXPECT_EQ(dialog->Msg, "第一次进入游戏请开启网络！");
    EXPECT_TRUE(dialog->IsOnlyAffirm);
    EXPECT_FALSE(Engine::Application::IsQuitRequested());
    dialog->View()->AffirmButton()->onClick();
    EXPECT_TRUE(Engine::Application::IsQuitRequested());
    EXPECT_FALSE(launch.Playing());
}

// A stored hotel with no scene in the build (none, negative, past the last, a server
// default) starts hotel 1 with a warning; the splash never waits for a missing scene.
TEST_F(LaunchPlayTest, AStoredHotelWithNoSceneStartsHotelOne) {
    {
        Launch online(data.path(), {});
        ASSERT_TRUE(online.RunUntil([&] { return online.Playing(); }));
    }
    for (const int stored : {0, -2, 4, 9}) {
        {
            Launch before(data.path(), {true, ""});
            ASSERT_TRUE(before.RunUntil([&] { return before.Playing(); })) << stored;
            auto& model = *Game::LoadResourceController::GetInstance().mGameManager->Model;
            model.SetHotel(stored);
            model.Save();
        }
        Engine::LogCapture log;
        Launch launch(data.path(), {true, ""});
        EXPECT_TRUE(launch.RunUntil([&] { return launch.Playing(); })) << stored;
        EXPECT_EQ(Game::LoadResourceController::OpeningHotel, 1) << stored;
        EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "has no scene in this build")) << stored;
    }
}

// A game state that closes windows and stores a value as it goes (what the play state does).
struct ClosingState : Game::States::GameState {
    Game::Managers::HudManager* huds = nullptr;
    int* windowsAtDispose = nullptr;
    void Initialize() override {}
    void Dispose() override {
        *windowsAtDispose = huds->AdditionalCount();
        huds->HideAdditional<Game::UI::Hud::AffirmHudMediator<std::string>>();
        Engine::PlayerPrefs::SetInt("ClosedAtTeardown", 1);
    }
};

// Tearing the start object down: the current state is disposed while the window manager
// still stands, and the last save comes after it.
TEST_F(LaunchPlayTest, TeardownDisposesTheStatesBeforeTheWindowsAndSavesLast) {
    Launch launch(data.path(), {true, ""}); // the network notice stays open
    ASSERT_TRUE(launch.RunUntil([&] { return launch.Start() && launch.Start()->Huds(); }, 5));
    GameStartBehaviour* start = launch.Start();
    int windowsAtDispose = -1;
    auto state = std::make_unique<ClosingState>();
    state->huds = start->Huds();
    state->windowsAtDispose = &windowsAtDispose;
    start->StateManager()->SwitchToState(std::move(state));

    Engine::SceneObject::DestroyImmediate(start->gameObject());
    EXPECT_EQ(windowsAtDispose, 1);
    // Written to disk by the teardown itself, while the store is still open.
    sqlite3* raw = nullptr;
    ASSERT_EQ(sqlite3_open_v2((data.path() / Engine::PlayerPrefs::FileName).c_str(), &raw, SQLITE_OPEN_READONLY,
                              nullptr),
              SQLITE_OK);
    sqlite3_stmt* statement = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(raw, "SELECT value FROM prefs WHERE key = 'ClosedAtTeardown'", -1, &statement,
                                 nullptr),
              SQLITE_OK);
    EXPECT_EQ(sqlite3_step(statement), SQLITE_ROW);
    sqlite3_finalize(statement);
    sqlite3_close(raw);
}

TEST_F(LaunchPlayTest, AFailedLoginIsRetriedUntilItSucceeds) {
    UseChannel({{"loginFailures", 2}});
    Launch launch(data.path(), {});
    ASSERT_TRUE(launch.RunUntil([&] { return launch.Playing(); }));
    EXPECT_EQ(Channel::ChannelSdk::CurrentActivity().LoginCalls(), 3);
}

TEST_F(LaunchPlayTest, ALogoutAndALoginAsAnotherUserKeepsTheFirstAccountsData) {
    UseChannel({{"loginUser", "playerA"}});
    Launch launch(data.path(), {});
    ASSERT_TRUE(launch.RunUntil([&] { return launch.Playing(); }));
    auto& manager = *Game::LoadResourceController::GetInstance().mGameManager;
    ASSERT_EQ(manager.Model->AccountID, "playerA");
    manager.Model->SaveCash(4321);
    manager.Model->Save();

    Channel::ChannelSdk& sdk = Channel::ChannelSdk::CurrentActivity();
    sdk.MutableSettings().loginUser = "playerB";
    sdk.SendLogout();
    ASSERT_TRUE(launch.RunUntil([&] {
        auto* hub = Game::LoadResourceController::GetInstance().mGameManager;
        return launch.Playing() && hub && hub->Model->AccountID == "playerB";
    }));
    auto& second = *Game::LoadResourceController::GetInstance().mGameManager;
    EXPECT_EQ(sdk.LoginCalls(), 2);
    EXPECT_EQ(second.Model->Cash(), 100);
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("playerA_Cash1"), 4321);
}

TEST_F(LaunchPlayTest, ANewInstallWhoseServerIsDownShowsTheNetworkNoticeInsteadOfWaitingForever) {
    Launch launch(data.path(), {false, "http://127.0.0.1:1"});
    using Dialog = Game::UI::Hud::AffirmHudMediator<std::string>;
    ASSERT_TRUE(launch.RunUntil([&] {
        return launch.Start() && launch.Start()->Huds() && launch.Start()->Huds()->IsAdditionalHud<Dialog>();
    }));
    EXPECT_FALSE(launch.Start()->Huds()->IsAdditionalHud<Game::UI::Hud::LoadingHudMediator>());
    EXPECT_FALSE(launch.Playing());
    EXPECT_EQ(Channel::ChannelSdk::CurrentActivity().LoginCalls(), 0);
}

} // namespace
