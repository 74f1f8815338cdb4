// A start without network in the hotel executable: it sends no request at all (the game
// information and the hot-fix patch included) and plays with the patch an earlier online start
// stored. The download server is a loopback server serving the build's content tree, which
// counts every request.
#include <string>

#include <gtest/gtest.h>

#include "BuildPaths.h"
#include "tests/support/HotelProcess.h"
#include "tests/support/LoopbackHttpServer.h"
#include "tests/support/PlayTest.h"

namespace {

#ifdef HOTEL_CONTENT_SERVER_DIR
TEST(OfflineApp, AStartWithoutNetworkSendsNothingAndPlaysWithTheStoredPatch) {
    TestSupport::LoopbackHttpServer server;
    server.ServeFolder(HOTEL_CONTENT_SERVER_DIR);
    TestSupport::TempDataFolder data;
    const std::string arguments =
        "--headless --seconds 8 --content-url " + server.Root() + " --data-dir '" + data.path().string() + "'";

    const TestSupport::HotelRun online = TestSupport::RunHotel(arguments, "", true);
    ASSERT_EQ(online.exitCode, 0) << online.out;
    ASSERT_NE(online.out.find("hot-fix patch loaded: version 1.0.1"), std::string::npos) << online.out;
    const int sent = server.Requests();
    ASSERT_GT(sent, 0);

    // The first start that finds no network is refused once (its notice), the next one plays.
    for (const char* start : {"first", "second"}) {
        SCOPED_TRACE(start);
        const TestSupport::HotelRun offline = TestSupport::RunHotel("--offline " + arguments, "", true);
        ASSERT_EQ(offline.exitCode, 0) << offline.out;
        EXPECT_EQ(server.Requests(), sent) << "no request at all:\n" << offline.out;
        EXPECT_NE(offline.out.find("no network: the stored hot-fix patch is loaded: version 1.0.1"),
                  std::string::npos)
            << offline.out;
        EXPECT_EQ(offline.out.find("hot-fix patch not fetched"), std::string::npos) << offline.out;
    }
    const TestSupport::HotelRun played = TestSupport::RunHotel("--offline " + arguments, "", true);
    EXPECT_NE(played.out.find("launch: play hotel 1"), std::string::npos) << played.out;
    EXPECT_EQ(server.Requests(), sent);
}

// A device that never had network has no stored patch: nothing is sent, play is unpatched.
TEST(OfflineApp, AFirstStartWithoutNetworkSendsNothingAndRunsUnpatched) {
    TestSupport::LoopbackHttpServer server;
    server.ServeFolder(HOTEL_CONTENT_SERVER_DIR);
    TestSupport::TempDataFolder data;
    const TestSupport::HotelRun offline = TestSupport::RunHotel(
        "--headless --offline --seconds 4 --content-url " + server.Root() + " --data-dir '" + data.path().string() + "'",
        "", true);
    ASSERT_EQ(offline.exitCode, 0) << offline.out;
    EXPECT_EQ(server.Requests(), 0) << offline.out;
    EXPECT_NE(offline.out.find("no network and no stored hot-fix patch"), std::string::npos) << offline.out;
}
#endif

} // namespace
