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

    // The hub's developer test flag is set, or this device's identifier is listed (exact, case-sensitive).
    static bool IsDeveloperDevice();
    // A developer device whose model text begins with "iPad".
    static bool IsDeveloperIPad();

    // The rule itself, for a given identifier and model.
    static bool IsDeveloperDevice(std::string_view deviceId);
    static bool IsDeveloperIPad(std::string_view deviceId, std::string_view deviceModel);
};

} // namespace Game
