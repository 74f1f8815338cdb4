#include "channel/CrashReporter.h"

#include "engine/core/Log.h"

#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace Channel {
namespace {

// Everything the signal handler touches is prepared up front: it may only call
// async-signal-safe functions (open, write, close, raise).
constexpr int kSignals[] = {SIGSEGV, SIGABRT, SIGFPE, SIGILL, SIGBUS};

struct ReportState {
    bool attached = false;
    struct sigaction previous[5] = {}; // what ran before us for each signal: it runs after the report
    std::string applicationId;
    std::filesystem::path file;
    char path[4096] = {};
    char header[256] = {};
};

ReportState& State() {
    static ReportState state;
    return state;
}

void WriteNumber(int fd, int value) {
    char digits[16];
    int length = 0;
    do {
        digits[length++] = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value > 0 && length < 15);
    while (length > 0) {
        const char c = digits[--length];
        (void)!write(fd, &c, 1);
    }
}

void OnFatalSignal(int signal) {
    const ReportState& state = State();
    const int fd = open(state.path, O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd >= 0) {
        (void)!write(fd, state.header, std::strlen(state.header));
        WriteNumber(fd, signal);
        (void)!write(fd, "\n", 1);
        close(fd);
    }
    // Hand the signal on to whoever handled it before (a sanitizer, the default action).
    for (int i = 0; i < 5; ++i) {
        if (kSignals[i] == signal) sigaction(signal, &state.previous[i], nullptr);
    }
    std::raise(signal);
}

} // namespace

void CrashReporter::Attach(std::string_view applicationId, const std::filesystem::path& dataFolder,
                           bool debugLog) {
    ReportState& state = State();
    state.applicationId = applicationId;
    state.file = dataFolder / "crash-report.txt";
    std::strncpy(state.path, state.file.c_str(), sizeof(state.path) - 1);
    std::snprintf(state.header, sizeof(state.header),
                  "application: %s\nsignal: ", state.applicationId.c_str());
    if (debugLog) Engine::Log::Info("crash reports attached");
    if (state.attached) return;
    state.attached = true;
    struct sigaction action = {};
    action.sa_handler = OnFatalSignal;
    sigemptyset(&action.sa_mask);
    for (int i = 0; i < 5; ++i)
        sigaction(kSignals[i], &action, &state.previous[i]);
}

bool CrashReporter::IsAttached() {
    return State().attached;
}

std::string CrashReporter::ApplicationId() {
    return State().applicationId;
}

std::filesystem::path CrashReporter::ReportFile() {
    return State().file;
}

} // namespace Channel
