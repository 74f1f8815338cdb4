/*
 * Supplies the Android bridge and sends its requests to the current activity by method name. The
 * SDKCall helpers form the error boundary: a std::exception from a call is logged and replaced by
 * a neutral value, so game code does not see it. Optional features are asked for first and skipped
 * when the channel lacks them.
 */
#include "platform/sdk/U8SDKInterfaceAndroid.h"

#include "engine/core/Log.h"

#include <nlohmann/json.hpp>

std::unique_ptr<U8SDKInterface> U8SDKInterface::MakeDeviceBridge() {
    return std::make_unique<U8SDKInterfaceAndroid>();
}

// Runs outside that boundary: an error from CurrentActivity leaves through MakeDeviceBridge to the
// caller of Instance.
U8SDKInterfaceAndroid::U8SDKInterfaceAndroid() : jo(Channel::ChannelSdk::CurrentActivity()) {}

// True means the request was issued, not that the player is logged out; a failed call is only
// logged, and the logout itself is reported later by the "OnLogout" message.
bool U8SDKInterfaceAndroid::Logout() {
    if (!IsSupportLogout()) return false;
    SDKCall("logout");
    return true;
}

bool U8SDKInterfaceAndroid::ShowAccountCenter() {
    if (!IsSupportAccountCenter()) return false;
    SDKCall("showAccountCenter");
    return true;
}

bool U8SDKInterfaceAndroid::SDKExit() {
    if (!IsSupportExit()) return false;
    SDKCall("exit");
    return true;
}

void U8SDKInterfaceAndroid::SDKCall(const char* method, std::optional<std::string> argument) {
    try {
        jo.Call(method, argument);
    } catch (const std::exception& error) {
        Engine::Log::Error(error.what());
    }
}

// A failed call reads as false, which the caller cannot tell from a real no.
bool U8SDKInterfaceAndroid::SDKCallBool(const char* method) {
    try {
        return jo.CallBool(method);
    } catch (const std::exception& error) {
        Engine::Log::Error(error.what());
        return false;
    }
}

// Gives 0 on failure, the same as a genuine 0 from the SDK; the log entry is the only difference.
int U8SDKInterfaceAndroid::SDKCallInt(const char* method) {
    try {
        return jo.CallInt(method);
    } catch (const std::exception& error) {
        Engine::Log::Error(error.what());
        return 0;
    }
}

std::string U8SDKInterfaceAndroid::SDKCallString(const char* method) {
    try {
        return jo.CallString(method);
    } catch (const std::exception& error) {
        Engine::Log::Error(error.what());
        return {};
    }
}

// Writes a shorter form than U8ExtraGameData::ToJson, without roleCreateTime, roleLevelUpTime and
// vip. Unset texts still appear, as null, so the set of keys stays the same for any input.
std::string U8SDKInterfaceDefault::encodeGameData(const U8ExtraGameData& data) {
    nlohmann::ordered_json json;
    json["dataType"] = data.dataType;
    json["roleID"] = data.roleID ? nlohmann::ordered_json(*data.roleID) : nullptr;
    json["roleName"] = data.roleName ? nlohmann::ordered_json(*data.roleName) : nullptr;
    json["roleLevel"] = data.roleLevel ? nlohmann::ordered_json(*data.roleLevel) : nullptr;
    json["serverID"] = data.serverID;
    json["serverName"] = data.serverName ? nlohmann::ordered_json(*data.serverName) : nullptr;
    json["moneyNum"] = data.moneyNum;
    return json.dump();
}
