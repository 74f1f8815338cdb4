#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Game {

// Build-wide constants: the developer devices, whose identifiers are the setting
// "developerDevicesID" of content/settings.json.
class GameConstants {
public:
    // The listed identifiers (the settings are cached by the engine); empty, and logged, when missing.
    static std::vector<std::string> developerDevicesID();

    // Whether the game view's test-mode switch makes a developer device: only in developer
    // builds (CMake option HOTEL_DEVELOPER_BUILD, off in the release preset), so a release build
    // shipped with the switch left on gives nobody the developer tools.
    static bool TestModeCounts();

    // The test-mode switch is on (in a developer build), or this device's identifier is listed
    // (exact, case-sensitive).
    static bool IsDeveloperDevice();
    // A developer device whose model text begins with "iPad".
    static bool IsDeveloperIPad();

    // The rule itself, for a given identifier and model.
    static bool IsDeveloperDevice(std::string_view deviceId);
    static bool IsDeveloperDevice(std::string_view deviceId, bool testMode, bool developerBuild);
    static bool IsDeveloperIPad(std::string_view deviceId, std::string_view deviceModel);
};

} // namespace Game
