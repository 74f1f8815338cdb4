/*
 * Sends messages to the U8SDKCallback receiver by method name and text, and checks which events
 * the U8SDKInterface bridge raises for them. SetUp creates the receiver and subscribes to four
 * events of the bridge, whose handlers append to lists in the fixture. The tests then compare
 * those lists, so both the number and the order of events count.
 */
#include "platform/sdk/U8SDKCallback.h"

#include "channel/ChannelSdk.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "platform/analytics/TapDBUtil.h"
#include "platform/sdk/U8SDKInterface.h"
#include "tests/support/PlayTest.h"

#include <gtest/gtest.h>

namespace {

// The receiver's messages as the SDK sends them, and what the bridge raises for each.
class U8SDKCallbackTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        Engine::PlayerPrefs::Open(dataFolder.path());
        receiver = U8SDKCallback::InitCallback();
        U8SDKInterface& bridge = U8SDKInterface::Instance();
        // The handlers capture the fixture, so they must not outlive it; TearDown drops them by
        // resetting the bridge.
        bridge.OnLoginSuc += {this, [this](const U8LoginResult& result) { results.push_back(result); }};
        bridge.OnLoginFail += {this, [this](const std::string& message) { failures.push_back(message); }};
        bridge.OnAdsComplete += {this, [this] { adverts.push_back("complete"); }};
        bridge.OnAdsClose += {this, [this] { adverts.push_back("close"); }};
    }
    void TearDown() override {
        U8SDKInterface::ResetInstance();
        Channel::ChannelSdk::ResetCurrentActivity();
        TapDBUtil::ResetService();
        Engine::PlayerPrefs::Close();
    }

    Engine::Ref<U8SDKCallback> receiver;
    std::vector<U8LoginResult> results;
    std::vector<std::string> failures;
    // Both advert events share one list, which is what makes their order visible.
    std::vector<std::string> adverts;
};

TEST_F(U8SDKCallbackTest, LoginMessagesRaiseOneEventEach) {
    struct Case {
        const char* method;
        const char* text;
        bool isSuc;
        std::optional<std::string> userID;
        std::optional<std::string> username;
    };
    // A payload that cannot be parsed still raises OnLoginSuc, with isSuc false and no user. The
    // iOS text is split at '&' into user id, name and further parts: "u1&name&x&y" succeeds,
    // "u1&&x" keeps the id and an empty name but fails, and "u1&name" has too few parts to fill
    // anything.
    const Case successes[] = {
        {"OnLoginSuc", "", false, std::nullopt, std::nullopt},
        {"OnLoginSuc", "[1]", false, std::nullopt, std::nullopt},
        {"OnLoginSuc", R"({"isSuc":"True","userID":12345})", true, "12345", std::nullopt},
        {"OnLoginSucForIos", "u1&name&x&y", true, "u1", "name"},
        {"OnLoginSucForIos", "u1&&x", false, "u1", ""},
        {"OnLoginSucForIos", "u1&name", false, std::nullopt, std::nullopt},
    };
    for (const Case& c : successes) {
        // Cleared for each case, so a size of 1 means exactly one event for this message.
        results.clear();
        U8SDKCallback::SendToReceiver(c.method, c.text);
        ASSERT_EQ(results.size(), 1u) << c.method << " " << c.text;
        EXPECT_EQ(results[0].isSuc, c.isSuc) << c.text;
        EXPECT_EQ(results[0].userID, c.userID) << c.text;
        EXPECT_EQ(results[0].username, c.username) << c.text;
    }
    // A missing resultMsg or unreadable text still raises the failure event, with an empty
    // message, so a listener is not left waiting.
    const std::pair<const char*, const char*> fails[] = {
        {R"({"resultMsg":"x"})", "x"}, {"{}", ""}, {"not json", ""}};
    for (const auto& [text, message] : fails) {
        failures.clear();
        U8SDKCallback::SendToReceiver("OnLoginFail", text);
        ASSERT_EQ(failures.size(), 1u) << text;
        EXPECT_EQ(failures[0], message) << text;
    }
}

TEST_F(U8SDKCallbackTest, AnAdvertWatchedToItsEndCompletesBeforeItCloses) {
    Channel::ChannelSdk::CurrentActivity().Call("rewardAd");
    // The advert's events are not expected until frames have run.
    RunFrames(2);
    EXPECT_EQ(adverts, (std::vector<std::string>{"complete", "close"}));
}

TEST_F(U8SDKCallbackTest, TheReceiverIsMadeOnceAndKeptAcrossSceneLoads) {
    EXPECT_EQ(U8SDKCallback::InitCallback(), receiver);
    // Objects in this scene survive a scene load, so SDK messages still find their receiver after
    // one.
    EXPECT_EQ(receiver->gameObject().scene(), world->dontDestroyOnLoadScene());
}

} // namespace
