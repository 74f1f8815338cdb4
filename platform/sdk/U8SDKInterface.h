#pragma once

#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "platform/sdk/U8Records.h"

// The one bridge to the channel SDK. Requests go out as calls by method name; the SDK's
// answers come back as messages to the "(u8sdk_callback)" object (U8SDKCallback), which
// raises them again on these events. Events are multicast: a handler added twice runs
// twice, removing takes out the last equal entry, a raise calls the handlers present when
// it starts.
class U8SDKInterface : public Engine::Object {
public:
    using LoginSucHandler = Engine::Delegate<void(const U8LoginResult&)>;
    using LoginFailHandler = Engine::Delegate<void(const std::string&)>;
    using LogoutHandler = Engine::Delegate<void()>;
    using AdsLoadedHandler = Engine::Delegate<void()>;
    using AdsClickedHandler = Engine::Delegate<void()>;
    using AdsShowHandler = Engine::Delegate<void()>;
    using AdsCompleteHandler = Engine::Delegate<void()>;
    using AdsCloseHandler = Engine::Delegate<void()>;
    using AdsFailedHandler = Engine::Delegate<void()>;
    using AdsSippedHandler = Engine::Delegate<void()>;
    using RealSucHandler = Engine::Delegate<void()>;
    using RealFailedHandler = Engine::Delegate<void()>;
    using RealCancelHandler = Engine::Delegate<void()>;
    using ShareSucHandler = Engine::Delegate<void()>;
    using ShareFailedHandler = Engine::Delegate<void()>;
    using ShareCancelHandler = Engine::Delegate<void()>;

    Engine::Event<const U8LoginResult&> OnLoginSuc;
    Engine::Event<const std::string&> OnLoginFail;
    Engine::Event<> OnLogout;
    Engine::Event<> OnAdsLoaded;
    Engine::Event<> OnAdsClicked;
    Engine::Event<> OnAdsShow;
    Engine::Event<> OnAdsComplete;
    Engine::Event<> OnAdsClose;
    Engine::Event<> OnAdsFailed;
    Engine::Event<> OnAdsSipped;
    Engine::Event<> OnRealSuc;
    Engine::Event<> OnRealFailed;
    Engine::Event<> OnRealCancel;
    Engine::Event<> OnShareSuc;
    Engine::Event<> OnShareFailed;
    Engine::Event<> OnShareCancel;

    virtual void Init() = 0;
    virtual void Login() = 0;
    virtual void LoginCustom(const std::string& customData) = 0;
    virtual void SwitchLogin() = 0;
    virtual bool Logout() = 0;
    virtual bool ShowAccountCenter() = 0;
    virtual bool HideAccountCenter() = 0;
    virtual void SubmitGameData(const U8ExtraGameData& data) = 0;
    virtual bool SDKExit() = 0;
    virtual bool IsSupportExit() = 0;
    virtual bool IsSupportAccountCenter() = 0;
    virtual bool IsSupportLogout() = 0;
    virtual int GetSafeHeight() = 0;
    virtual std::string ChannelName() = 0;
    virtual void ShowRewardAd() = 0;
    virtual void ShowBannerAd() = 0;
    virtual void RealNameRegister() = 0;
    virtual void Share(const U8ShareParams& data) = 0;
    virtual void ShowPrivacyPolicy() = 0;

    // The process-wide bridge, made on first use. When the SDK cannot be reached the error
    // goes to the caller and nothing is stored, so the next call tries again.
    static U8SDKInterface& Instance();
    // Forgets the bridge (tests and a fresh start of the channel stand-in).
    static void ResetInstance();

private:
    // The bridge of the device the build runs on; its variant's source defines it, so this
    // interface names none of its variants.
    static std::unique_ptr<U8SDKInterface> MakeDeviceBridge();
};
