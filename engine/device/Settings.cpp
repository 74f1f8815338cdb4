/*
 * Reads settings.json from the content folder, lays the data folder's file over it and answers
 * typed reads from the merged document. Each top-level read passes through Document(), which
 * reloads first if either folder has changed. Member then finds the value, and one of the As
 * functions checks its type, leaving the caller to supply the default. The document, the folders
 * it came from and the keys already warned about share one static state.
 */
#include "engine/device/Settings.h"

#include "engine/core/Log.h"
#include "engine/device/Application.h"
#include "engine/files/Files.h"
#include "engine/json/JsonLimits.h"

#include <filesystem>
#include <limits>
#include <set>

namespace Engine {
namespace {

struct SettingsState {
    nlohmann::json document = nlohmann::json::object();
    std::filesystem::path contentPath;
    std::filesystem::path dataPath;
    bool loaded = false;
    std::set<std::string, std::less<>> warned; // keys already reported as of the wrong type
};

SettingsState& State() {
    static SettingsState state;
    return state;
}

nlohmann::json ReadObject(const std::filesystem::path& file) {
    std::error_code error;
    const auto size = std::filesystem::file_size(file, error);
    if (error) return nlohmann::json::object(); // no such file
    // Not read at all when too large: a 50 MB file must not take memory before it is refused.
    if (size > Settings::MaxFileBytes()) {
        Log::Warning("settings: " + file.string() + " holds " + std::to_string(size) + " bytes, more than the " +
                     std::to_string(Settings::MaxFileBytes()) + " allowed; ignored");
        return nlohmann::json::object();
    }
    const std::optional<std::string> text = Files::ReadText(file);
    if (!text) return nlohmann::json::object();
    // Checked on the raw text, before the parser builds a tree from it.
    if (const std::optional<std::string> exceeded = JsonLimits::Exceeded(*text, JsonLimits::kSettings)) {
        Log::Warning("settings: " + file.string() + " is refused (" + *exceeded + "); ignored");
        return nlohmann::json::object();
    }
    // With exceptions off, a syntax error yields a discarded value, which is not an object either,
    // so broken JSON and a top-level array both take the branch below.
    nlohmann::json json = nlohmann::json::parse(*text, nullptr, false);
    if (!json.is_object()) {
        Log::Error("settings: " + file.string() + " is not a JSON object; ignored");
        return nlohmann::json::object();
    }
    return json;
}

// Compares folder paths only. A file edited in place goes unnoticed until Reload is called.
void LoadIfStale() {
    SettingsState& state = State();
    if (state.loaded && state.contentPath == Application::contentPath() &&
        state.dataPath == Application::persistentDataPath()) {
        return;
    }
    Settings::Reload();
}

// Says once per key that its value is of the wrong type; the read then gives the default.
void WarnWrongType(std::string_view where, std::string_view expected) {
    SettingsState& state = State();
    if (state.warned.contains(where)) return;
    state.warned.emplace(where);
    Log::Warning("settings: \"" + std::string(where) + "\" is not " + std::string(expected) +
                 "; its default is used");
}

// A JSON null counts as absent and gives no warning, so an override of null brings back the
// caller's default instead of the content value.
const nlohmann::json* Member(const nlohmann::json& object, std::string_view key) {
    if (!object.is_object()) return nullptr;
    const auto found = object.find(key);
    return found == object.end() || found->is_null() ? nullptr : &*found;
}

std::optional<std::string> AsString(const nlohmann::json* value, std::string_view where) {
    if (value == nullptr) return std::nullopt;
    if (value->is_string()) return value->get<std::string>();
    WarnWrongType(where, "a text");
    return std::nullopt;
}

std::optional<int> AsInt(const nlohmann::json* value, std::string_view where) {
    if (value == nullptr) return std::nullopt;
    // Unsigned is tested first because is_number_integer is also true for unsigned values. Read as
    // int64, 18446744073709551615 would turn into -1 and pass the range check; here it fails the
    // comparison and reaches the warning, as 3000000000 does. A float such as 2.0 matches neither
    // branch and is reported too.
    if (value->is_number_unsigned()) {
        if (value->get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<int>::max()))
            return static_cast<int>(value->get<std::uint64_t>());
    } else if (value->is_number_integer()) {
        const std::int64_t number = value->get<std::int64_t>();
        if (number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max())
            return static_cast<int>(number);
    }
    WarnWrongType(where, "a whole number within int");
    return std::nullopt;
}

std::optional<bool> AsBool(const nlohmann::json* value, std::string_view where) {
    if (value == nullptr) return std::nullopt;
    if (value->is_boolean()) return value->get<bool>();
    WarnWrongType(where, "true or false");
    return std::nullopt;
}

} // namespace

std::size_t Settings::MaxFileBytes() {
    return JsonLimits::kSettings.maxBytes;
}

void Settings::Reload() {
    SettingsState& state = State();
    state.contentPath = Application::contentPath();
    state.dataPath = Application::persistentDataPath();
    // Forgetting the reported keys lets a value that is still wrong after the reload be reported
    // again.
    state.warned.clear();
    state.document = ReadObject(state.contentPath / FileName);
    // An empty data path joined with the file name would be a relative path, picking up a
    // settings.json from the working directory.
    if (!state.dataPath.empty()) {
        nlohmann::json overrides = ReadObject(state.dataPath / FileName);
        // The merge is shallow: a nested object is replaced whole. Content {"a":{"x":1,"y":2}}
        // under the override {"a":{"x":3}} leaves {"a":{"x":3}}, without y.
        for (auto& [key, value] : overrides.items())
            state.document[key] = std::move(value);
    }
    state.loaded = true;
}

const nlohmann::json& Settings::Document() {
    LoadIfStale();
    return State().document;
}

// The pointer leads into the merged document, so it must not be kept across a reload, which any
// later read can trigger after a folder change. Unlike the typed reads, this returns a key holding
// JSON null as a non-null pointer.
const nlohmann::json* Settings::Find(std::string_view key) {
    const nlohmann::json& document = Document();
    const auto found = document.find(key);
    return found == document.end() ? nullptr : &*found;
}

std::string Settings::GetString(std::string_view key, std::string_view defaultValue) {
    // The key doubles as the name used in the warning. The text is copied out, so the result
    // outlives a reload.
    return AsString(Member(Document(), key), key).value_or(std::string(defaultValue));
}

int Settings::GetInt(std::string_view key, int defaultValue) {
    return AsInt(Member(Document(), key), key).value_or(defaultValue);
}

bool Settings::GetBool(std::string_view key, bool defaultValue) {
    return AsBool(Member(Document(), key), key).value_or(defaultValue);
}

// Works on the object it is given and never reloads. Warnings are remembered by `where`, in the
// same set as the top-level keys, so two members passed under one name are reported only once
// between them.
std::optional<std::string> Settings::StringOf(const nlohmann::json& object, std::string_view key,
                                              std::string_view where) {
    return AsString(Member(object, key), where);
}

std::optional<int> Settings::IntOf(const nlohmann::json& object, std::string_view key, std::string_view where) {
    return AsInt(Member(object, key), where);
}

std::optional<bool> Settings::BoolOf(const nlohmann::json& object, std::string_view key, std::string_view where) {
    return AsBool(Member(object, key), where);
}

} // namespace Engine
