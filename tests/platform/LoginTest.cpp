/*
 * Runs automatic logins against the local channel SDK and checks what SocialManager and the
 * U8SDKCallback receiver hold afterwards. StartLogin installs the callbacks and begins the login;
 * RunUntil then advances frames until a counter in the fixture shows that an outcome has arrived,
 * and the tests read the login state after that. The bridge instance, the channel's current
 * activity, the TapDBUtil service and the preferences belong to the process rather than to a test,
 * so TearDown resets or closes them.
 */
#include "platform/login/SocialManager.h"

#include "channel/ChannelSdk.h"
#include "engine/core/Log.h"
#include "engine/device/Settings.h"
#include "engine/files/Files.h"
#include "engine/prefs/PlayerPrefs.h"
#include "platform/analytics/TapDBUtil.h"
#include "platform/sdk/CrashReportAgent.h"
#include "platform/sdk/U8SDKCallback.h"
#include "platform/sdk/U8SDKInterface.h"
#include "tests/support/PlayTest.h"

#include <gtest/gtest.h>

namespace {

// The login against the local channel SDK, driven frame by frame.
class LoginTest : public TestSupport::EngineTest {
protected:
    void SetUp() override { Engine::PlayerPrefs::Open(dataFolder.path()); }
    // The exact LoginCalls() counts of 1 and 3 below rely on each test starting with a fresh
    // activity.
    void TearDown() override {
        U8SDKInterface::ResetInstance();
        Channel::ChannelSdk::ResetCurrentActivity();
        TapDBUtil::ResetService();
        Engine::PlayerPrefs::Close();
    }

    // The file holds nothing but the channel object. It has to be written before Reload(), which
    // is what makes the new values count.
    void UseChannel(const nlohmann::json& channel) {
        Engine::Files::WriteText(dataFolder.path() / "settings.json",
                                 nlohmann::json{{"channel", channel}}.dump());
        Engine::Settings::Reload();
    }

    // Runs one automatic login the way the connection sequence does; counts its outcomes.
    void StartLogin() {
        auto social = SocialManager::Instance();
        // Set before Initialize(), because the login coroutine is started from inside this
        // callback.
        social->InitializeCallback = [this] {
            auto manager = SocialManager::Instance();
            // Both handlers are assigned rather than added, so a test that calls StartLogin three
            // times still counts each outcome once.
            manager->SuccessAutoLoginCallback = [this] { ++successes; };
            manager->FailLoginCallback = [this] { ++failures; };
            manager->StartCoroutine(manager->StartAutoLogin());
        };
        social->Initialize();
    }

    // GoogleTest builds a new fixture for each test, so both counters start at zero and add up
    // over all logins of one test.
    int successes = 0;
    int failures = 0;
};

TEST_F(LoginTest, AFirstLaunchLogsInOnceThroughTheChannelAndNeverAsGuest) {
    StartLogin();
    ASSERT_TRUE(RunUntil(30, [&] { return successes > 0; }));
    EXPECT_EQ(Channel::ChannelSdk::CurrentActivity().LoginCalls(), 1);
    auto social = SocialManager::Instance();
    EXPECT_EQ(social->GetSocialState(LoginCode::Guest), ConnectState::UNDEFINED);
    const U8LoginResult* result = social->GetChinaLoginData();
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(*result->userID, Channel::ChannelSdk::CurrentActivity().GuestAccountId());
    // The receiver object exists once, with its agents, however often it is asked for.
    const auto receiver = U8SDKCallback::Instance();
    ASSERT_TRUE(receiver);
    EXPECT_EQ(U8SDKCallback::InitCallback(), receiver);
    auto object = Engine::GameObject::Find(U8SDKCallback::ObjectName);
    ASSERT_TRUE(object);
    EXPECT_EQ(object->GetComponents<U8SDKCallback>().size(), 1u);
    EXPECT_EQ(object->GetComponents<CrashReportAgent>().size(), 1u);
    EXPECT_EQ(object->GetComponents<TapDBUtil>().size(), 1u);
}

TEST_F(LoginTest, FailuresAreRetriedUntilTheFirstSuccess) {
    UseChannel({{"loginFailures", 2}});
    Engine::LogCapture log;
    for (int attempt = 0; attempt < 3; ++attempt) {
        // Waiting on the sum lets an attempt end either way. With two failures configured the sum
        // goes 0 to 1, 1 to 2 and 2 to 3, the last step being the success.
        const int before = successes + failures;
        StartLogin();
        ASSERT_TRUE(RunUntil(30, [&] { return successes + failures > before; })) << attempt;
    }
    EXPECT_EQ(failures, 2);
    EXPECT_EQ(successes, 1);
    EXPECT_EQ(Channel::ChannelSdk::CurrentActivity().LoginCalls(), 3);
    int failLines = 0;
    for (const auto& entry : log.Entries())
        failLines += entry.message == "[SocialManager] FailLogin!" ? 1 : 0;
    EXPECT_EQ(failLines, 2);
}

TEST_F(LoginTest, AResultThatCannotKeyASaveIsAFailureButStillReplacesTheData) {
    const std::vector<nlohmann::json> unusable = {
        {{"isSuc", false}, {"userID", "u1"}},
        {{"isSuc", true}, {"userID", ""}},
        {{"isSuc", true}},
        {{"isSuc", true}, {"userID", "../other"}},
    };
    StartLogin();
    ASSERT_TRUE(RunUntil(30, [&] { return successes > 0; }));
    auto social = SocialManager::Instance();
    auto& china = static_cast<SocialChina&>(*social->chinaLogin);
    for (const auto& payload : unusable) {
        // The payload goes straight to the login, without the channel or a coroutine, so the state
        // can be checked at once. Dereferencing the parse result relies on each payload being a
        // JSON object.
        china.LoginResult(*U8LoginResult::ParseLoginResult(payload.dump()));
        EXPECT_EQ(china.State, ConnectState::DISCONNECTED) << payload.dump();
        EXPECT_EQ(social->GetChinaLoginData(), nullptr) << payload.dump();
        // The record is replaced even though GetChinaLoginData() returns null: the getter
        // withholds data that the login itself still holds.
        ASSERT_TRUE(china.loginData) << payload.dump();
    }
}

TEST_F(LoginTest, ALogoutDisconnectsBothLoginsAndKeepsTheGuestIdReadable) {
    StartLogin();
    ASSERT_TRUE(RunUntil(30, [&] { return successes > 0; }));
    // Gives the logout a stored id to clear. The fallback "x" in the read below tells a key stored
    // as an empty string from a missing key, which would return "x".
    Engine::PlayerPrefs::SetString(SocialGuest::PlatformPidKey, "old-guest");
    auto social = SocialManager::Instance();
    social->DisconnectAll();
    EXPECT_EQ(Engine::PlayerPrefs::GetString(SocialGuest::PlatformPidKey, "x"), "");
    EXPECT_EQ(social->GetSocialState(LoginCode::China), ConnectState::DISCONNECTED);
    EXPECT_EQ(social->GetChinaLoginData(), nullptr);
    // With the id in memory emptied as well, GetID has to come up with one again instead of
    // returning the old member.
    social->guestLogin->id.clear();
    EXPECT_FALSE(social->GetID(LoginCode::Guest).empty());
}

} // namespace
