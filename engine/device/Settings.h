#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace Engine {

// The game's settings: the top-level keys of content/settings.json, each replaced by
// the key of the same name in an optional settings.json in the persistent data folder
// (tests and developer machines use it). Loaded on first use and again whenever either
// folder changes; a missing file is empty; a malformed one, one larger than MaxFileBytes or
// nested deeper than a settings file needs is refused whole with a warning.
//
// Every typed read treats a value of another type (or an integer outside int) as absent and
// says so once per key in the log; no read throws.
class Settings {
public:
    static constexpr const char* FileName = "settings.json";
    static std::size_t MaxFileBytes();

    // The merged settings object.
    static const nlohmann::json& Document();
    // Reads the files again (after a test wrote a new override file).
    static void Reload();

    // The value of a top-level key, or null when absent.
    static const nlohmann::json* Find(std::string_view key);
    // Typed reads; an absent key or a value of another type gives the default.
    static std::string GetString(std::string_view key, std::string_view defaultValue = "");
    static int GetInt(std::string_view key, int defaultValue = 0);
    static bool GetBool(std::string_view key, bool defaultValue = false);

    // Typed reads of a member of a settings object (`where` names it in the warning, as
    // "channel.notchHeight"); none when absent, null or of another type.
    static std::optional<std::string> StringOf(const nlohmann::json& object, std::string_view key,
                                               std::string_view where);
    static std::optional<int> IntOf(const nlohmann::json& object, std::string_view key, std::string_view where);
    static std::optional<bool> BoolOf(const nlohmann::json& object, std::string_view key, std::string_view where);
};

} // namespace Engine
