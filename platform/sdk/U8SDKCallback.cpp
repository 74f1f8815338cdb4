/*
 * Takes messages from the channel SDK, each a method name and a text, and turns them into events
 * on the bridge. InitCallback builds the scene object and installs SendToReceiver as the sink;
 * each message then finds that object by name and goes through HandleMessage. Login messages are
 * parsed first, while the ad, real-name and share messages carry no data onward and are raised
 * from a table. Malformed login answers are still raised, as failures, because the channel login's
 * Connect waits until some answer arrives.
 */
#include "platform/sdk/U8SDKCallback.h"

#include "channel/ChannelSdk.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "platform/analytics/TapDBUtil.h"
#include "platform/sdk/CrashReportAgent.h"
#include "platform/sdk/U8SDKInterface.h"

#include <nlohmann/json.hpp>

// Not recursive, and InitCallback holds it while adding components, so those components must not
// call InitCallback while they are being added.
std::mutex U8SDKCallback::_lock;

namespace {

// Keeps empty parts, so the count is always one more than the separators: "a&&" gives "a", "" and
// "", and empty text gives one empty part.
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find(separator, start);
        // For the last part end is npos; the count is then larger than what remains, and substr
        // stops at the end of the text.
        parts.push_back(text.substr(start, end - start));
        if (end == std::string::npos) return parts;
        start = end + 1;
    }
}

struct PlainMessage {
    const char* method;
    Engine::Event<> U8SDKInterface::*event;
};

// Pairs a message name with a pointer to the event member it raises. A new message without data
// needs only an entry here; without one it ends in the warning of HandleMessage.
constexpr PlainMessage kPlainMessages[] = {
    {"OnAdsLoaded", &U8SDKInterface::OnAdsLoaded},     {"OnAdsClicked", &U8SDKInterface::OnAdsClicked},
    {"OnAdsShow", &U8SDKInterface::OnAdsShow},         {"OnAdsComplete", &U8SDKInterface::OnAdsComplete},
    {"OnAdsClose", &U8SDKInterface::OnAdsClose},       {"OnAdsFailed", &U8SDKInterface::OnAdsFailed},
    {"OnAdsSipped", &U8SDKInterface::OnAdsSipped},     {"OnRealSuc", &U8SDKInterface::OnRealSuc},
    {"OnRealFailed", &U8SDKInterface::OnRealFailed},   {"OnRealCancel", &U8SDKInterface::OnRealCancel},
    {"OnShareSuc", &U8SDKInterface::OnShareSuc},       {"OnShareFailed", &U8SDKInterface::OnShareFailed},
    {"OnShareCancel", &U8SDKInterface::OnShareCancel},
};

} // namespace

Engine::Ref<U8SDKCallback>& U8SDKCallback::Registered() {
    static Engine::Ref<U8SDKCallback> receiver;
    return receiver;
}

Engine::Ref<U8SDKCallback> U8SDKCallback::Instance() {
    return Registered();
}

Engine::Ref<U8SDKCallback> U8SDKCallback::InitCallback() {
    std::lock_guard lock(_lock);
    auto& receiver = Registered();
    if (receiver) return receiver;
    // An object already present under this name is taken as complete: neither the sink nor the
    // other components are added again. The result is null if it carries no receiver.
    if (auto existing = Engine::GameObject::Find(ObjectName)) {
        receiver = existing->GetComponent<U8SDKCallback>();
        return receiver;
    }
    auto object = Engine::GameObject::Create(ObjectName);
    Engine::SceneObject::DontDestroyOnLoad(*object);
    receiver = object->AddComponent<U8SDKCallback>();
    // Installed once the receiver is on the object, so that a message arriving straight away finds
    // its target.
    Channel::ChannelSdk::CurrentActivity().SetMessageSink(&U8SDKCallback::SendToReceiver);
    object->AddComponent<CrashReportAgent>();
    object->AddComponent<TapDBUtil>();
    return receiver;
}

// Looks the object up for each message instead of keeping a pointer; with no object or no receiver
// on it, the message is dropped silently.
void U8SDKCallback::SendToReceiver(const std::string& method, const std::string& text) {
    auto object = Engine::GameObject::Find(ObjectName);
    if (!object) return;
    if (auto receiver = object->GetComponent<U8SDKCallback>()) receiver->HandleMessage(method, text);
}

void U8SDKCallback::HandleMessage(const std::string& method, const std::string& text) {
    // Its handler is empty, but matching the name here keeps the message from being logged as
    // unknown.
    if (method == "OnInitSuc") return OnInitSuc(text);
    if (method == "OnLoginSuc") return OnLoginSuc(text);
    if (method == "OnLoginSucForIos") return OnLoginSucForIos(text);
    if (method == "OnLoginFail") return OnLoginFail(text);
    if (method == "OnLogout") return OnLogout(text);
    for (const PlainMessage& message : kPlainMessages) {
        if (method == message.method) return (U8SDKInterface::Instance().*message.event)();
    }
    Engine::Log::Warning("channel message without a receiver: " + method);
}

void U8SDKCallback::OnLoginSuc(const std::string& jsonData) {
    // Unreadable text becomes a default record with isSuc false, which SocialChina::LoginResult
    // turns into DISCONNECTED.
    OnLoginSuc(U8LoginResult::ParseLoginResult(jsonData).value_or(U8LoginResult{}));
}

void U8SDKCallback::OnLoginSuc(const U8LoginResult& data) {
    U8SDKInterface::Instance().OnLoginSuc(data);
}

// Expects at least three parts joined by '&', of which the first two are read: "u7&n7&x" gives
// user id "u7" and name "n7". With fewer parts, the empty string passed on ends as a failed login.
void U8SDKCallback::OnLoginSucForIos(const std::string& userInfo) {
    const auto parts = Split(userInfo, '&');
    if (parts.size() < 3) return OnLoginSuc(std::string());
    U8LoginResult result;
    result.userID = result.sdkUserID = parts[0];
    result.username = result.sdkUsername = parts[1];
    result.token = "ios-session"; // a marker, not a credential: the channel issues none on this path
    // Both parts must have text: "&n7&x" has three parts but no id, so it is raised with isSuc
    // false.
    result.isSuc = !parts[0].empty() && !parts[1].empty();
    OnLoginSuc(result);
}

// Takes "resultMsg" from the answer, with a non-string value as its JSON text. If the key is
// missing or the text is no JSON object, the event is raised with an empty message.
void U8SDKCallback::OnLoginFail(const std::string& jsonData) {
    const auto json = nlohmann::json::parse(jsonData, nullptr, false);
    std::string message;
    if (json.is_object()) {
        if (auto it = json.find("resultMsg"); it != json.end())
            message = it->is_string() ? it->get<std::string>() : it->dump();
    }
    U8SDKInterface::Instance().OnLoginFail(message);
}

void U8SDKCallback::OnLogout(const std::string&) {
    // Runs first, so handlers of the bridge's OnLogout find the logins already disconnected and
    // the restart already requested.
    if (LogoutReceived) LogoutReceived();
    U8SDKInterface::Instance().OnLogout();
}
