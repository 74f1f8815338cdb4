// The hotel executable, run as a child process the way scripts and CI run it.
#include <arpa/inet.h>
#include <chrono>
#include <cstdlib>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/tables/progression/l_TaskConfig.h"
#include "engine/device/LocalClock.h"
#include "engine/device/Settings.h"
#include "engine/files/Files.h"
#include "engine/prefs/PlayerPrefs.h"
#include "tests/support/HotelProcess.h"
#include "tests/support/PlayTest.h"

namespace {

using Result = TestSupport::HotelRun;
using TestSupport::BuildFolder;
using TestSupport::HotelBinary;
using TestSupport::RunHotel;
using TestSupport::StatusField;
using TestSupport::StatusText;

class HotelApp : public ::testing::Test {
protected:
    std::string DataDir() const { return "--data-dir '" + data.path().string() + "'"; }
    TestSupport::TempDataFolder data;
};

TEST_F(HotelApp, HeadlessRunPrintsOneStatusLinePerGameSecond) {
    const Result frames = RunHotel("--headless --frames 120 " + DataDir());
    EXPECT_EQ(frames.exitCode, 0);
    EXPECT_EQ(frames.out, "frame 60 time 1.00\nframe 120 time 2.00\n");
    const Result seconds = RunHotel("--headless --seconds 1 --fps 30 " + DataDir());
    EXPECT_EQ(seconds.exitCode, 0);
    EXPECT_EQ(seconds.out, "frame 30 time 1.00\n");
    EXPECT_TRUE(std::filesystem::exists(data.path() / Engine::PlayerPrefs::FileName));
}

TEST_F(HotelApp, SimulatePrintsTheSameChecksumForTheSameStoredState) {
    const Result first = RunHotel("simulate --frames 30 " + DataDir());
    const Result second = RunHotel("simulate --frames 30 " + DataDir());
    ASSERT_EQ(first.exitCode, 0);
    EXPECT_EQ(first.out.rfind("frames 30 checksum ", 0), 0u) << first.out;
    EXPECT_EQ(first.out, second.out);

    Engine::PlayerPrefs::Open(data.path());
    Engine::PlayerPrefs::SetInt("Cash", 120);
    Engine::PlayerPrefs::Close();
    const Result changed = RunHotel("simulate --frames 30 " + DataDir());
    EXPECT_NE(changed.out, first.out) << "the checksum covers the stored preferences";
}

TEST_F(HotelApp, DefaultDataFolderFollowsXdgDataHome) {
    const Result run = RunHotel("--frames 1", "XDG_DATA_HOME='" + data.path().string() + "'");
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_TRUE(std::filesystem::exists(data.path() / "hotel" / Engine::PlayerPrefs::FileName));
}

TEST_F(HotelApp, BadCommandLinesExitWithUsageError) {
    const char* cases[] = {"--frames",
                           "--frames x",
                           "--frames -3",
                           "--seconds nan",
                           "--bogus",
                           "simulate",
                           "--frames 1 --seconds 1",
                           "--fps 0",
                           "--input"};
    for (const char* arguments : cases) {
        EXPECT_EQ(RunHotel(std::string(arguments) + " " + DataDir()).exitCode, 2) << arguments;
    }
    EXPECT_EQ(RunHotel("--help").exitCode, 0);
    const Result version = RunHotel("--version");
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_EQ(version.out.rfind("hotel ", 0), 0u);
}

// A start that cannot happen is a failed run for the script that started it.
TEST_F(HotelApp, ADataFolderThatCannotBeMadeExitsNonZero) {
    const auto file = data.path() / "a-file";
    { std::FILE* made = std::fopen(file.c_str(), "w"); ASSERT_NE(made, nullptr); std::fclose(made); }
    for (const std::string& folder : {file.string(), (file / "below").string(), std::string("/proc/hotel-data")}) {
        const Result run = RunHotel("--headless --frames 10 --data-dir '" + folder + "'");
        EXPECT_EQ(run.exitCode, 1) << folder;
    }
}

// The notice of a first start without network shows in a headless run's log.
TEST_F(HotelApp, AHeadlessRunLogsTheDialogsItShows) {
    const Result run = RunHotel("--headless --offline --frames 30 " + DataDir(), "", true);
    EXPECT_NE(run.out.find("dialog: 提示: 第一次进入游戏请开启网络！"), std::string::npos) << run.out;
}

// The first playable frame, as a headless run reports it: the first run flies the intro (the
// skip offered 5 s in) before the main HUD opens; the next run opens it right away.
TEST_F(HotelApp, TheFirstRunLogsTheIntroFlightAndTheNextOpensTheHudAtOnce) {
    const Result first = RunHotel("--headless --seconds 30 " + DataDir(), "", true);
    ASSERT_EQ(first.exitCode, 0);
    const std::size_t flight = first.out.find("intro: hotel 1 flight begins");
    const std::size_t skip = first.out.find("intro: hotel 1 skip offered");
    const std::size_t hud = first.out.find("intro: hotel 1 over; the main HUD opens");
    ASSERT_NE(flight, std::string::npos) << first.out;
    ASSERT_NE(skip, std::string::npos);
    ASSERT_NE(hud, std::string::npos);
    EXPECT_LT(flight, skip);
    EXPECT_LT(skip, hud);

    const Result next = RunHotel("--headless --seconds 10 " + DataDir(), "", true);
    ASSERT_EQ(next.exitCode, 0);
    EXPECT_EQ(next.out.find("flight begins"), std::string::npos);
    const std::size_t start = next.out.find("intro: hotel 1 without a flight");
    ASSERT_NE(start, std::string::npos) << next.out;
    EXPECT_NE(next.out.find("intro: hotel 1 over; the main HUD opens", start), std::string::npos);
}

// A server that accepts the connection and never answers: a stop asked for during the
// download ends the run within a second, not after the request's time-out.
TEST_F(HotelApp, AStopDuringADownloadEndsTheRunAtOnce) {
    const int listener = ::socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_GE(listener, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ASSERT_EQ(::listen(listener, 8), 0);
    socklen_t length = sizeof address;
    ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);
    const std::string url = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port));

    const std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY '" + HotelBinary().string() +
                                "' --headless --content-url " + url + " " +
                                DataDir() + " >/dev/null 2>&1 & pid=$!; sleep 1; kill -TERM $pid; wait $pid";
    const auto start = std::chrono::steady_clock::now();
    const int status = std::system(command.c_str());
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    ::close(listener);
    EXPECT_TRUE(WIFEXITED(status)) << status;
    EXPECT_LT(seconds, 5.0) << "the stop waited for the download";
}

// The shipped save with toilet 1 (restocked), the parking, its waiter, two receptionists and two
// cleaners bought: left alone, guests pay at the toilet's cabins and the waiter lets a horse pass,
// and the status line shows the cash lying at both.
TEST_F(HotelApp, TheShippedPlacesSaveShowsGuestsAtTheCabinsAndHorsesPassing) {
    const std::string writer = "'" + (BuildFolder() / "tools" / "savegen").string() +
                               "' tests/fixtures/saves/hotel1-places '" + data.path().string() + "'";
    ASSERT_EQ(std::system(writer.c_str()), 0);
    const Result run = RunHotel("--headless --seconds 45 " + DataDir());
    ASSERT_EQ(run.exitCode, 0);
    const std::string last = run.out.substr(run.out.rfind("frame "));
    EXPECT_EQ(StatusField(last, "hotel"), 1) << last;
    EXPECT_GE(StatusField(last, "toilets"), 3) << "a guest left a cabin and paid: " << last;
    EXPECT_GE(StatusField(last, "parking"), 10) << "a horse was served and paid: " << last;
    EXPECT_EQ(StatusField(last, "cash"), 100) << "nobody collected or spent: " << last;
}

// The shipped hotel-2 save with the bar and its bartender, the canteen and its waiters, and the
// horse park with its stalls, saddles and stable hand bought: left alone, guests the reception
// sends to the bar are served there and pay, guests who go on to the canteen are brought their
// dishes by the waiters, eat and pay at their table, and guests sent to the park take a saddle,
// pay and ride.
TEST_F(HotelApp, TheShippedVenuesSaveServesGuestsAtTheBarTheCanteenAndTheHorsePark) {
    const std::string writer = "'" + (BuildFolder() / "tools" / "savegen").string() +
                               "' tests/fixtures/saves/hotel2-venues '" + data.path().string() + "'";
    ASSERT_EQ(std::system(writer.c_str()), 0);
    const Result run = RunHotel("--headless --seconds 90 " + DataDir(), "", true);
    ASSERT_EQ(run.exitCode, 0);
    const std::string last = run.out.substr(run.out.rfind("frame "));
    EXPECT_EQ(StatusField(last, "hotel"), 2) << last;
    EXPECT_GE(StatusField(last, "bar"), 8) << "a guest was served at the bar and paid: " << last;
    EXPECT_GE(StatusField(last, "canteen"), 15) << "a guest ate at a table and paid: " << last;
    EXPECT_GE(StatusField(last, "horse"), 15) << "a guest took a saddle and rode: " << last;
    EXPECT_EQ(run.out.find("not built"), std::string::npos) << "every place was built";
}

// The shipped save with toilet 1's cabins dry and area 2's first loader hired: left alone, the
// loader carries wine from the storeroom to every cabin, which guests then use.
TEST_F(HotelApp, TheShippedLoaderSaveShowsAHiredLoaderRefillingTheDryCabins) {
    const std::string writer = "'" + (BuildFolder() / "tools" / "savegen").string() +
                               "' tests/fixtures/saves/hotel1-loader '" + data.path().string() + "'";
    ASSERT_EQ(std::system(writer.c_str()), 0);
    const Result run = RunHotel("--headless --seconds 50 " + DataDir());
    ASSERT_EQ(run.exitCode, 0);
    const std::string first = run.out.substr(run.out.find(" dry "));
    EXPECT_EQ(StatusField(first, "dry"), 3) << "all three cabins start dry: " << first;
    const std::string last = run.out.substr(run.out.rfind("frame "));
    EXPECT_EQ(StatusField(last, "dry"), 0) << "the loader restocked them: " << last;
    EXPECT_GE(StatusField(last, "toilets"), 3) << "a guest used a restocked cabin: " << last;
}

// The developers' downloadable-content scene runs alone against the build's own content server:
// it checks the sizes of the hotel scenes, downloads the "Hotel" set at a tap and, at the next,
// places the downloaded cube. Only developer scenes of the build list can be started so.
TEST_F(HotelApp, TheDownloadTestSceneRunsAloneAndOnlyDeveloperScenesStartSo) {
    const std::filesystem::path taps = data.path() / "taps.txt";
    std::ofstream(taps) << "1.0 click Canvas/Update1\n2.0 click Canvas/Begin\n";
    const Result run =
        RunHotel("--headless --scene TestDemo --seconds 4 --input '" + taps.string() + "' " + DataDir(), "", true);
    EXPECT_EQ(run.exitCode, 0);
    for (const char* line : {"Hotel isupdate true", "hotel1 isrequest true", "hotel2 isrequest true", "开始游戏"})
        EXPECT_NE(run.out.find(line), std::string::npos) << line << " in\n" << run.out;
    EXPECT_EQ(run.out.find("资源加载失败"), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("skipped"), std::string::npos) << "every tap found its button: " << run.out;

    const Result hotel = RunHotel("--headless --scene Hotel1 --frames 10 " + DataDir(), "", true);
    EXPECT_EQ(hotel.exitCode, 1);
    EXPECT_NE(hotel.out.find("Hotel1 is no developer scene"), std::string::npos) << hotel.out;
}

TEST_F(HotelApp, InputScriptIsReadWholeBeforeTheRunAndABadOneIsRefusedWhole) {
    const std::filesystem::path good = data.path() / "good.txt";
    const std::filesystem::path bad = data.path() / "bad.txt";
    FILE* file = std::fopen(good.c_str(), "w");
    std::fputs("0.1 tap 0 540 960\n0.5 back\n", file);
    std::fclose(file);
    file = std::fopen(bad.c_str(), "w");
    std::fputs("0.1 tap 0 540 960\n0.05 back\n", file);
    std::fclose(file);

    const Result run = RunHotel("--frames 60 --input '" + good.string() + "' " + DataDir());
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, "frame 60 time 1.00\n");
    // A bad script is refused whole, naming its bad line, and the run goes on without input;
    // so does a missing one.
    const Result refused = RunHotel("--frames 60 --input '" + bad.string() + "' " + DataDir(), "", true);
    EXPECT_EQ(refused.exitCode, 0);
    EXPECT_NE(refused.out.find("line 2"), std::string::npos) << refused.out;
    EXPECT_NE(refused.out.find("running without input"), std::string::npos) << refused.out;
    EXPECT_NE(refused.out.find("frame 60 time 1.00"), std::string::npos) << refused.out;
    const Result missing =
        RunHotel("--frames 60 --input '" + (data.path() / "none.txt").string() + "' " + DataDir(), "", true);
    EXPECT_EQ(missing.exitCode, 0);
    EXPECT_NE(missing.out.find("running without input"), std::string::npos) << missing.out;
}

// The status line counts today's tasks as claimed/total: none before the day's draw at 09:00,
// the table's day of tasks once drawn, none of them claimed yet. The device's clock is set in
// the data folder's settings.
TEST_F(HotelApp, TheStatusLineCountsTodaysClaimedTasks) {
    const std::optional<std::string> tasks = Engine::Files::ReadText("content/tables/l_TaskConfig.csv");
    ASSERT_TRUE(tasks);
    Game::Config::l_TaskConfig::LoadFromCSV(*tasks);
    const Game::Config::l_TaskConfig* day = Game::Config::l_TaskConfig::DayRow();
    ASSERT_NE(day, nullptr);
    const std::pair<const char*, std::string> cases[] = {
        {"2026-12-05 08:30:00", "0/0"},
        {"2026-12-05 10:00:00", "0/" + std::to_string(day->MaxRate)},
    };
    for (const auto& [clock, expected] : cases) {
        SCOPED_TRACE(clock);
        TestSupport::TempDataFolder folder;
        ASSERT_TRUE(Engine::Files::WriteText(folder.path() / Engine::Settings::FileName,
                                             std::string("{\"") + Engine::LocalClock::Setting + "\": \"" + clock +
                                                 "\"}"));
        const Result run = RunHotel("--headless --seconds 15 --data-dir '" + folder.path().string() + "'");
        ASSERT_EQ(run.exitCode, 0);
        const std::string last = run.out.substr(run.out.rfind("frame "));
        EXPECT_EQ(StatusText(last, "tasks"), expected) << last;
    }
    Game::Config::l_TaskConfig::Clear();
}

} // namespace
