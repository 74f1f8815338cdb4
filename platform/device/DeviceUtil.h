#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A filtered debug log. Formats use "{0}", "{1}"... for their arguments.
class CDebug {
public:
    static inline std::string LogKey;

    static void Log(std::string_view format, const std::vector<std::string>& args = {});
    // Formats only when there are arguments, then logs at error level.
    static void LogError(std::string_view format, const std::vector<std::string>& args = {});
    // True when LogKey is empty or occurs in the format (Log and LogError do not ask).
    static bool checkLogFilter(std::string_view format);
    static std::string Format(std::string_view format, const std::vector<std::string>& args);
};

// A plain text save next to the application's data: one line per DataPath name.
class IoUtil {
public:
    static inline const std::vector<std::string> DataPath = {"U8APK", "LocalData"};

    static std::filesystem::path path();
    // Nothing when the file does not exist; otherwise its lines, DataPath.size() at the most.
    static std::optional<std::vector<std::string>> LoadData();
    static bool SaveData(const std::string& text);
    // The application data folder without a trailing "/", then each part with "\" turned into
    // "/", joined with "/" unless it begins with one, without one trailing "/".
    static std::string AbsolutePathFromAssets(const std::vector<std::string>& parts);
};

// Runs an action on a thread of its own (nothing in the game uses it).
class ThreadUtil {
public:
    static void InvokeNew(std::function<void()> action);
};
