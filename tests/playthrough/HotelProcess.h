#pragma once

#include <sys/types.h>

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace Playthrough {

// The real `hotel` binary of this build in a child process, driven through `--drive`: commands
// go to its stdin, state lines come from its stdout, its log goes to a file.
class HotelProcess {
public:
    // Starts `hotel --drive <arguments>` without a display; the log goes to logFile.
    HotelProcess(const std::vector<std::string>& arguments, const std::filesystem::path& logFile);
    ~HotelProcess();
    HotelProcess(const HotelProcess&) = delete;
    HotelProcess& operator=(const HotelProcess&) = delete;

    static std::filesystem::path Binary();

    bool started() const { return child_ > 0; }
    // One command line (the newline is added).
    void Send(const std::string& command);
    // The next answer on stdout: a state line ("drive ...") or a refusal ("refused ..."); the
    // status lines of every game second are passed over. Empty at the end of the output.
    std::optional<std::string> ReadReply();
    // Closes stdin and waits: the exit code, or -1 when the process did not exit normally.
    int Finish();

private:
    pid_t child_ = -1;
    std::FILE* commands_ = nullptr;
    std::FILE* states_ = nullptr;
};

} // namespace Playthrough
