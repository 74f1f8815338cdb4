/*
 * Small stateless helpers for text formatting and logging, a plain text save, path joining and
 * detached threads. Loading and saving share one path function, so both use the same file.
 */
#include "platform/device/DeviceUtil.h"

#include <fstream>
#include <thread>

#include "engine/core/Log.h"
#include "engine/device/Application.h"
#include "engine/files/Files.h"

// Replaces numbered placeholders and copies the rest unchanged, including a placeholder without an
// argument: "{0} of {1}" with the single argument "3" gives "3 of {1}".
std::string CDebug::Format(std::string_view format, const std::vector<std::string>& args) {
    std::string text;
    for (std::size_t i = 0; i < format.size(); ++i) {
        if (format[i] == '{') {
            const std::size_t close = format.find('}', i);
            if (close != std::string_view::npos) {
                const std::string_view index = format.substr(i + 1, close - i - 1);
                if (!index.empty() && index.find_first_not_of("0123456789") == std::string_view::npos) {
                    const std::size_t n = std::stoul(std::string(index));
                    if (n < args.size()) {
                        text += args[n];
                        i = close;
                        continue;
                    }
                }
            }
        }
        // After a brace that starts no valid placeholder, scanning resumes at the next character,
        // so "{{0}" still has its inner "{0}" replaced.
        text += format[i];
    }
    return text;
}

void CDebug::Log(std::string_view format, const std::vector<std::string>& args) {
    Engine::Log::Info(Format(format, args));
}

void CDebug::LogError(std::string_view format, const std::vector<std::string>& args) {
    Engine::Log::Error(args.empty() ? std::string(format) : Format(format, args));
}

bool CDebug::checkLogFilter(std::string_view format) {
    return LogKey.empty() || format.find(LogKey) != std::string_view::npos;
}

std::filesystem::path IoUtil::path() {
    return Engine::Application::contentPath() / "savegame.txt";
}

std::optional<std::vector<std::string>> IoUtil::LoadData() {
    std::ifstream in(path());
    if (!in) return std::nullopt;
    std::vector<std::string> lines;
    // The size is tested before reading, so surplus lines stay unread. An existing but empty file
    // gives an empty list, not nullopt.
    for (std::string line; lines.size() < DataPath.size() && std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

bool IoUtil::SaveData(const std::string& text) {
    return Engine::Files::WriteText(path(), text);
}

// With the folder "/data/app/", the parts "a\b" and "/c/" give "/data/app/a/b/c".
std::string IoUtil::AbsolutePathFromAssets(const std::vector<std::string>& parts) {
    std::string result = Engine::Application::contentPath().string();
    while (!result.empty() && result.back() == '/')
        result.pop_back();
    // Taken by value because the separators are rewritten in place while the caller's list is
    // const.
    for (std::string part : parts) {
        for (char& c : part)
            c = c == '\\' ? '/' : c;
        if (part.empty() || part.front() != '/') result += '/';
        result += part;
    }
    if (!result.empty() && result.back() == '/') result.pop_back();
    return result;
}

// The thread is detached, so nobody can wait for it: whatever the action refers to must outlive
// it. An exception that escapes the action ends the process.
void ThreadUtil::InvokeNew(std::function<void()> action) {
    std::thread(std::move(action)).detach();
}
