// The whole game played through by the real `hotel` binary from a new install: a driver plays it
// as a player would (joystick and taps only) from hotel 1 to hotel 3.
#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "tests/playthrough/PlayDriver.h"
#include "tests/support/PlayTest.h"

namespace Playthrough {
namespace {

using WallClock = std::chrono::steady_clock;

std::vector<std::string> ErrorLines(const std::filesystem::path& log) {
    std::vector<std::string> errors;
    std::ifstream in(log);
    for (std::string line; std::getline(in, line);)
        if (line.starts_with("[error]")) errors.push_back(line);
    return errors;
}

// The end of the game's log, for a failure's message.
std::string LogTail(const std::filesystem::path& log, std::size_t lines) {
    std::vector<std::string> all;
    std::ifstream in(log);
    for (std::string line; std::getline(in, line);)
        all.push_back(line);
    std::string tail;
    for (std::size_t i = all.size() > lines ? all.size() - lines : 0; i < all.size(); ++i)
        tail += all[i] + "\n";
    return tail;
}

double SecondsSince(WallClock::time_point start) {
    return std::chrono::duration<double>(WallClock::now() - start).count();
}

// Where the road reached a goal: what the screen showed then and how long it took.
struct Arrival {
    std::string goal;
    int hotel = 0;
    int level = 0;
    long cash = 0;
    double gameSeconds = 0.0;
    double wallSeconds = 0.0;
};

class PlaythroughTest : public ::testing::Test {
protected:
    std::filesystem::path Log() const { return data.path() / "hotel.log"; }

    // Plays on until the game shows the hotel at the level; records the arrival.
    std::optional<Arrival> PlayTo(PlayDriver& driver, int hotel, int level, double gameSecondsLimit) {
        const WallClock::time_point start = WallClock::now();
        const std::optional<DriveView> view = driver.PlayUntil(
            [hotel, level](const DriveView& state) {
                return state.playing() && state.hotel == hotel && state.level >= level;
            },
            gameSecondsLimit);
        if (!view || !view->playing() || view->hotel != hotel || view->level < level) return std::nullopt;
        return Arrival{"hotel " + std::to_string(hotel) + " level " + std::to_string(level), *view->hotel,
                       view->level, view->cash, view->time, SecondsSince(start)};
    }

    static void Report(const std::vector<Arrival>& arrivals, const PlayDriver& driver) {
        for (const std::string& line : driver.Journal())
            std::printf("  %s\n", line.c_str());
        double previous = 0.0;
        for (const Arrival& arrival : arrivals) {
            std::printf("reached %s (purse %ld): game time %.0f s (%.0f s on this stretch), wall time %.1f s\n",
                        arrival.goal.c_str(), arrival.cash, arrival.gameSeconds, arrival.gameSeconds - previous,
                        arrival.wallSeconds);
            previous = arrival.gameSeconds;
        }
    }

    TestSupport::TempDataFolder data;
};

// The road as far as it is driven today: hotel 1 from a new install through its first level-ups
// (each a level-up window and its award), serving, cleaning, collecting and buying on the way.
TEST_F(PlaythroughTest, FromANewInstallThroughHotelOnesFirstLevels) {
    HotelProcess hotel({"--data-dir", data.path().string()}, Log());
    ASSERT_TRUE(hotel.started());
    PlayDriver driver(hotel);
    std::vector<Arrival> arrivals;
    struct Goal {
        int hotel;
        int level;
        double gameSecondsLimit;
    };
    for (const Goal& goal : {Goal{1, 1, 60.0}, Goal{1, 2, 3600.0}, Goal{1, 3, 3.0 * 3600}}) {
        const std::optional<Arrival> arrival = PlayTo(driver, goal.hotel, goal.level, goal.gameSecondsLimit);
        if (!arrival) {
            Report(arrivals, driver);
            FAIL() << "hotel " << goal.hotel << " level " << goal.level << " was not reached; the game's log ends:\n"
                   << LogTail(Log(), 40);
        }
        arrivals.push_back(*arrival);
    }
    hotel.Send("quit");
    EXPECT_EQ(hotel.Finish(), 0);
    Report(arrivals, driver);
    // A new install opens hotel 1 at level 1 with the starting purse.
    EXPECT_EQ(arrivals[0].level, 1);
    EXPECT_EQ(arrivals[0].cash, 100);
    // A level-up is reached with the purse spent on the road (it never goes below nothing).
    EXPECT_EQ(arrivals[2].level, 3);
    EXPECT_GE(arrivals[2].cash, 0);
    EXPECT_EQ(driver.UnknownWindows(), std::vector<std::string>{});
    EXPECT_EQ(ErrorLines(Log()), std::vector<std::string>{});
}

} // namespace
} // namespace Playthrough
