/*
 * Runs the login from set-up to re-login after a logout. Initialize makes the login objects and
 * starts a coroutine that prepares them and hooks the SDK's logout message; StartAutoLogin waits
 * for that to finish, then connects the logins switched on in RequireLogin. ConnectSocial reports
 * each outcome through the callbacks and isLoginFailed. A logout from the SDK disconnects both
 * logins and calls Restart, which clears IsInitialize so that the next Initialize runs the whole
 * set-up again.
 */
#include "platform/login/SocialManager.h"

#include "engine/core/Log.h"
#include "platform/sdk/U8SDKCallback.h"

void SocialRequireLogin::RequireLoginSetting() {
    IsAutoLogin = true;
    IsAutoGuest = false;
    IsAutoChina = true;
}

void SocialManager::Initialize() {
    isLoginFailed = false;
    if (IsInitialize) {
        // The slot is emptied before the call, so the callback runs once and may itself store a
        // new one.
        if (auto callback = std::exchange(InitializeCallback, nullptr)) callback();
        return;
    }
    // The settings and login objects are made only when missing, so a set-up after Restart keeps
    // the existing ones along with their state.
    if (!RequireLogin) RequireLogin.emplace();
    if (!guestLogin) guestLogin = std::make_unique<SocialGuest>();
    if (!chinaLogin) chinaLogin = std::make_unique<SocialChina>();
    StartCoroutine(InitializeRoutine());
}

Engine::Coroutine SocialManager::InitializeRoutine() {
    RequireLogin->RequireLoginSetting();
    co_await guestLogin->Initialize();
    co_await chinaLogin->Initialize();
    if (auto receiver = U8SDKCallback::InitCallback()) {
        // Replaced on each set-up, so one hook is active at a time. It captures nothing and looks
        // the manager up when the logout arrives.
        receiver->LogoutReceived = [] {
            SocialManager::Instance()->DisconnectAll([] { SocialManager::Instance()->Restart(); });
        };
    }
    if (auto callback = std::exchange(InitializeCallback, nullptr)) callback();
    // Set after the callback: a StartAutoLogin begun inside the callback waits frame by frame
    // until this line has run.
    IsInitialize = true;
}

Engine::Coroutine SocialManager::StartAutoLogin() {
    while (!IsInitialize)
        co_await Engine::NextFrame();
    if (RequireLogin->IsAutoGuest) co_await ConnectSocial(LoginCode::Guest);
    if (RequireLogin->IsAutoChina) co_await ConnectSocial(LoginCode::China);
    // With several logins on, isLoginFailed holds the outcome of the last one tried, and that
    // decides whether this callback runs.
    if (SuccessAutoLoginCallback && !isLoginFailed) SuccessAutoLoginCallback();
    // The callbacks serve one automatic login; they must be set again before the next
    // StartAutoLogin.
    ClearCallback();
}

Engine::Coroutine SocialManager::ConnectSocial(LoginCode code) {
    SocialBase& login = code == LoginCode::China ? *chinaLogin : *guestLogin;
    const ConnectState state = GetSocialState(code);
    if (state == ConnectState::UNDEFINED || state == ConnectState::CANCEL ||
        state == ConnectState::DISCONNECTED) {
        // No success callback is passed, because the state is read again below and covers failure
        // as well.
        co_await login.Connect(nullptr);
    }
    if (GetSocialState(code) == ConnectState::CONNECTED) {
        if (SuccessLoginCallback) SuccessLoginCallback();
        isLoginFailed = false;
    } else {
        Engine::Log::Warning("[SocialManager] FailLogin!");
        if (FailLoginCallback) FailLoginCallback();
        isLoginFailed = true;
    }
}

void SocialManager::DisconnectAll(std::function<void()> callback) {
    DisconnectChina();
    DisconnectGuest();
    if (callback) callback();
}

// Changes the state only and sends nothing to the SDK, which suits a logout the SDK itself
// reported; DisconnectChinaSDK is the one that asks the SDK to log out. The stored result stays,
// but GetChinaLoginData stops returning it.
void SocialManager::DisconnectChina() {
    if (chinaLogin) chinaLogin->SetState(ConnectState::DISCONNECTED);
}

void SocialManager::DisconnectGuest(std::function<void()> callback) {
    if (guestLogin) guestLogin->Disconnect(std::move(callback));
}

void SocialManager::DisconnectChinaSDK() {
    if (chinaLogin) chinaLogin->Disconnect(nullptr);
}

void SocialManager::Restart() {
    IsInitialize = false;
    if (RestartCallback) RestartCallback();
}

// The pointer leads into the login object's own record, so the next login result overwrites what
// it shows. Copy the fields that must outlast that.
const U8LoginResult* SocialManager::GetChinaLoginData() const {
    if (!RequireLogin || !RequireLogin->IsAutoChina || !chinaLogin) return nullptr;
    const SocialChina& china = China();
    if (!china.IsConnect() || !china.loginData) return nullptr;
    return &*china.loginData;
}

// Needs the login objects, so Initialize must have been called first.
std::string SocialManager::GetID(LoginCode code) {
    return code == LoginCode::China ? chinaLogin->GetID() : guestLogin->GetID();
}

std::string SocialManager::GetConnectIdpId() {
    return GetID(RequireLogin && RequireLogin->IsAutoChina ? LoginCode::China : LoginCode::Guest);
}

// Platform starts as Guest in the base class and becomes China only when the channel login's
// Initialize has run, so ask after set-up has finished.
LoginCode SocialManager::GetConnectIdpType() const {
    return RequireLogin && RequireLogin->IsAutoChina ? chinaLogin->Platform : guestLogin->Platform;
}

// Mapped by name because the numbers differ: LoginCode::China is 1, which as a PlatformType would
// mean Guest, while PlatformType::China is 2.
PlatformType SocialManager::GetServerPlatformType() const {
    return GetConnectIdpType() == LoginCode::China ? PlatformType::China : PlatformType::Guest;
}

ConnectState SocialManager::GetSocialState(LoginCode code) const {
    if (code == LoginCode::Guest) return guestLogin ? guestLogin->GetState() : ConnectState::UNDEFINED;
    if (code == LoginCode::China) return chinaLogin ? chinaLogin->GetState() : ConnectState::UNDEFINED;
    return ConnectState::UNDEFINED;
}

void SocialManager::RefreshConnectState() {
    if (guestLogin) guestLogin->RefreshConnectState();
    if (chinaLogin) chinaLogin->RefreshConnectState();
}

// Leaves InitializeCallback and RestartCallback alone; the latter must survive for a later logout.
void SocialManager::ClearCallback() {
    SuccessAutoLoginCallback = nullptr;
    FailLoginCallback = nullptr;
    SuccessLoginCallback = nullptr;
}
