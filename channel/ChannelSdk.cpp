/*
 * Answers the game's calls to a channel SDK locally, with outcomes picked by settings. Call takes
 * a command by name and returns nothing; its answer, if it has one, goes through Reply, which
 * hands a named message to the sink on the main thread some frames later. CallBool, CallInt and
 * CallString answer at once from the settings. One shared instance is made by the first
 * CurrentActivity call, which needs the persistent data path to be set.
 */
#include "channel/ChannelSdk.h"

#include "engine/core/MainThreadQueue.h"
#include "engine/core/Time.h"
#include "engine/device/Application.h"
#include "engine/device/Settings.h"
#include "engine/files/Files.h"
#include "engine/core/Log.h"

#include <fstream>
#include <memory>
#include <random>
#include <system_error>

namespace Channel {
namespace {

constexpr const char* kAccountFile = "channel_account.json";

// Each digit is a separate draw from 0 to 15, so 16 digits carry up to 64 random bits and 32 carry
// up to 128.
std::string RandomHex(int digits) {
    std::random_device device;
    std::uniform_int_distribution<int> nibble(0, 15);
    std::string text;
    for (int i = 0; i < digits; ++i)
        text += "0123456789abcdef"[nibble(device)];
    return text;
}

// Runs `work` on the main thread once the frame counter has reached `dueFrame`.
void RunOnFrame(int dueFrame, std::function<void()> work) {
    // Work that is not due posts itself again, so it is looked at once per pass of the queue. The
    // queue must leave work posted during a pass for a later one, or an early task would spin
    // without the frame ever advancing.
    Engine::MainThreadQueue::Post([dueFrame, work = std::move(work)]() mutable {
        // At or past the due frame, not exactly on it: the queue may not run in that very frame,
        // and the work must not be missed.
        if (Engine::Time::frameCount >= dueFrame) {
            work();
        } else {
            RunOnFrame(dueFrame, std::move(work));
        }
    });
}

// A value of another type keeps the default (the settings say so once in the log).
void Read(const nlohmann::json& object, const char* key, std::string& field) {
    // The field's type picks the overload. The last argument is the setting's full name, such as
    // channel.notchHeight.
    if (auto value = Engine::Settings::StringOf(object, key, std::string("channel.") + key)) field = std::move(*value);
}
void Read(const nlohmann::json& object, const char* key, int& field) {
    if (auto value = Engine::Settings::IntOf(object, key, std::string("channel.") + key)) field = *value;
}
void Read(const nlohmann::json& object, const char* key, bool& field) {
    if (auto value = Engine::Settings::BoolOf(object, key, std::string("channel.") + key)) field = *value;
}

} // namespace

ChannelSettings ChannelSettings::FromJson(const nlohmann::json& channel) {
    ChannelSettings settings;
    // CurrentActivity passes a null value when there is no "channel" section, which gives the
    // defaults throughout.
    if (!channel.is_object()) return settings;
    Read(channel, "channelName", settings.channelName);
    Read(channel, "channelNameFails", settings.channelNameFails);
    Read(channel, "supportLogout", settings.supportLogout);
    Read(channel, "supportExit", settings.supportExit);
    Read(channel, "supportAccountCenter", settings.supportAccountCenter);
    Read(channel, "notchHeight", settings.notchHeight);
    Read(channel, "loginFailures", settings.loginFailures);
    Read(channel, "loginUser", settings.loginUser);
    Read(channel, "advert", settings.advert);
    Read(channel, "share", settings.share);
    Read(channel, "replyFrames", settings.replyFrames);
    return settings;
}

ChannelSdk::ChannelSdk(ChannelSettings settings, std::filesystem::path dataFolder)
    : settings_(std::move(settings)), dataFolder_(std::move(dataFolder)) {}

namespace {
// The static inside a function is built on first use, so it does not depend on the order in which
// files initialise their globals.
std::unique_ptr<ChannelSdk>& CurrentSdk() {
    static std::unique_ptr<ChannelSdk> sdk;
    return sdk;
}
} // namespace

ChannelSdk& ChannelSdk::CurrentActivity() {
    auto& sdk = CurrentSdk();
    if (!sdk) {
        const auto& folder = Engine::Application::persistentDataPath();
        // Thrown before anything is created, so a later call can succeed once the path is set.
        if (folder.empty()) throw ChannelCallError("the channel SDK has no data folder yet");
        const nlohmann::json* channel = Engine::Settings::Find("channel");
        // Settings and folder are read only here; a change to either is seen after
        // ResetCurrentActivity and a new call.
        sdk = std::make_unique<ChannelSdk>(ChannelSettings::FromJson(channel ? *channel : nlohmann::json{}),
                                           folder);
    }
    return *sdk;
}

// References from CurrentActivity are dangling after this. Replies already queued still arrive, as
// they hold their own copy of the sink.
void ChannelSdk::ResetCurrentActivity() {
    CurrentSdk().reset();
}

// Names must match exactly, and an unknown one throws rather than being ignored. Some known
// commands are accepted without any message back, so a caller must not wait for one after them.
void ChannelSdk::Call(std::string_view method, const std::optional<std::string>& argument) {
    if (method == "InitailizeU8SDK") return Reply("OnInitSuc");
    if (method == "login" || method == "loginCustom" || method == "switchLogin") return Login();
    if (method == "logout") return Reply("OnLogout");
    if (method == "showAccountCenter" || method == "submitExtraData" || method == "exit") return;
    if (method == "rewardAd") return Advert();
    if (method == "bannerAd") {
        ++bannerCalls_;
        return;
    }
    if (method == "realNameRegister") return Reply("OnRealSuc");
    if (method == "share") return Share(argument.value_or(""));
    if (method == "showPrivacyPolicy") {
        ++privacyCalls_;
        return;
    }
    throw ChannelCallError("no such channel method: " + std::string(method));
}

bool ChannelSdk::CallBool(std::string_view method) {
    if (method == "isSupportLogout") return settings_.supportLogout;
    if (method == "isSupportExit") return settings_.supportExit;
    if (method == "isSupportAccountCenter") return settings_.supportAccountCenter;
    throw ChannelCallError("no such channel method: " + std::string(method));
}

int ChannelSdk::CallInt(std::string_view method) {
    if (method == "getNotchHeight") return settings_.notchHeight;
    throw ChannelCallError("no such channel method: " + std::string(method));
}

std::string ChannelSdk::CallString(std::string_view method) {
    if (method == "getChannelName") {
        // The same exception type as for an unknown method, so callers meet both failures in one
        // catch.
        if (settings_.channelNameFails) throw ChannelCallError("getChannelName failed");
        return settings_.channelName;
    }
    throw ChannelCallError("no such channel method: " + std::string(method));
}

// The id is not kept in the object: each guest login reads the file again. A missing, broken or
// empty record leads to a new id, which is returned even when it could not be written.
std::string ChannelSdk::GuestAccountId() const {
    const std::filesystem::path file = dataFolder_ / kAccountFile;
    if (std::ifstream in(file); in) {
        const auto stored = nlohmann::json::parse(in, nullptr, false);
        if (stored.is_object() && stored.value("guestId", "").size() > 0) return stored["guestId"];
    }
    // First login on this install: make the guest account and keep it. The write is atomic
    // and synced: an empty or half file after a power loss would start a new account.
    const std::string id = "guest" + RandomHex(16);
    if (!Engine::Files::WriteText(file, nlohmann::json{{"guestId", id}}.dump()))
        Engine::Log::Error("channel: the guest account could not be kept; the next start makes a new one");
    return id;
}

void ChannelSdk::SendLogout() {
    Reply("OnLogout");
}

// The call is counted before the test, so loginFailures = 2 refuses the first two logins and
// accepts the third. login, loginCustom and switchLogin share this counter. A set loginUser leaves
// the guest file untouched.
void ChannelSdk::Login() {
    ++loginCalls_;
    if (loginCalls_ <= settings_.loginFailures) {
        return Reply("OnLoginFail", nlohmann::json{{"resultMsg", "login refused by the channel"}}.dump());
    }
    const std::string user = settings_.loginUser.empty() ? GuestAccountId() : settings_.loginUser;
    nlohmann::ordered_json result;
    result["isSuc"] = true;
    result["isSwitchAccount"] = false;
    result["userID"] = user;
    result["sdkUserID"] = user;
    result["username"] = user;
    result["sdkUsername"] = user;
    result["token"] = RandomHex(32); // a fresh session token per login, never a built-in one
    Reply("OnLoginSuc", result.dump());
}

// "fail" sends only OnAdsFailed, "close" sends show and close without OnAdsComplete, as when a
// player leaves early, and any other value sends all three. They fall due on the same frame, so
// their order rests on the queue running work in the order it was posted.
void ChannelSdk::Advert() {
    ++advertCalls_;
    if (settings_.advert == "fail") return Reply("OnAdsFailed", "no advert available");
    Reply("OnAdsShow");
    if (settings_.advert != "close") Reply("OnAdsComplete");
    Reply("OnAdsClose");
}

void ChannelSdk::Share(const std::string& payload) {
    // Kept before the outcome is chosen, so failed and cancelled shares are recorded too.
    lastShare_ = payload;
    if (settings_.share == "fail") return Reply("OnShareFailed");
    if (settings_.share == "cancel") return Reply("OnShareCancel");
    Reply("OnShareSuc");
}

void ChannelSdk::Reply(std::string method, std::string text) {
    if (!sink_) return; // nobody listens: the message is dropped, as on the device
    // At least one frame passes, so the sink is not called from inside the caller's own call. At
    // frame 100, replyFrames = 3 gives 103, while 0 or a negative value gives 101.
    const int due = Engine::Time::frameCount + std::max(1, settings_.replyFrames);
    // The sink is copied now: replacing it later does not redirect messages already on their way.
    RunOnFrame(due,
               [sink = sink_, method = std::move(method), text = std::move(text)] { sink(method, text); });
}

} // namespace Channel
