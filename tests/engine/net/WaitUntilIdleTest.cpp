/*
 * Checks that a true result from WaitUntilIdle means each sent request, failed ones included, has
 * its answer waiting in the main-thread queue.
 */
#include "engine/core/MainThreadQueue.h"
#include "engine/files/Files.h"
#include "engine/net/WebRequest.h"
#include "tests/support/PlayTest.h"

#include <gtest/gtest.h>

namespace {

TEST(WebRequestWaitUntilIdle, EveryAnswerIsQueuedWhenItReturnsSoOneDrainDeliversThemAll) {
    TestSupport::TempDataFolder folder;
    std::vector<Engine::WebRequest> requests;
    for (int i = 0; i < 4; ++i) {
        const auto file = folder.path() / ("f" + std::to_string(i));
        ASSERT_TRUE(Engine::Files::WriteText(file, "body " + std::to_string(i)));
        requests.push_back(Engine::WebRequest::Get("file://" + file.string()));
        requests.back().Send();
    }
    // A file that does not exist, so that a failure is among the answers waited for.
    requests.push_back(Engine::WebRequest::Get("file://" + (folder.path() / "missing").string()));
    requests.back().Send();

    ASSERT_TRUE(Engine::WebRequest::WaitUntilIdle(10.0));
    // Drained once and not in a loop: an answer queued after WaitUntilIdle returned would be
    // missed and fail the checks below.
    Engine::MainThreadQueue::Drain();
    for (int i = 0; i < 4; ++i) {
        ASSERT_TRUE(requests[i].isDone()) << i;
        EXPECT_EQ(requests[i].response().text(), "body " + std::to_string(i));
    }
    ASSERT_TRUE(requests[4].isDone());
    EXPECT_FALSE(requests[4].response().succeeded());
    EXPECT_TRUE(Engine::WebRequest::WaitUntilIdle(0.0)); // nothing in flight: returns at once
    Engine::WebRequest::Shutdown();
}

} // namespace
