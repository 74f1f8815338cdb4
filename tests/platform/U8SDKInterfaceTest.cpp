/*
 * Tests the bridge between the game and the channel SDK: logout support, failing calls, creation
 * of the shared instance and the event lists. Some tests build a bridge on a ChannelSdk of their
 * own with chosen settings, and one goes through U8SDKInterface::Instance(). No frame loop runs
 * here, so a test that expects a message has to advance the frame count and drain the main thread
 * queue itself.
 */
#include "platform/sdk/U8SDKInterfaceAndroid.h"

#include "engine/core/Log.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/Time.h"
#include "engine/device/Application.h"

#include <gtest/gtest.h>

#include <random>

namespace {

class U8SDKInterfaceTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = std::filesystem::temp_directory_path() / ("u8-" + std::to_string(std::random_device{}()));
        std::filesystem::create_directories(folder);
        // Empties what earlier tests may have left queued, so it is not delivered in the middle of
        // this one.
        Engine::MainThreadQueue::Drain();
    }
    void TearDown() override {
        U8SDKInterface::ResetInstance();
        Channel::ChannelSdk::ResetCurrentActivity();
        Engine::Application::SetPersistentDataPath({});
        std::filesystem::remove_all(folder);
    }
    std::filesystem::path folder;
};

TEST_F(U8SDKInterfaceTest, LogoutIsSentOnlyWhenTheChannelSupportsIt) {
    for (const bool supported : {true, false}) {
        Channel::ChannelSettings settings;
        settings.supportLogout = supported;
        Channel::ChannelSdk sdk(settings, folder);
        std::vector<std::string> messages;
        sdk.SetMessageSink(
            [&](const std::string& method, const std::string&) { messages.push_back(method); });
        U8SDKInterfaceAndroid bridge(sdk);
        EXPECT_EQ(bridge.Logout(), supported);
        // The message waits in the queue; moving on one frame and draining delivers it. Without
        // this step the supported case would find no message.
        ++Engine::Time::frameCount;
        Engine::MainThreadQueue::Drain();
        EXPECT_EQ(messages.size(), supported ? 1u : 0u);
    }
}

TEST_F(U8SDKInterfaceTest, AFailingCallIsLoggedOnceAndAnswersEmpty) {
    Channel::ChannelSettings settings;
    settings.channelNameFails = true;
    Channel::ChannelSdk sdk(settings, folder);
    U8SDKInterfaceAndroid bridge(sdk);
    // Starts after the bridge is built, so the count of 1 covers the failing call alone.
    Engine::LogCapture log;
    EXPECT_EQ(bridge.ChannelName(), "");
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 1);
}

TEST_F(U8SDKInterfaceTest, InstanceRetriesUntilTheChannelCanBeReached) {
    Engine::Application::SetPersistentDataPath({});
    // Without a data folder the channel cannot be reached. The failed attempt must leave no
    // half-made instance behind, or the call after the path is set could not succeed.
    EXPECT_THROW(U8SDKInterface::Instance(), Channel::ChannelCallError);
    Engine::Application::SetPersistentDataPath(folder);
    U8SDKInterface& bridge = U8SDKInterface::Instance();
    EXPECT_EQ(&bridge, &U8SDKInterface::Instance());
    EXPECT_EQ(bridge.ChannelName(), "oskiv");
}

TEST_F(U8SDKInterfaceTest, EventsAreMulticastAndRemoveTakesTheLastEqualHandler) {
    U8SDKInterfaceDefault bridge;
    struct Counter {
        int calls = 0;
        void Hit() { ++calls; }
    } counter;
    // The same object and method are added twice on purpose: equal handlers are kept side by side,
    // so one raise makes two calls.
    bridge.OnAdsComplete += {&counter, &Counter::Hit};
    bridge.OnAdsComplete += {&counter, &Counter::Hit};
    bridge.OnAdsComplete();
    EXPECT_EQ(counter.calls, 2);
    bridge.OnAdsComplete -= {&counter, &Counter::Hit};
    bridge.OnAdsComplete();
    // One removal takes away one of the two, so the total goes from 2 to 3. Had both been removed
    // it would have stayed at 2.
    EXPECT_EQ(counter.calls, 3);
}

} // namespace
