/*
 * Runs the hotel program and the save generator as shell commands and picks apart what the hotel
 * prints. Both programs are found from the location of the running test binary. Run gathers output
 * and exit code for the two RunHotel variants, and the line and field helpers then work on that
 * text alone.
 */
#include "tests/support/HotelProcess.h"

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <sstream>

namespace TestSupport {

namespace {

HotelRun Run(const std::string& command) {
    HotelRun result;
    FILE* pipe = ::popen(command.c_str(), "r");
    // When the pipe can't be opened, the result keeps its defaults: exit code -1 and no output.
    if (pipe == nullptr) return result;
    // A line longer than 511 characters arrives in several pieces, and appending them restores it.
    // Reading runs to the end of the output before pclose waits for the child.
    std::array<char, 512> buffer{};
    while (std::fgets(buffer.data(), buffer.size(), pipe) != nullptr) result.out += buffer.data();
    const int status = ::pclose(pipe);
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

std::vector<std::string> LinesStartingWith(const std::string& out, const std::string& head) {
    std::vector<std::string> lines;
    std::istringstream in(out);
    // Searching backwards from position 0 can match only at the start of the line, which makes
    // this a prefix test.
    for (std::string line; std::getline(in, line);)
        if (line.rfind(head, 0) == 0) lines.push_back(line);
    return lines;
}

} // namespace

std::filesystem::path BuildFolder() {
    // Resolves the running program's link, then drops the file name and its folder:
    // build/x/tests/a_tests gives build/x.
    return std::filesystem::canonical("/proc/self/exe").parent_path().parent_path();
}

std::filesystem::path HotelBinary() {
    return BuildFolder() / "app" / "hotel";
}

HotelRun RunHotel(const std::string& arguments, const std::string& environment, bool withLog) {
    // The environment and arguments are left unquoted so that the shell splits them into separate
    // words, while the program path is quoted to stay whole.
    return Run("env -u DISPLAY -u WAYLAND_DISPLAY " + environment + " '" + HotelBinary().string() + "' " + arguments +
               (withLog ? " 2>&1" : " 2>/dev/null"));
}

HotelRun RunHotelInWindow(const std::string& arguments) {
    return Run("SDL_AUDIODRIVER=dummy '" + HotelBinary().string() + "' " + arguments + " 2>&1");
}

bool WriteShippedSave(const std::string& name, const std::filesystem::path& dataFolder) {
    // The fixture path is relative, so the test must run from the folder that contains
    // tests/fixtures.
    const std::string writer = "'" + (BuildFolder() / "tools" / "savegen").string() + "' 'tests/fixtures/saves/" +
                               name + "' '" + dataFolder.string() + "'";
    return std::system(writer.c_str()) == 0;
}

std::vector<std::string> StatusLines(const std::string& out) {
    return LinesStartingWith(out, "frame ");
}

long StatusField(const std::string& line, const std::string& field) {
    // The spaces on both sides prevent a match inside a longer name. In "frame 12 time 3 cash 40",
    // "cash" gives 40, while "frame" gives -1 because no space precedes it.
    const std::size_t at = line.find(" " + field + " ");
    return at == std::string::npos ? -1 : std::strtol(line.c_str() + at + field.size() + 2, nullptr, 10);
}

std::string StatusText(const std::string& line, const std::string& field) {
    const std::size_t at = line.find(" " + field + " ");
    if (at == std::string::npos) return {};
    const std::size_t start = at + field.size() + 2;
    // For the last field no delimiter is found, and the resulting huge length makes substr take
    // the rest of the line.
    return line.substr(start, line.find_first_of(" \n", start) - start);
}

std::vector<std::string> ErrorLines(const std::string& out) {
    return LinesStartingWith(out, "[error]");
}

} // namespace TestSupport
