#include "engine/device/Settings.h"

#include "engine/core/Log.h"
#include "engine/device/Application.h"
#include "engine/files/Files.h"

#include <filesystem>

namespace Engine {
namespace {

struct SettingsState {
    nlohmann::json document = nlohmann::json::object();
    std::filesystem::path contentPath;
    std::filesystem::path dataPath;
    bool loaded = false;
};

SettingsState& State() {
    static SettingsState state;
    return state;
}

nlohmann::json ReadObject(const std::filesystem::path& file) {
    const std::optional<std::string> text = Files::ReadText(file);
    if (!text) return nlohmann::json::object();
    nlohmann::json json = nlohmann::json::parse(*text, nullptr, false);
    if (!json.is_object()) {
        Log::Error("settings: " + file.string() + " is not a JSON object; ignored");
        return nlohmann::json::object();
    }
    return json;
}

void LoadIfStale() {
    SettingsState& state = State();
    if (state.loaded && state.contentPath == Application::contentPath() &&
        state.dataPath == Application::persistentDataPath()) {
        return;
    }
    Settings::Reload();
}

} // namespace

void Settings::Reload() {
    SettingsState& state = State();
    state.contentPath = Application::contentPath();
    state.dataPath = Application::persistentDataPath();
    state.document = ReadObject(state.contentPath / FileName);
    if (!state.dataPath.empty()) {
        const nlohmann::json overrides = ReadObject(state.dataPath / FileName);
        for (const auto& [key, value] : overrides.items())
            state.document[key] = value;
    }
    state.loaded = true;
}

const nlohmann::json& Settings::Document() {
    LoadIfStale();
    return State().document;
}

const nlohmann::json* Settings::Find(std::string_view key) {
    const nlohmann::json& document = Document();
    const auto found = document.find(key);
    return found == document.end() ? nullptr : &*found;
}

std::string Settings::GetString(std::string_view key, std::string_view defaultValue) {
    const nlohmann::json* value = Find(key);
    return value && value->is_string() ? value->get<std::string>() : std::string(defaultValue);
}

int Settings::GetInt(std::string_view key, int defaultValue) {
    const nlohmann::json* value = Find(key);
    return value && value->is_number_integer() ? value->get<int>() : defaultValue;
}

bool Settings::GetBool(std::string_view key, bool defaultValue) {
    const nlohmann::json* value = Find(key);
    return value && value->is_boolean() ? value->get<bool>() : defaultValue;
}

} // namespace Engine
