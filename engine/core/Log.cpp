/*
 * Routes each log line to one process-wide sink, held in a function-local static and replaced
 * through SetSink. LogCapture builds on that swap: its constructor installs a sink that appends to
 * entries_, and its destructor puts the former one back, so nested captures must end in reverse
 * order of creation.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <utility>

namespace Engine {
namespace {

void WriteToStderr(LogLevel level, std::string_view message) {
    // A string_view need not end in a zero byte, so its length is passed as the precision.
    std::fprintf(stderr, "[%s] %.*s\n", ToString(level), static_cast<int>(message.size()), message.data());
}

Log::Sink& CurrentSink() {
    // Built on first use, so logging from another file's static initialiser already finds a sink.
    static Log::Sink sink = WriteToStderr;
    return sink;
}

} // namespace

const char* ToString(LogLevel level) {
    switch (level) {
    case LogLevel::Info:
        return "info";
    case LogLevel::Warning:
        return "warning";
    case LogLevel::Error:
        return "error";
    case LogLevel::Exception:
        return "exception";
    }
    return "?";
}

void Log::Write(LogLevel level, std::string_view message) {
    CurrentSink()(level, message);
}

Log::Sink Log::SetSink(Sink sink) {
    Sink previous = std::exchange(CurrentSink(), sink ? std::move(sink) : Sink(WriteToStderr));
    return previous;
}

LogCapture::LogCapture() {
    previous_ = Log::SetSink([this](LogLevel level, std::string_view message) {
        entries_.push_back({level, std::string(message)});
    });
}

LogCapture::~LogCapture() {
    Log::SetSink(std::move(previous_));
}

bool LogCapture::Contains(LogLevel level, std::string_view fragment) const {
    for (const Entry& entry : entries_) {
        if (entry.level == level && entry.message.find(fragment) != std::string::npos) return true;
    }
    return false;
}

int LogCapture::Count(LogLevel level) const {
    int count = 0;
    for (const Entry& entry : entries_)
        count += entry.level == level ? 1 : 0;
    return count;
}

} // namespace Engine
