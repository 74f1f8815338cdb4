#pragma once

#include <functional>
#include <mutex>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "platform/sdk/U8Records.h"

// Receives the channel SDK's messages on the scene object "(u8sdk_callback)" and raises
// them again as the bridge's events. The object is made once, kept across scene loads,
// and also carries the crash-report agent and the analytics component.
class U8SDKCallback : public Engine::MonoBehaviour {
public:
    static constexpr const char* ObjectName = "(u8sdk_callback)";

    // Makes or finds the receiver and returns it (under the class-wide lock).
    static Engine::Ref<U8SDKCallback> InitCallback();
    // The registered receiver, or null.
    static Engine::Ref<U8SDKCallback> Instance();

    // One message from the SDK: a method name and its one text argument.
    void HandleMessage(const std::string& method, const std::string& text);

    void OnInitSuc(const std::string&) {}
    void OnLoginSuc(const std::string& jsonData);
    void OnLoginSuc(const U8LoginResult& data);
    void OnLoginSucForIos(const std::string& userInfo);
    void OnLoginFail(const std::string& jsonData);
    void OnLogout(const std::string& text);

    // What the login does when the SDK reports a logout, before the bridge's OnLogout is raised;
    // the login sets it when it makes this receiver.
    std::function<void()> LogoutReceived;

    // Delivers a message to the object named "(u8sdk_callback)", as the device does.
    static void SendToReceiver(const std::string& method, const std::string& text);

private:
    static Engine::Ref<U8SDKCallback>& Registered();
    static std::mutex _lock;
};
