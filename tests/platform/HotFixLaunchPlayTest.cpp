// The hot-fix patch in a real launch: the start scene's content-server client fetches it beside
// the connection sequence, and play is reached whether the patch loads or is refused.
#include "engine/core/Log.h"
#include "engine/files/Files.h"
#include "engine/hotpatch/HotPatchRuntime.h"
#include "tests/support/GameLaunch.h"
#include "tests/support/LoopbackHttpServer.h"
#include "tests/support/PlayTest.h"

#include <gtest/gtest.h>
#include "BuildPaths.h"

namespace {

constexpr const char* kRadius = "GameConfig.GetPlayerCashPileRadius";

TEST(HotFixLaunchPlayTest, TheBuildsOwnServerGivesTheSignedPatchAndPlayRunsPatched) {
    TestSupport::TempDataFolder data;
    Engine::LogCapture log;
    TestSupport::GameLaunch launch(data.path(), {});
    ASSERT_TRUE(launch.RunUntil([&] { return launch.Playing(); }));
    EXPECT_TRUE(Engine::HotPatchRuntime::Active().HasHook(kRadius));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, "hot-fix patch loaded: version 1.0.1"));
}

#ifdef HOTEL_CONTENT_SERVER_DIR
TEST(HotFixLaunchPlayTest, ATamperedPatchIsRefusedAndPlayIsReachedUnpatched) {
    TestSupport::LoopbackHttpServer server;
    server.ServeFolder(HOTEL_CONTENT_SERVER_DIR);
    const std::string path = "/patch/hotel/game/Android/1.0.1/hotfix.patch";
    std::string patch = Engine::Files::ReadText(std::string(HOTEL_CONTENT_SERVER_DIR) + path).value_or("");
    ASSERT_FALSE(patch.empty());
    patch.back() ^= 1;
    server.Serve(path, patch);

    TestSupport::TempDataFolder data;
    Engine::LogCapture log;
    TestSupport::GameLaunch launch(data.path(), {.contentUrl = server.Root()});
    ASSERT_TRUE(launch.RunUntil([&] { return launch.Playing(); }));
    // The patch request ran beside the launch and was answered.
    ASSERT_TRUE(launch.RunUntil(
        [&] { return log.Contains(Engine::LogLevel::Warning, "hot-fix patch 1.0.1 refused"); }, 120));
    EXPECT_EQ(server.Requests(path), 1);
    EXPECT_FALSE(Engine::HotPatchRuntime::Active().Loaded());
}
#endif

} // namespace
