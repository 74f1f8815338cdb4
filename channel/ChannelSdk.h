#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace Channel {

// How the local channel SDK behaves. Tests and settings drive every branch with it.
struct ChannelSettings {
    std::string channelName = "oskiv";
    bool channelNameFails = false; // "getChannelName" raises, as a broken SDK would
    bool supportLogout = true;
    bool supportExit = true;
    bool supportAccountCenter = true;
    int notchHeight = 0;
    int loginFailures = 0;           // the first N logins fail, later ones succeed
    std::string loginUser;           // empty: the local guest account's stable id
    std::string advert = "complete"; // "complete", "close" (closed early) or "fail"
    std::string share = "success";   // "success", "fail" or "cancel"
    int replyFrames = 1;             // answers arrive this many frames after the call (at least 1)

    // Reads the "channel" object of a settings document; absent keys keep their defaults.
    static ChannelSettings FromJson(const nlohmann::json& channel);
};

// Raised for a method the SDK does not have, or one that fails (the bridge logs it).
struct ChannelCallError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The channel SDK's device side, standing in for the distribution channel's closed library.
// The game calls its methods by name; results come back later as messages (a method name and
// one text) through the message sink, always on a later frame, on the main thread.
class ChannelSdk {
public:
    using MessageSink = std::function<void(const std::string& method, const std::string& text)>;

    ChannelSdk(ChannelSettings settings, std::filesystem::path dataFolder);

    // The SDK of the running process (the "current activity" the game's bridge talks to),
    // made on first use from the settings object "channel" and the persistent data folder.
    // Throws ChannelCallError when no data folder is set yet, so the bridge tries again later.
    static ChannelSdk& CurrentActivity();
    // Drops the process's SDK so the next CurrentActivity() makes a fresh one (tests, restarts).
    static void ResetCurrentActivity();

    void SetMessageSink(MessageSink sink) { sink_ = std::move(sink); }
    const ChannelSettings& Settings() const { return settings_; }
    ChannelSettings& MutableSettings() { return settings_; }

    // The four call forms of the game's bridge. Unknown methods raise ChannelCallError.
    void Call(std::string_view method, const std::optional<std::string>& argument = std::nullopt);
    bool CallBool(std::string_view method);
    int CallInt(std::string_view method);
    std::string CallString(std::string_view method);

    // The local guest account that a login without `loginUser` signs in as (made once, kept).
    std::string GuestAccountId() const;
    // Makes the SDK send its logout message by itself (as its account screen would).
    void SendLogout();

    int LoginCalls() const { return loginCalls_; }
    int AdvertCalls() const { return advertCalls_; }
    int BannerCalls() const { return bannerCalls_; }
    int PrivacyPolicyCalls() const { return privacyCalls_; }
    const std::string& LastSharePayload() const { return lastShare_; }

private:
    void Login();
    void Advert();
    void Share(const std::string& payload);
    void Reply(std::string method, std::string text = "");

    ChannelSettings settings_;
    std::filesystem::path dataFolder_;
    MessageSink sink_;
    int loginCalls_ = 0;
    int advertCalls_ = 0;
    int bannerCalls_ = 0;
    int privacyCalls_ = 0;
    std::string lastShare_;
};

} // namespace Channel
