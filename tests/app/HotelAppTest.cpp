// The hotel executable, run as a child process the way scripts and CI run it.
#include <array>
#include <cstdio>
#include <filesystem>
#include <string>
#include <sys/wait.h>
#include <vector>

#include <gtest/gtest.h>

#include "engine/prefs/PlayerPrefs.h"
#include "tests/support/PlayTest.h"

namespace {

struct Result {
    int exitCode = -1;
    std::string out;
};

std::filesystem::path HotelBinary() {
    // build/<preset>/tests/app_tests -> build/<preset>/app/hotel
    return std::filesystem::canonical("/proc/self/exe").parent_path().parent_path() / "app" / "hotel";
}

// Without a display, so a run on a desktop (or under the window tests' virtual display) stays
// headless and on the virtual clock.
Result RunHotel(const std::string& arguments, const std::string& environment = "") {
    const std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY " + environment + " '" +
                                HotelBinary().string() + "' " + arguments + " 2>/dev/null";
    Result result;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr) return result;
    std::array<char, 512> buffer{};
    while (std::fgets(buffer.data(), buffer.size(), pipe) != nullptr)
        result.out += buffer.data();
    const int status = ::pclose(pipe);
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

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

TEST_F(HotelApp, InputScriptIsReadWholeBeforeTheRun) {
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
    EXPECT_EQ(RunHotel("--frames 60 --input '" + bad.string() + "' " + DataDir()).exitCode, 1);
    EXPECT_EQ(
        RunHotel("--frames 60 --input '" + (data.path() / "none.txt").string() + "' " + DataDir()).exitCode,
        1);
}

} // namespace
