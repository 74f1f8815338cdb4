#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace Channel {

// The analytics service's client side. Events are appended as JSON lines to
// analytics.jsonl in the data folder: {"event":..., "properties":{...}, "user":..., ...}.
// Like the real service it accepts a user and events before it is initialised. With no data
// folder (none set yet) events are dropped: a relative path would land in the working folder.
class AnalyticsService {
public:
    explicit AnalyticsService(std::filesystem::path dataFolder);

    void Init(std::string_view clientId, std::string_view channel, std::string_view version, bool region);
    void SetUser(std::string_view userId);
    void ClearUser();
    void SetName(std::string_view name);
    void SetLevel(int level);
    void SetServer(std::string_view server);
    // `properties` is one JSON object as text; a text that is not an object is sent as {}.
    void Track(std::string_view eventName, std::string_view properties);

    // Later events go to analytics.jsonl in this folder (the run's data folder moved).
    void SetDataFolder(const std::filesystem::path& dataFolder);
    const std::filesystem::path& DataFolder() const { return folder_; }

    bool IsInitialized() const { return initialized_; }
    const std::filesystem::path& File() const { return file_; }

private:
    void Append(const std::string& line);

    std::filesystem::path folder_;
    std::filesystem::path file_;
    bool initialized_ = false;
    std::string clientId_;
    std::string channel_;
    std::string version_;
    std::string user_;
    std::string name_;
    std::string server_;
    int level_ = 0;
};

} // namespace Channel
