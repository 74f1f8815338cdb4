// Travelling to another hotel in the hotel executable's window (CI's virtual display), at real
// time, with the same saves and input scripts as the headless runs: one travel of each way.
// Each case prints its game and wall time.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "tests/support/HotelProcess.h"
#include "tests/support/PlayTest.h"
#include "tests/support/TravelRun.h"

namespace {

class TravelInWindow : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        const char* display = std::getenv("DISPLAY");
        if (display == nullptr || *display == '\0') GTEST_SKIP() << "no display for a window";
    }
    TestSupport::TempDataFolder data;
};

TEST_P(TravelInWindow, ArrivesInTheOtherHotelWithItsOwnPurse) {
    const TestSupport::Travel& travel = TestSupport::TravelWay(GetParam());
    ASSERT_TRUE(TestSupport::WriteShippedSave(travel.save, data.path()));
    const auto start = std::chrono::steady_clock::now();
    const TestSupport::HotelRun run = TestSupport::RunHotelInWindow(TestSupport::TravelArguments(travel, data.path()));
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("[ travel   ] %s in a window: %.0f s of game time in %.1f s\n", travel.name, travel.seconds, wall);
    EXPECT_EQ(run.out.find("running headless"), std::string::npos) << "the run had a window:\n" << run.out;
    TestSupport::ExpectArrival(travel, run, data.path());
}

INSTANTIATE_TEST_SUITE_P(OneOfEachWay, TravelInWindow,
                         ::testing::Values("HotelSwitchWindowTo3", "WorldMapTo2", "ElevatorTo2"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

} // namespace
