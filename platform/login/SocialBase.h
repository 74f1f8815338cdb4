#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/Coroutine.h"
#include "platform/sdk/U8Records.h"

enum class ConnectState { UNDEFINED = 0, CONNECTING = 1, CONNECTED = 2, CANCEL = 3, DISCONNECTED = 4 };
// Selects a login object.
enum class LoginCode { Guest = 0, China = 1 };
// The server's name for the login kind.
enum class PlatformType { Guest = 1, China = 2 };

// One way of logging in. The routines run on the login manager's object.
class SocialBase {
public:
    virtual ~SocialBase() = default;

    std::string id;
    std::string idToken;
    ConnectState State = ConnectState::UNDEFINED;
    bool IsInitialize = false;
    LoginCode Platform = LoginCode::Guest;

    virtual Engine::Coroutine Initialize() = 0;
    virtual Engine::Coroutine Connect(std::function<void()> onSuccess) = 0;
    virtual void Disconnect(std::function<void()> callback) = 0;
    virtual ConnectState GetState() { return State; }
    // Ends at once; the token callback is not called (no login issues one here).
    virtual Engine::Coroutine RequestIDToken(std::function<void(const std::string&)> onToken);
    virtual std::string GetIDToken() = 0;
    virtual std::string GetID() = 0;
    virtual void RefreshConnectState() {}

    bool IsConnect() const { return State == ConnectState::CONNECTED; }
    void SetState(ConnectState state) { State = state; }
};

// The guest login: never connected by the automatic login; its id comes from "platformpid",
// else the install's own guest account.
class SocialGuest : public SocialBase {
public:
    static constexpr const char* PlatformPidKey = "platformpid";

    Engine::Coroutine Initialize() override;
    Engine::Coroutine Connect(std::function<void()> onSuccess) override;
    void Disconnect(std::function<void()> callback) override;
    std::string GetIDToken() override { return idToken; }
    std::string GetID() override;
};

// The channel SDK login. Its last result keys the saved model.
class SocialChina : public SocialBase {
public:
    std::optional<U8LoginResult> loginData;
    const std::optional<U8LoginResult>& LoginData() const { return loginData; }

    Engine::Coroutine Initialize() override;
    Engine::Coroutine Connect(std::function<void()> onSuccess) override;
    void Disconnect(std::function<void()> callback) override;
    std::string GetIDToken() override;
    std::string GetID() override;

    // A success that can key a save: isSuc set and a non-empty user id of safe characters.
    static bool IsUsableResult(const U8LoginResult& result);
    void LoginResult(const U8LoginResult& result);
    void LoginFailResult(const std::string& message);
};
