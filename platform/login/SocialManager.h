#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "framework/core/PersistentSceneSingleton.h"
#include "platform/login/SocialBase.h"

// Which logins the automatic login uses.
struct SocialRequireLogin {
    bool IsAutoLogin = false;
    bool IsAutoGuest = false;
    bool IsAutoChina = false;
    // Automatic login on, guest login off, channel login on.
    void RequireLoginSetting();
};

// Logs the player in through the channel SDK before play and again after a logout. Owns the
// guest and the channel login objects for the life of the process.
class SocialManager : public Game::PersistentSceneSingleton<SocialManager> {
public:
    bool isLoginFailed = false;
    std::unique_ptr<SocialBase> chinaLogin;
    std::unique_ptr<SocialBase> guestLogin;
    std::function<void()> InitializeCallback;
    std::function<void()> SuccessAutoLoginCallback;
    std::function<void()> SuccessLoginCallback;
    std::function<void()> FailLoginCallback;
    bool IsInitialize = false;
    std::optional<SocialRequireLogin> RequireLogin;

    void Initialize();
    Engine::Coroutine StartAutoLogin();
    Engine::Coroutine ConnectSocial(LoginCode code);
    void DisconnectAll(std::function<void()> callback = {});
    void DisconnectChina();
    void DisconnectGuest(std::function<void()> callback = {});
    void DisconnectChinaSDK();
    // The re-login after a logout: RestartCallback (the connect sequence's loading window and
    // login step again).
    void Restart();
    // Set by the connect sequence when it starts the login.
    std::function<void()> RestartCallback;

    // The channel login's result, only while that login is connected and usable.
    const U8LoginResult* GetChinaLoginData() const;
    std::string GetID(LoginCode code);
    std::string GetConnectIdpId();
    LoginCode GetConnectIdpType() const;
    PlatformType GetServerPlatformType() const;
    ConnectState GetSocialState(LoginCode code) const;
    void RefreshConnectState();
    void ClearCallback();
    bool IsAutoLogin() const { return RequireLogin && RequireLogin->IsAutoLogin; }
    bool IsLoginFailed() const { return isLoginFailed; }

private:
    Engine::Coroutine InitializeRoutine();
    SocialChina& China() const { return static_cast<SocialChina&>(*chinaLogin); }
};
