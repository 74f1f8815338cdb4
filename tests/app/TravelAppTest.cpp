// Travelling to another hotel in the hotel executable, as a player does it: a shipped save, taps
// at screen points, and the status line the run prints once per game second.
#include <chrono>
#include <cstdio>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/prefs/PlayerPrefs.h"
#include "tests/support/HotelProcess.h"
#include "tests/support/PlayTest.h"

namespace {

using TestSupport::StatusField;

struct Travel {
    const char* name;
    const char* save;     // under tests/fixtures/saves/
    const char* account;  // the save's account, the prefix of its stored keys
    const char* script;   // under tests/fixtures/input/
    int from;
    int to;
    double seconds;       // of game time to play
};

void PrintTo(const Travel& travel, std::ostream* out) {
    *out << travel.name;
}

std::string PurseKey(const Travel& travel, int hotel) {
    return std::string(travel.account) + "_Cash" + std::to_string(hotel);
}

class TravelApp : public ::testing::TestWithParam<Travel> {
protected:
    TestSupport::TempDataFolder data;
};

// The run arrives in the other hotel and plays it on, without a crash and without an error:
// the status line names the hotel, its level and the purse that hotel keeps (the one it stored),
// while the purse of the hotel left stays stored as it was when the player left.
TEST_P(TravelApp, ArrivesInTheOtherHotelWithItsOwnPurse) {
    const Travel& travel = GetParam();
    ASSERT_TRUE(TestSupport::WriteShippedSave(travel.save, data.path()));
    const auto start = std::chrono::steady_clock::now();
    const TestSupport::HotelRun run = TestSupport::RunHotel(
        "--headless --seconds " + std::to_string(travel.seconds) + " --input 'tests/fixtures/input/" +
            travel.script + "' --data-dir '" + data.path().string() + "'",
        "", true);
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("[ travel   ] %s: %.1f s of game time in %.1f s\n", travel.name, travel.seconds, wall);
    ASSERT_EQ(run.exitCode, 0) << run.out;
    EXPECT_EQ(TestSupport::ErrorLines(run.out), std::vector<std::string>{}) << run.out;

    long leftWith = -1;
    std::string arrival;
    for (const std::string& line : TestSupport::StatusLines(run.out)) {
        const long hotel = StatusField(line, "hotel");
        if (hotel == travel.from && arrival.empty()) leftWith = StatusField(line, "cash");
        if (hotel == travel.to && arrival.empty()) arrival = line;
    }
    ASSERT_GE(leftWith, 0) << "hotel " << travel.from << " was played first:\n" << run.out;
    ASSERT_FALSE(arrival.empty()) << "no arrival in hotel " << travel.to << ":\n" << run.out;
    const std::vector<std::string> lines = TestSupport::StatusLines(run.out);
    const std::string last = lines.back();
    EXPECT_EQ(StatusField(last, "hotel"), travel.to) << last;
    EXPECT_EQ(StatusField(arrival, "level"), 1) << "a hotel not played before starts at level 1: " << arrival;

    Engine::PlayerPrefs::Open(data.path());
    const int stayed = Engine::PlayerPrefs::GetInt(PurseKey(travel, travel.from), -1);
    const int own = Engine::PlayerPrefs::GetInt(PurseKey(travel, travel.to), -1);
    Engine::PlayerPrefs::Close();
    EXPECT_EQ(StatusField(last, "cash"), own) << "the status line shows the stored purse of hotel " << travel.to;
    EXPECT_NE(StatusField(arrival, "cash"), leftWith) << arrival;
    // The hotel left kept its purse: what the line showed in its last second is what is stored.
    long lastInFrom = -1;
    for (const std::string& line : lines)
        if (StatusField(line, "hotel") == travel.from) lastInFrom = StatusField(line, "cash");
    EXPECT_EQ(stayed, lastInFrom);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, TravelApp,
    ::testing::Values(Travel{"HotelSwitchWindowTo2", "hotel1-travel", "fixture-hotel1-travel",
                             "hotel1-switch-to-2.txt", 1, 2, 16.0},
                      Travel{"HotelSwitchWindowTo3", "hotel1-travel", "fixture-hotel1-travel",
                             "hotel1-switch-to-3.txt", 1, 3, 16.0}),
    [](const ::testing::TestParamInfo<Travel>& info) { return std::string(info.param.name); });

} // namespace
