/*
 * Turns game events into JSON objects and sends them through one service shared by the whole
 * process. The event helpers end in TrackEvent, which filters and prefixes the name, while the
 * user, name, level and server calls go straight to the service and skip that filter. Service()
 * creates the shared object on demand, but only Awake calls Init on it with the client id, channel
 * and version.
 */
#include "platform/analytics/TapDBUtil.h"

#include <algorithm>
#include <charconv>
#include <memory>

#include "data/config/ConstConfig.h"
#include "engine/core/Log.h"
#include "engine/device/Application.h"
#include "engine/device/Settings.h"
#include "platform/sdk/U8SDKInterface.h"

namespace {

using Game::Config::ConstConfig;

// Returns the holder itself, not the service, so that Service can fill it and ResetService can
// empty it.
std::unique_ptr<Channel::AnalyticsService>& StoredService() {
    static std::unique_ptr<Channel::AnalyticsService> service;
    return service;
}

// Empty pieces are kept: "a__b" gives "a", "" and "b", and an empty text gives one empty piece.
// The pieces are views into text and must not outlive it.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find(separator, start);
        // For the last piece end is npos, so the count exceeds what is left and substr cuts it to
        // the end of the text.
        parts.push_back(text.substr(start, end - start));
        if (end == std::string_view::npos) return parts;
        start = end + 1;
    }
}

// The analytics name pattern of a bought place kind, or null for kinds that are not reported.
const char* UnlockPattern(std::string_view kind) {
    if (kind == "Area") return "_unlk_area_";
    if (kind == "Room") return "_unlk_room_";
    if (kind == "Cleaner") return "_unlk_clean_";
    if (kind == "Traern") return "_unlk_traern_";
    if (kind == "Loader") return "_unlk_loader_";
    return nullptr;
}

} // namespace

std::string TapDBUtil::CilentId() {
    return Engine::Settings::GetString("analyticsClientId", "tr8ynuqe3mva7lpsgk");
}

Channel::AnalyticsService& TapDBUtil::Service() {
    auto& service = StoredService();
    const std::filesystem::path& dataFolder = Engine::Application::persistentDataPath();
    if (!service)
        service = std::make_unique<Channel::AnalyticsService>(dataFolder);
    else if (service->DataFolder() != dataFolder)
        service->SetDataFolder(dataFolder); // the run's data folder moved: follow it
    return *service;
}

// References taken earlier from Service() dangle after this. The next Service() call makes a new
// object on which Init has not been called.
void TapDBUtil::ResetService() {
    StoredService().reset();
}

void TapDBUtil::Awake() {
    channel = U8SDKInterface::Instance().ChannelName();
    Service().Init(CilentId(), channel, Engine::Application::version(), true);
}

void TapDBUtil::SetUser(std::string_view userId) {
    // The device identifier never goes to the log; the line only says that a user was set, as
    // news of a launch, not an error.
    Engine::Log::Info("TapDBUtil：账号userId：(device id)");
    Service().SetUser(userId);
}

void TapDBUtil::ClearUser() {
    Service().ClearUser();
}

void TapDBUtil::SetName(std::string_view name) {
    Service().SetName(name);
}

void TapDBUtil::SetLevel(int level) {
    Service().SetLevel(level);
}

void TapDBUtil::SetServer(std::string_view server) {
    Service().SetServer(server);
}

void TapDBUtil::TrackEvent(std::string_view actionName, const Properties& properties) {
    const auto& allowed = ConstConfig::TapDBConfig();
    // The name is compared without its "#", and an unlisted name is dropped silently.
    if (std::find(allowed.begin(), allowed.end(), actionName) == allowed.end()) return;
    Service().Track("#" + std::string(actionName), properties.dump());
}

// Step 3 offers both "newbie_guide3" and "newbie_guide". Each is checked against the list
// separately, so one may go out without the other.
void TapDBUtil::NewbieGuide(int step) {
    const Properties properties{{"unlock", true}};
    TrackEvent("newbie_guide" + std::to_string(step), properties);
    TrackEvent("newbie_guide", properties);
}

void TapDBUtil::AdsShow(std::string_view type, std::string_view) {
    TrackEvent("ads_show", Properties{{"ads_type", type}});
}

void TapDBUtil::AdsComplete(std::string_view type, std::string_view reason) {
    const Properties properties{{"ads_type", type}};
    TrackEvent("ads_complete", properties);
    // The reason serves as an event name of its own and goes out only if it is listed.
    TrackEvent(reason, properties);
}

void TapDBUtil::AdsClose(std::string_view type, std::string_view) {
    TrackEvent("ads_close", Properties{{"ads_type", type}});
}

void TapDBUtil::AdsClick(std::string_view type) {
    TrackEvent("ad_click", Properties{{"ads_type", type}});
}

void TapDBUtil::ShareClick() {
    // The name is taken from the list by position, so reordering the list changes which event a
    // share reports.
    TrackEvent(ConstConfig::TapDBConfig().at(78), Properties{{"Number", 1}});
}

// Parts after the fourth are ignored. "Hotel2_Prestige1_Cleaner_05" gives the kind "Cleaner" and
// the number 5, and reports "Hotel2_unlk_clean_5": the zero is lost because the number is printed
// anew.
void TapDBUtil::UnlockPlace(std::string_view type) {
    const auto parts = Split(type, '_');
    if (parts.size() < 4) return;
    int number = 0;
    const std::string_view digits = parts[3];
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    // from_chars stops without an error at the first character that is no digit, so "3a" is caught
    // by comparing end; an empty or overflowing part is caught by the error.
    if (error != std::errc() || end != digits.data() + digits.size()) return; // not a place number
    const char* pattern = UnlockPattern(parts[2]);
    if (!pattern) return;
    TrackEvent(std::string(parts[0]) + pattern + std::to_string(number), Properties{{"unlock", true}});
}

void TapDBUtil::UpGradePlace(std::string_view, std::string_view) {}

void TapDBUtil::UnlockSurvey(int id, const std::vector<bool>& answers) {
    // Fewer than four answers send nothing, and answers past the fourth are ignored.
    if (answers.size() < 4) return;
    const Properties properties{{"SurveyAnswerA", bool(answers[0])},
                                {"SurveyAnswerB", bool(answers[1])},
                                {"SurveyAnswerC", bool(answers[2])},
                                {"SurveyAnswerD", bool(answers[3])}};
    TrackEvent("SurveyQuestion" + std::to_string(id), properties);
}

// Builds the info argument that ItemGet and ItemConsume nest under "resource_info". The caller
// supplies both the change and the amount after it; neither is computed here.
TapDBUtil::Properties TapDBUtil::ItemGetInfo(int id, std::string_view name, int num, int afterNum) {
    return Properties{{"item_id", id}, {"item_name", name}, {"change_num", num}, {"after_num", afterNum}};
}

void TapDBUtil::ItemGet(const Properties& info, std::string_view reason) {
    TrackEvent("item_get", Properties{{"resource_info", info}, {"change_reason", reason}});
}

void TapDBUtil::ItemConsume(const Properties& info, std::string_view reason) {
    TrackEvent("item_consume", Properties{{"resource_info", info}, {"change_reason", reason}});
}

void TapDBUtil::SkinGet(std::string_view id, std::string_view reason) {
    TrackEvent("skin_get", Properties{{"skin_id", id}, {"change_reason", reason}});
}

void TapDBUtil::SkinDress(std::string_view id) {
    TrackEvent("skin_dress", Properties{{"skin_id", id}});
}
