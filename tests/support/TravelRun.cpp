/*
 * Describes the ways to travel between hotels as data, turns one into the arguments of a game run,
 * and judges the finished run. ExpectArrival takes two sources of evidence: the status lines the
 * run printed, and the preferences it left in the data folder. The lines show when the hotel
 * changed and what cash was on view, and the stored purses confirm those amounts.
 */
#include "tests/support/TravelRun.h"

#include <algorithm>
#include <stdexcept>

#include <gtest/gtest.h>

#include "engine/prefs/PlayerPrefs.h"

namespace TestSupport {

namespace {

// Builds the key a hotel's cash is stored under: account fixture-hotel1-travel and hotel 2 give
// fixture-hotel1-travel_Cash2.
std::string PurseKey(const Travel& travel, int hotel) {
    return std::string(travel.account) + "_Cash" + std::to_string(hotel);
}

} // namespace

const std::vector<Travel>& TravelWays() {
    static const std::vector<Travel> ways = {
        {"HotelSwitchWindowTo2", "hotel1-travel", "fixture-hotel1-travel", "hotel1-switch-to-2.txt", 1, 2, 16.0},
        {"HotelSwitchWindowTo3", "hotel1-travel", "fixture-hotel1-travel", "hotel1-switch-to-3.txt", 1, 3, 16.0},
        {"WorldMapTo2", "hotel1-travel", "fixture-hotel1-travel", "hotel1-map-to-2.txt", 1, 2, 20.0},
        {"WorldMapTo3", "hotel1-travel", "fixture-hotel1-travel", "hotel1-map-to-3.txt", 1, 3, 20.0},
        {"ElevatorTo2", "hotel1-travel", "fixture-hotel1-travel", "hotel1-elevator-to-2.txt", 1, 2, 28.0},
        {"ElevatorTo3", "hotel2-travel", "fixture-hotel2-travel", "hotel2-elevator-to-3.txt", 2, 3, 34.0},
    };
    return ways;
}

const Travel& TravelWay(const std::string& name) {
    // The returned reference stays valid after the call because the list is a static that is built
    // once.
    for (const Travel& travel : TravelWays())
        if (travel.name == name) return travel;
    throw std::invalid_argument("no travel " + name);
}

std::string TravelArguments(const Travel& travel, const std::filesystem::path& dataFolder) {
    // std::to_string writes 16.0 as 16.000000, and the single quotes keep a folder path with
    // spaces in one piece for a shell.
    return "--seconds " + std::to_string(travel.seconds) + " --input 'tests/fixtures/input/" + travel.script +
           "' --data-dir '" + dataFolder.string() + "'";
}

void ExpectArrival(const Travel& travel, const HotelRun& run, const std::filesystem::path& dataFolder) {
    ASSERT_EQ(run.exitCode, 0) << run.out;
    EXPECT_EQ(ErrorLines(run.out), std::vector<std::string>{}) << run.out;

    const std::vector<std::string> lines = StatusLines(run.out);
    long leftWith = -1;
    std::string arrival;
    std::vector<long> shownBefore; // the purses the hotel left showed
    for (const std::string& line : lines) {
        const long hotel = StatusField(line, "hotel");
        // Only lines before the first one of the target hotel count here, so cash shown after a
        // later return would not be mixed in. The first such line sets leftWith, and -1 means none
        // has been seen.
        if (hotel == travel.from && arrival.empty()) {
            if (leftWith < 0) leftWith = StatusField(line, "cash");
            shownBefore.push_back(StatusField(line, "cash"));
        }
        if (hotel == travel.to && arrival.empty()) arrival = line;
    }
    // A failed ASSERT leaves the function, so lines.back() below is reached only when there is at
    // least one line.
    ASSERT_GE(leftWith, 0) << "hotel " << travel.from << " was played first:\n" << run.out;
    ASSERT_FALSE(arrival.empty()) << "no arrival in hotel " << travel.to << ":\n" << run.out;
    const std::string& last = lines.back();
    EXPECT_EQ(StatusField(last, "hotel"), travel.to) << last;
    EXPECT_EQ(StatusField(arrival, "level"), 1) << "a hotel not played before starts at level 1: " << arrival;
    EXPECT_NE(StatusField(arrival, "cash"), leftWith) << "the purse of hotel " << travel.from << ": " << arrival;

    Engine::PlayerPrefs::Open(dataFolder);
    // The default of -1 tells a purse that was never stored from one that holds 0.
    const int stayed = Engine::PlayerPrefs::GetInt(PurseKey(travel, travel.from), -1);
    const int own = Engine::PlayerPrefs::GetInt(PurseKey(travel, travel.to), -1);
    Engine::PlayerPrefs::Close();
    EXPECT_EQ(StatusField(last, "cash"), own) << "the line shows the stored purse of hotel " << travel.to;
    // What the hotel left stored is a purse its line showed (while a hotel card is open the
    // line shows the card hotel's purse instead).
    EXPECT_NE(std::find(shownBefore.begin(), shownBefore.end(), stayed), shownBefore.end())
        << "hotel " << travel.from << " stored " << stayed;
}

} // namespace TestSupport
