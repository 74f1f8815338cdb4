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

struct Arrival {
    int hotel = 0;
    int level = 0;
    long cash = 0;
    double gameSeconds = 0.0;
    double wallSeconds = 0.0;
};

class PlaythroughTest : public ::testing::Test {
protected:
    std::filesystem::path Log() const { return data.path() / "hotel.log"; }

    // Plays on until the game shows hotel n; records the arrival.
    std::optional<Arrival> PlayTo(PlayDriver& driver, int hotel, double gameSecondsLimit) {
        const WallClock::time_point start = WallClock::now();
        const std::optional<DriveView> view = driver.PlayUntil(
            [hotel](const DriveView& state) { return state.playing() && state.hotel == hotel; }, gameSecondsLimit);
        if (!view || !view->playing() || view->hotel != hotel) return std::nullopt;
        Arrival arrival{hotel, view->level, view->cash, view->time, SecondsSince(start)};
        return arrival;
    }

    static void Report(const std::vector<Arrival>& arrivals, const PlayDriver& driver) {
        for (const std::string& line : driver.Journal())
            std::printf("  %s\n", line.c_str());
        double previous = 0.0;
        for (const Arrival& arrival : arrivals) {
            std::printf("arrived at hotel %d (level %d, purse %ld): game time %.0f s (%.0f s since the last "
                        "arrival), wall time %.1f s\n",
                        arrival.hotel, arrival.level, arrival.cash, arrival.gameSeconds,
                        arrival.gameSeconds - previous, arrival.wallSeconds);
            previous = arrival.gameSeconds;
        }
    }

    ~PlaythroughTest() override {
        if (std::getenv("PLAYTHROUGH_TRACE")) std::filesystem::copy_file(Log(), "/tmp/playthrough-hotel.log", std::filesystem::copy_options::overwrite_existing);
    }
    TestSupport::TempDataFolder data;
};

TEST_F(PlaythroughTest, FromANewInstallToHotelThree) {
    HotelProcess hotel({"--data-dir", data.path().string()}, Log());
    ASSERT_TRUE(hotel.started());
    PlayDriver driver(hotel);
    std::vector<Arrival> arrivals;
    for (const auto& [number, limit] : {std::pair{1, 120.0}, std::pair{2, 4.0 * 3600}, std::pair{3, 8.0 * 3600}}) {
        const std::optional<Arrival> arrival = PlayTo(driver, number, limit);
        if (!arrival) {
            Report(arrivals, driver);
            FAIL() << "hotel " << number << " was not reached; the game's log ends:\n" << LogTail(Log(), 40);
        }
        arrivals.push_back(*arrival);
    }
    hotel.Send("quit");
    EXPECT_EQ(hotel.Finish(), 0);
    Report(arrivals, driver);
    EXPECT_TRUE(driver.UnknownWindows().empty()) << driver.UnknownWindows().front();
    EXPECT_EQ(ErrorLines(Log()), std::vector<std::string>{});
}

} // namespace
} // namespace Playthrough
