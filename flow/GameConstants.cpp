/*
 * Decides whether a device counts as a developer's. The shorter forms fetch the identifier, the
 * model and the test-mode state and pass them on, and each device check ends in the three-argument
 * form, which tries test mode first and the listed identifiers second.
 */
#include "flow/GameConstants.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/device/Settings.h"
#include "engine/device/SystemInfo.h"
#include "services/LoadResourceController.h"

namespace Game {

std::vector<std::string> GameConstants::developerDevicesID() {
    std::vector<std::string> ids;
    const nlohmann::json* list = Engine::Settings::Find("developerDevicesID");
    if (list == nullptr || !list->is_array()) {
        Engine::Log::Warning("settings: developerDevicesID is missing or not a list");
        return ids;
    }
    // Entries that are not strings are skipped without a warning: ["a", 5, "b"] yields "a" and
    // "b".
    for (const auto& id : *list)
        if (id.is_string()) ids.push_back(id.get<std::string>());
    return ids;
}

bool GameConstants::IsDeveloperDevice() {
    return IsDeveloperDevice(Engine::SystemInfo::deviceUniqueIdentifier());
}

bool GameConstants::IsDeveloperIPad() {
    // The model first: most devices are no iPad and need not read their identifier.
    std::string model = Engine::SystemInfo::deviceModel();
    return model.starts_with("iPad") && IsDeveloperDevice();
}

bool GameConstants::TestModeCounts() {
#ifdef HOTEL_DEVELOPER_BUILD
    return true;
#else
    return false;
#endif
}

bool GameConstants::IsDeveloperDevice(std::string_view deviceId) {
    // The switch is read at each call, so a change to it takes effect at the next check.
    return IsDeveloperDevice(deviceId, LoadResourceController::IsTestPattern, TestModeCounts());
}

bool GameConstants::IsDeveloperDevice(std::string_view deviceId, bool testMode, bool developerBuild) {
    // Both conditions are needed. When they hold, the list is not read, so a missing setting logs
    // nothing here.
    if (testMode && developerBuild) return true;
    // Kept in a local because each call returns a new vector, and both iterators must come from
    // the same one.
    const auto ids = developerDevicesID();
    return std::find(ids.begin(), ids.end(), deviceId) != ids.end();
}

bool GameConstants::IsDeveloperIPad(std::string_view deviceId, std::string_view deviceModel) {
    // Test mode can stand in for a listed identifier, but not for the model, which must still
    // begin with "iPad".
    return IsDeveloperDevice(deviceId) && deviceModel.starts_with("iPad");
}

} // namespace Game
