#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "channel/AnalyticsService.h"
#include "engine/core/MonoBehaviour.h"

// The analytics component. Made once, on the channel SDK's message receiver, where it
// starts the service; its event operations are static and may be called from anywhere.
// Every event passes the game's allow-list and goes out as "#" + name with its
// properties as one JSON object.
class TapDBUtil : public Engine::MonoBehaviour {
public:
    using Properties = nlohmann::ordered_json;

    // The analytics client identifier (setting "analyticsClientId").
    static std::string CilentId();
    std::string channel;

    void Awake() override;

    static void SetUser(std::string_view userId);
    static void ClearUser();
    static void SetName(std::string_view name);
    static void SetLevel(int level);
    static void SetServer(std::string_view server);

    static void TrackEvent(std::string_view actionName, const Properties& properties);
    static void NewbieGuide(int step);
    static void AdsShow(std::string_view type, std::string_view reason);
    static void AdsComplete(std::string_view type, std::string_view reason);
    static void AdsClose(std::string_view type, std::string_view reason);
    static void AdsClick(std::string_view type);
    static void ShareClick();
    // `type` is a bought place's entity id: "Hotel1_Prestige1_Room_3" reports "Hotel1_unlk_room_3".
    static void UnlockPlace(std::string_view type);
    static void UpGradePlace(std::string_view type, std::string_view id);
    static void UnlockSurvey(int id, const std::vector<bool>& answers);
    static Properties ItemGetInfo(int id, std::string_view name, int num, int afterNum);
    static void ItemGet(const Properties& info, std::string_view reason);
    static void ItemConsume(const Properties& info, std::string_view reason);
    static void SkinGet(std::string_view id, std::string_view reason);
    static void SkinDress(std::string_view id);

    // The process's analytics service (made on first use in the persistent data folder).
    static Channel::AnalyticsService& Service();
    static void ResetService();
};
