#pragma once

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "tests/support/HotelProcess.h"

namespace TestSupport {

// A travel to another hotel as a player makes it: a shipped save, taps and stick moves at
// screen points (an input script), and the run's status lines to check the arrival by.
struct Travel {
    const char* name;
    const char* save;    // under tests/fixtures/saves/
    const char* account; // the save's account, the prefix of its stored keys
    const char* script;  // under tests/fixtures/input/
    int from;
    int to;
    double seconds; // of game time to play
};
inline void PrintTo(const Travel& travel, std::ostream* out) {
    *out << travel.name;
}

// Every way to travel, to hotel 2 and to hotel 3: the hotel-switch window, the world map opened
// by its button, and the elevator's travel pad (which opens the map on the next hotel).
const std::vector<Travel>& TravelWays();
const Travel& TravelWay(const std::string& name);

// The arguments of the run (without --headless) on the data folder the save was written to.
std::string TravelArguments(const Travel& travel, const std::filesystem::path& dataFolder);

// The run arrived in the other hotel and played it on, without a crash and without an error:
// the status line names the hotel, its level and the purse that hotel keeps (the one it
// stored), while the hotel left kept the purse it had.
void ExpectArrival(const Travel& travel, const HotelRun& run, const std::filesystem::path& dataFolder);

} // namespace TestSupport
