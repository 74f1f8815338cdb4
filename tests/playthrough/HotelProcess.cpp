/*
 * Forks a child running the game binary and talks to it over two pipes, one into its stdin and one
 * out of its stdout. Send and ReadReply work on stdio streams wrapped around the parent's pipe
 * ends, and Finish closes both and reaps the child. A failed pipe or fork leaves child_ at -1 and
 * the streams null, so started() is false and later calls do nothing.
 */
#include "tests/playthrough/HotelProcess.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>

namespace Playthrough {

std::filesystem::path HotelProcess::Binary() {
    // build/<preset>/tests/playthrough_tests -> build/<preset>/app/hotel
    return std::filesystem::canonical("/proc/self/exe").parent_path().parent_path() / "app" / "hotel";
}

HotelProcess::HotelProcess(const std::vector<std::string>& arguments, const std::filesystem::path& logFile) {
    int toChild[2];
    int fromChild[2];
    if (::pipe(toChild) != 0) return;
    if (::pipe(fromChild) != 0) {
        ::close(toChild[0]);
        ::close(toChild[1]);
        return;
    }
    std::signal(SIGPIPE, SIG_IGN); // a child that died shows as the end of its output
    const std::string binary = Binary().string();
    std::vector<std::string> words{binary, "--drive"};
    words.insert(words.end(), arguments.begin(), arguments.end());
    child_ = ::fork();
    if (child_ == 0) {
        ::dup2(toChild[0], STDIN_FILENO);
        ::dup2(fromChild[1], STDOUT_FILENO);
        const int log = ::open(logFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (log >= 0) ::dup2(log, STDERR_FILENO);
        // The child must drop its copy of toChild[1], or its stdin would never reach end of file
        // when the parent closes its end. The check below spares descriptors 0 to 2 and skips a
        // log of -1.
        for (int fd : {toChild[0], toChild[1], fromChild[0], fromChild[1], log})
            if (fd > STDERR_FILENO) ::close(fd);
        // Headless on the virtual clock, whatever display the test runs under.
        ::unsetenv("DISPLAY");
        ::unsetenv("WAYLAND_DISPLAY");
        std::vector<char*> argv;
        for (std::string& word : words)
            argv.push_back(word.data());
        argv.push_back(nullptr);
        ::execv(binary.c_str(), argv.data());
        ::_exit(127);
    }
    ::close(toChild[0]);
    ::close(fromChild[1]);
    if (child_ < 0) {
        ::close(toChild[1]);
        ::close(fromChild[0]);
        return;
    }
    commands_ = ::fdopen(toChild[1], "w");
    states_ = ::fdopen(fromChild[0], "r");
}

HotelProcess::~HotelProcess() {
    if (child_ > 0) {
        Finish();
    }
}

void HotelProcess::Send(const std::string& command) {
    if (commands_ == nullptr) return;
    std::fputs(command.c_str(), commands_);
    std::fputc('\n', commands_);
    std::fflush(commands_);
}

std::optional<std::string> HotelProcess::ReadReply() {
    if (states_ == nullptr) return std::nullopt;
    std::string line;
    std::array<char, 4096> buffer{};
    while (std::fgets(buffer.data(), buffer.size(), states_) != nullptr) {
        line += buffer.data();
        // With 4096 bytes a read holds at most 4095 characters, so a 5000-character line comes as
        // 4095, then 905 and the newline. An unterminated last line is dropped.
        if (line.back() != '\n') continue; // a long line comes in pieces
        line.pop_back();
        if (line.starts_with("drive ") || line.starts_with("refused ")) return line;
        line.clear();
    }
    return std::nullopt;
}

int HotelProcess::Finish() {
    // Closed before the drain below, which lasts until the child's stdout closes.
    if (commands_ != nullptr) std::fclose(commands_);
    commands_ = nullptr;
    if (states_ != nullptr) {
        // Whatever it still prints is read away, so it never blocks on a full pipe.
        std::array<char, 4096> buffer{};
        while (std::fgets(buffer.data(), buffer.size(), states_) != nullptr) {
        }
        std::fclose(states_);
        states_ = nullptr;
    }
    if (child_ <= 0) return -1;
    int status = 0;
    const pid_t waited = ::waitpid(child_, &status, 0);
    child_ = -1;
    // A failed exec gives 127; death by a signal gives -1.
    return waited > 0 && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

} // namespace Playthrough
