#pragma once

#include <optional>
#include <string>

#include "channel/ChannelSdk.h"
#include "platform/sdk/U8SDKInterface.h"

// The device bridge: every request is a call by method name on the SDK of the running
// process, read once when the bridge is made. A failing call is logged at error level and
// answers false, 0 or empty; the game goes on.
class U8SDKInterfaceAndroid : public U8SDKInterface {
public:
    // Reads the current SDK (throws when it cannot be reached).
    U8SDKInterfaceAndroid();
    explicit U8SDKInterfaceAndroid(Channel::ChannelSdk& activity) : jo(activity) {}

    void Init() override { SDKCall("InitailizeU8SDK"); }
    void Login() override { SDKCall("login"); }
    void LoginCustom(const std::string& customData) override { SDKCall("loginCustom", customData); }
    void SwitchLogin() override { SDKCall("switchLogin"); }
    bool Logout() override;
    bool ShowAccountCenter() override;
    bool HideAccountCenter() override { return IsSupportAccountCenter(); }
    void SubmitGameData(const U8ExtraGameData& data) override { SDKCall("submitExtraData", data.ToJson()); }
    bool SDKExit() override;
    bool IsSupportExit() override { return SDKCallBool("isSupportExit"); }
    bool IsSupportAccountCenter() override { return SDKCallBool("isSupportAccountCenter"); }
    bool IsSupportLogout() override { return SDKCallBool("isSupportLogout"); }
    int GetSafeHeight() override { return SDKCallInt("getNotchHeight"); }
    std::string ChannelName() override { return SDKCallString("getChannelName"); }
    void ShowRewardAd() override { SDKCall("rewardAd"); }
    void ShowBannerAd() override { SDKCall("bannerAd"); }
    void RealNameRegister() override { SDKCall("realNameRegister"); }
    void Share(const U8ShareParams& data) override { SDKCall("share", data.ToJson()); }
    void ShowPrivacyPolicy() override { SDKCall("showPrivacyPolicy"); }

private:
    void SDKCall(const char* method, std::optional<std::string> argument = std::nullopt);
    bool SDKCallBool(const char* method);
    int SDKCallInt(const char* method);
    std::string SDKCallString(const char* method);

    Channel::ChannelSdk& jo;
};

// A bridge that talks to nothing (no build selects it).
class U8SDKInterfaceDefault : public U8SDKInterface {
public:
    void Init() override {}
    void Login() override {}
    void LoginCustom(const std::string&) override {}
    void SwitchLogin() override {}
    bool Logout() override { return true; }
    bool ShowAccountCenter() override { return true; }
    bool HideAccountCenter() override { return true; }
    void SubmitGameData(const U8ExtraGameData&) override {}
    bool SDKExit() override { return false; }
    bool IsSupportExit() override { return true; }
    bool IsSupportAccountCenter() override { return true; }
    bool IsSupportLogout() override { return true; }
    int GetSafeHeight() override { return 0; }
    std::string ChannelName() override { return "oskiv"; }
    void ShowRewardAd() override {}
    void ShowBannerAd() override {}
    void RealNameRegister() override {}
    void Share(const U8ShareParams&) override {}
    void ShowPrivacyPolicy() override {}

    // The JSON of the keys dataType, roleID, roleName, roleLevel, serverID, serverName, moneyNum.
    static std::string encodeGameData(const U8ExtraGameData& data);
};
