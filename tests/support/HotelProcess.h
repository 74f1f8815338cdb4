#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace TestSupport {

// The hotel executable run as a child process, the way scripts, players and CI run it.
struct HotelRun {
    int exitCode = -1; // -1 when the process did not exit by itself (a crash, a signal)
    std::string out;   // what it printed (with its log lines when asked for)
};

// build/<preset>, seen from the test program that runs (build/<preset>/tests/<suite>_tests).
std::filesystem::path BuildFolder();
std::filesystem::path HotelBinary();

// Headless: without a display, so a run on a desktop (or under the window tests' virtual
// display) stays headless and on the virtual clock. The environment is prefixed to the
// command ("NAME=value ..."); withLog adds the log lines (stderr) to the output.
HotelRun RunHotel(const std::string& arguments, const std::string& environment = "", bool withLog = false);
// In a window on the display of the test's environment, at real time, its log included.
HotelRun RunHotelInWindow(const std::string& arguments);

// Writes the shipped save of tests/fixtures/saves/<name> into the data folder (tools/savegen).
bool WriteShippedSave(const std::string& name, const std::filesystem::path& dataFolder);

// The status lines of a run's output ("frame N time T key value ..."), in order.
std::vector<std::string> StatusLines(const std::string& out);
// The number after " <field> " in a status line, or -1 when the line has no such field.
long StatusField(const std::string& line, const std::string& field);
// The text after " <field> " in a status line up to the next space, or empty.
std::string StatusText(const std::string& line, const std::string& field);
// The log lines at error level ("[error] ...") of a run's output.
std::vector<std::string> ErrorLines(const std::string& out);

} // namespace TestSupport
