/*
 * Plays the game's side of the channel SDK: a test sets the outcomes in ChannelSettings, makes
 * calls by method name and compares the messages that come back. Make wires the SDK's sink to the
 * fixture's received list, and Frame moves the frame counter on and drains the main-thread queue,
 * which is when replies arrive. A test that expects an answer therefore has to run Frame between
 * the call and the check.
 */
#include "channel/ChannelSdk.h"
#include "engine/core/Log.h"

#include "engine/core/MainThreadQueue.h"
#include "engine/core/Time.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace {

using Message = std::pair<std::string, std::string>;

class ChannelSdkTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = std::filesystem::temp_directory_path() /
                 ("channel-test-" + std::to_string(std::random_device{}()));
        std::filesystem::create_directories(folder);
        // The queue is shared by the whole process, so work an earlier test left in it is run off
        // before this test records anything.
        Engine::MainThreadQueue::Drain();
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    Channel::ChannelSdk Make(Channel::ChannelSettings settings = {}) {
        Channel::ChannelSdk sdk(std::move(settings), folder);
        // The sink captures the fixture and not the local sdk, so it stays valid when the SDK is
        // returned by value. The fixture has to outlive the SDK for the same reason.
        sdk.SetMessageSink([this](const std::string& method, const std::string& text) {
            received.emplace_back(method, text);
        });
        return sdk;
    }

    // One frame of the loop as far as the SDK can see it.
    void Frame() {
        // The counter goes up before the drain: a reply waits for a later frame, and draining
        // within the frame of the call delivers nothing.
        ++Engine::Time::frameCount;
        Engine::MainThreadQueue::Drain();
    }

    std::vector<std::string> Methods() const {
        std::vector<std::string> names;
        for (const auto& message : received)
            names.push_back(message.first);
        return names;
    }

    std::filesystem::path folder;
    std::vector<Message> received;
};

TEST_F(ChannelSdkTest, AnswersArriveOnALaterFrameNeverDuringTheCall) {
    auto sdk = Make();
    sdk.Call("login");
    Engine::MainThreadQueue::Drain(); // same frame
    EXPECT_TRUE(received.empty());
    Frame();
    ASSERT_EQ(Methods(), std::vector<std::string>{"OnLoginSuc"});
}

TEST_F(ChannelSdkTest, LoginFailsTheConfiguredNumberOfTimesThenSucceedsWithAStableGuestId) {
    Channel::ChannelSettings settings;
    settings.loginFailures = 2;
    auto sdk = Make(settings);
    // With two failures configured, calls 0 and 1 fail and call 2 succeeds. Each call gets its own
    // frame, so the answers stay in step with the calls.
    for (int i = 0; i < 3; ++i) {
        sdk.Call("login");
        Frame();
    }
    ASSERT_EQ(Methods(), (std::vector<std::string>{"OnLoginFail", "OnLoginFail", "OnLoginSuc"}));
    // A failed login has to carry a text in resultMsg.
    EXPECT_EQ(nlohmann::json::parse(received[0].second)["resultMsg"].get<std::string>().empty(), false);

    const auto result = nlohmann::json::parse(received[2].second);
    EXPECT_TRUE(result["isSuc"].get<bool>());
    const std::string user = result["userID"];
    // This second SDK shares the folder with the first but has default settings, so the guest id
    // does not depend on the configured failures.
    EXPECT_FALSE(user.empty());
    // Another start on the same install signs in as the same guest.
    EXPECT_EQ(Make().GuestAccountId(), user);
}

TEST_F(ChannelSdkTest, ANamedUserLogsInAsThatUser) {
    Channel::ChannelSettings settings;
    settings.loginUser = "player2";
    auto sdk = Make(settings);
    sdk.Call("login");
    Frame();
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(nlohmann::json::parse(received[0].second)["userID"], "player2");
}

TEST_F(ChannelSdkTest, AdvertOutcomesSendTheirMessagesInOrder) {
    // One frame delivers the whole sequence. An advert closed early lacks OnAdsComplete, and a
    // failed one sends neither OnAdsShow nor OnAdsClose.
    const std::vector<std::pair<std::string, std::vector<std::string>>> cases = {
        {"complete", {"OnAdsShow", "OnAdsComplete", "OnAdsClose"}},
        {"close", {"OnAdsShow", "OnAdsClose"}},
        {"fail", {"OnAdsFailed"}},
    };
    for (const auto& [outcome, expected] : cases) {
        // The list belongs to the fixture and outlives each SDK of the loop, so it is emptied or
        // the previous outcome's messages would be compared too.
        received.clear();
        Channel::ChannelSettings settings;
        settings.advert = outcome;
        auto sdk = Make(settings);
        sdk.Call("rewardAd");
        Frame();
        EXPECT_EQ(Methods(), expected) << outcome;
    }
}

TEST_F(ChannelSdkTest, ShareOutcomesAndPayloadAreKept) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"success", "OnShareSuc"}, {"fail", "OnShareFailed"}, {"cancel", "OnShareCancel"}};
    for (const auto& [outcome, expected] : cases) {
        received.clear();
        Channel::ChannelSettings settings;
        settings.share = outcome;
        auto sdk = Make(settings);
        sdk.Call("share", std::string(R"({"title":"t"})"));
        Frame();
        EXPECT_EQ(Methods(), std::vector<std::string>{expected}) << outcome;
        // The payload is kept whatever the outcome, also after a failed or cancelled share.
        EXPECT_EQ(sdk.LastSharePayload(), R"({"title":"t"})");
    }
}

TEST_F(ChannelSdkTest, QueriesFollowTheSettingsAndUnknownMethodsRaise) {
    Channel::ChannelSettings settings;
    settings.supportLogout = false;
    settings.channelNameFails = true;
    auto sdk = Make(settings);
    EXPECT_FALSE(sdk.CallBool("isSupportLogout"));
    EXPECT_TRUE(sdk.CallBool("isSupportExit"));
    EXPECT_EQ(sdk.CallInt("getNotchHeight"), 0);
    EXPECT_THROW(sdk.CallString("getChannelName"), Channel::ChannelCallError);
    EXPECT_THROW(sdk.Call("noSuchMethod"), Channel::ChannelCallError);
    // A known name is not enough: login works through Call but raises when asked for a bool.
    EXPECT_THROW(sdk.CallBool("login"), Channel::ChannelCallError);
}

TEST_F(ChannelSdkTest, SettingsReadFromJsonKeepDefaultsForAbsentKeys) {
    // A null counts like an absent key: loginUser stays empty, and a login then uses the guest
    // account.
    const auto settings = Channel::ChannelSettings::FromJson(
        nlohmann::json::parse(R"({"loginFailures":3,"advert":"close","loginUser":null})"));
    EXPECT_EQ(settings.loginFailures, 3);
    EXPECT_EQ(settings.advert, "close");
    EXPECT_EQ(settings.share, "success");
    EXPECT_EQ(settings.channelName, "oskiv");
    EXPECT_TRUE(settings.loginUser.empty());
}

// A value of the wrong type keeps its default (one warning names it); nothing throws.
TEST_F(ChannelSdkTest, SettingsOfTheWrongTypeKeepTheirDefaults) {
    // The capture has to exist before FromJson runs, as the warnings are logged while the settings
    // are read.
    Engine::LogCapture log;
    // Four of the five values are unusable: a string for a number, a number for a bool, 1e300,
    // which is beyond the range of an int, and an array for a string. The fifth, replyFrames, is
    // still read, so a bad key does not stop the ones beside it.
    const auto settings = Channel::ChannelSettings::FromJson(nlohmann::json::parse(
        R"({"notchHeight":"tall","supportExit":1,"loginFailures":1e300,"advert":["fail"],"replyFrames":2})"));
    EXPECT_EQ(settings.notchHeight, 0);
    EXPECT_TRUE(settings.supportExit);
    EXPECT_EQ(settings.loginFailures, 0);
    EXPECT_EQ(settings.advert, "complete");
    EXPECT_EQ(settings.replyFrames, 2);
    for (const char* key : {"channel.notchHeight", "channel.supportExit", "channel.loginFailures", "channel.advert"})
        EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, key)) << key;
}

} // namespace
