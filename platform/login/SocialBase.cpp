/*
 * Implements the guest login, which succeeds at once, and the channel login, which has to wait for
 * the SDK to answer. The channel's Connect subscribes to the bridge's two login events, sends the
 * request and sleeps until a handler moves State away from CONNECTING. State is thus the only
 * signal between the event handlers and the waiting coroutine, and every answer has to change it.
 */
#include "platform/login/SocialBase.h"

#include "data/model/GameModel.h"
#include "engine/files/Files.h"
#include "engine/prefs/PlayerPrefs.h"
#include "platform/sdk/U8SDKInterface.h"

Engine::Coroutine SocialBase::RequestIDToken(std::function<void(const std::string&)>) {
    co_return;
}

Engine::Coroutine SocialGuest::Initialize() {
    Platform = LoginCode::Guest;
    id = Engine::PlayerPrefs::GetString(PlatformPidKey, Game::Domain::GameModel::GuestAccountID());
    IsInitialize = true;
    co_return;
}

Engine::Coroutine SocialGuest::Connect(std::function<void()> onSuccess) {
    State = ConnectState::CONNECTED;
    if (onSuccess) onSuccess();
    co_return;
}

void SocialGuest::Disconnect(std::function<void()> callback) {
    State = ConnectState::DISCONNECTED;
    Engine::PlayerPrefs::SetString(PlatformPidKey, "");
    if (callback) callback();
}

// Falls back to the install's guest account when no id was loaded, for instance when this is
// called before Initialize.
std::string SocialGuest::GetID() {
    if (id.empty()) id = Game::Domain::GameModel::GuestAccountID();
    return id;
}

Engine::Coroutine SocialChina::Initialize() {
    Platform = LoginCode::China;
    IsInitialize = true;
    co_return;
}

Engine::Coroutine SocialChina::Connect(std::function<void()> onSuccess) {
    // Set before Login so that an answer raised during that call is not overwritten and the wait
    // below ends at once.
    State = ConnectState::CONNECTING;
    U8SDKInterface& bridge = U8SDKInterface::Instance();
    // The same two delegates serve for adding and removing, since an event removes by equality;
    // left subscribed, they would run again on the next login.
    const U8SDKInterface::LoginSucHandler onResult{this, &SocialChina::LoginResult};
    const U8SDKInterface::LoginFailHandler onFail{this, &SocialChina::LoginFailResult};
    bridge.OnLoginSuc += onResult;
    bridge.OnLoginFail += onFail;
    bridge.Login();
    co_await Engine::WaitWhile([this] { return State == ConnectState::CONNECTING; });
    bridge.OnLoginSuc -= onResult;
    bridge.OnLoginFail -= onFail;
    if (State != ConnectState::UNDEFINED && State != ConnectState::DISCONNECTED && onSuccess) onSuccess();
}

// Does not change State itself: that happens when the SDK's logout message comes back through
// SocialManager. The callback runs right after the request, without waiting for that message.
void SocialChina::Disconnect(std::function<void()> callback) {
    if (State == ConnectState::CONNECTED) U8SDKInterface::Instance().Logout();
    if (callback) callback();
}

std::string SocialChina::GetIDToken() {
    if (idToken.empty() && loginData && loginData->token) idToken = *loginData->token;
    return idToken;
}

// The SDK's own user id wins over the channel's: with sdkUserID "s1" and userID "u1" the answer is
// "s1", and "u1" is used only when the first is unset or empty.
std::string SocialChina::GetID() {
    if (id.empty() && loginData && loginData->sdkUserID) id = *loginData->sdkUserID;
    if (id.empty() && loginData && loginData->userID) id = *loginData->userID;
    return id;
}

bool SocialChina::IsUsableResult(const U8LoginResult& result) {
    // The user id prefixes every saved key of the account: a success without one, or with
    // characters a key should not carry, is no login.
    return result.isSuc && result.userID && Engine::Files::IsSafePathSegment(*result.userID);
}

// The result is stored even when it is unusable, so loginData alone does not prove a login; State
// has to be checked with it.
void SocialChina::LoginResult(const U8LoginResult& result) {
    loginData = result;
    State = IsUsableResult(result) ? ConnectState::CONNECTED : ConnectState::DISCONNECTED;
}

void SocialChina::LoginFailResult(const std::string&) {
    State = ConnectState::DISCONNECTED;
}
