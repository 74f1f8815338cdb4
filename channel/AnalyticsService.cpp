/*
 * Turns calls into JSON lines appended to one file. Init and Track build a record and pass it to
 * Append, while the setters only store values; Track stamps each event with the user set at that
 * moment.
 */
#include "channel/AnalyticsService.h"

#include <fstream>
#include <system_error>

#include <nlohmann/json.hpp>

namespace Channel {

AnalyticsService::AnalyticsService(std::filesystem::path dataFolder) {
    SetDataFolder(dataFolder);
}

void AnalyticsService::SetDataFolder(const std::filesystem::path& dataFolder) {
    folder_ = dataFolder;
    file_ = dataFolder.empty() ? std::filesystem::path() : dataFolder / "analytics.jsonl";
}

void AnalyticsService::Init(std::string_view clientId, std::string_view channel, std::string_view version,
                            bool region) {
    // Nothing here waits for this flag: Track writes before Init as well, and every Init call adds
    // another line.
    initialized_ = true;
    clientId_ = clientId;
    channel_ = channel;
    version_ = version;
    nlohmann::ordered_json line{
        {"init", clientId_}, {"channel", channel_}, {"version", version_}, {"region", region}};
    Append(line.dump());
}

void AnalyticsService::SetUser(std::string_view userId) {
    user_ = userId;
}

void AnalyticsService::ClearUser() {
    user_.clear();
}

void AnalyticsService::SetName(std::string_view name) {
    name_ = name;
}

void AnalyticsService::SetLevel(int level) {
    level_ = level;
}

void AnalyticsService::SetServer(std::string_view server) {
    server_ = server;
}

void AnalyticsService::Track(std::string_view eventName, std::string_view properties) {
    auto parsed = nlohmann::ordered_json::parse(properties, nullptr, false);
    // Parsing without exceptions gives a discarded value for broken text, so both "[1]" and "{a"
    // end up as {}.
    if (!parsed.is_object()) parsed = nlohmann::ordered_json::object();
    nlohmann::ordered_json line{{"event", eventName}, {"properties", parsed}, {"user", user_}};
    Append(line.dump());
}

void AnalyticsService::Append(const std::string& line) {
    if (file_.empty()) return;
    std::error_code error;
    // The error code keeps a failure from throwing; the file then does not open and the line is
    // lost without stopping the game.
    std::filesystem::create_directories(file_.parent_path(), error);
    std::ofstream out(file_, std::ios::app);
    out << line << '\n';
}

} // namespace Channel
