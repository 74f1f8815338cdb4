// Travelling to another hotel in the headless hotel executable, as a player does it: a shipped
// save, taps and stick moves at screen points, and the status line the run prints once per game
// second. Each case prints its game and wall time.
#include <chrono>
#include <cstdio>
#include <string>

#include <gtest/gtest.h>

#include "tests/support/HotelProcess.h"
#include "tests/support/PlayTest.h"
#include "tests/support/TravelRun.h"

namespace {

using TestSupport::Travel;

class TravelApp : public ::testing::TestWithParam<Travel> {
protected:
    TestSupport::TempDataFolder data;
};

TEST_P(TravelApp, ArrivesInTheOtherHotelWithItsOwnPurse) {
    const Travel& travel = GetParam();
    ASSERT_TRUE(TestSupport::WriteShippedSave(travel.save, data.path()));
    const auto start = std::chrono::steady_clock::now();
    const TestSupport::HotelRun run =
        TestSupport::RunHotel("--headless " + TestSupport::TravelArguments(travel, data.path()), "", true);
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("[ travel   ] %s: %.0f s of game time in %.1f s\n", travel.name, travel.seconds, wall);
    TestSupport::ExpectArrival(travel, run, data.path());
}

INSTANTIATE_TEST_SUITE_P(Ways, TravelApp, ::testing::ValuesIn(TestSupport::TravelWays()),
                         [](const ::testing::TestParamInfo<Travel>& info) { return std::string(info.param.name); });

} // namespace
