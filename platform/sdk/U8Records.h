#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The records that cross the channel SDK boundary as JSON text. Texts start unset
// (written as null), numbers at 0, flags false.

// The outcome of a channel login; `userID` keys the saved model.
struct U8LoginResult {
    bool isSuc = false;
    bool isSwitchAccount = false;
    std::optional<std::string> userID;
    std::optional<std::string> sdkUserID;
    std::optional<std::string> username;
    std::optional<std::string> sdkUsername;
    std::optional<std::string> token;

    std::string ToJson() const;
    // Empty, unreadable or non-object text gives no result. Present keys set their field,
    // null keeps it unset; flags read "true"/"false" in any case from a boolean or a string,
    // texts take the value's text form (a number gives its digits).
    static std::optional<U8LoginResult> ParseLoginResult(std::string_view text);
};

// Game data for the SDK (nothing in the game sends it).
struct U8ExtraGameData {
    static constexpr int TYPE_SELECT_SERVER = 1;
    static constexpr int TYPE_CREATE_ROLE = 2;
    static constexpr int TYPE_ENTER_GAME = 3;
    static constexpr int TYPE_LEVEL_UP = 4;
    static constexpr int TYPE_EXIT_GAME = 5;

    int dataType = 0;
    std::optional<std::string> roleID;
    std::optional<std::string> roleName;
    std::optional<std::string> roleLevel;
    int serverID = 0;
    std::optional<std::string> serverName;
    int moneyNum = 0;
    std::int64_t roleCreateTime = 0;
    std::int64_t roleLevelUpTime = 0;
    std::optional<std::string> vip;

    std::string ToJson() const;
};

// A share request.
struct U8ShareParams {
    static constexpr int SHARE_TEXT = 0;
    static constexpr int SHARE_IMAGE = 1;
    static constexpr int SHARE_MUSIC = 2;
    static constexpr int SHARE_VIDEO = 3;
    static constexpr int SHARE_WEB = 4;
    static constexpr int WECHAT_SHARE_TYPE_SESSION = 0;
    static constexpr int WECHAT_SHARE_TYPE_TIMELINE = 1;
    static constexpr int WECHAT_SHARE_TYPE_FAVORITE = 2;

    std::optional<std::string> title;
    std::optional<std::string> titleUrl;
    std::optional<std::string> sourceName;
    std::optional<std::string> sourceUrl;
    std::optional<std::string> content;
    std::optional<std::string> url;
    std::optional<std::string> imgUrl;
    bool dialogMode = false;
    int notifyIcon = 0;
    std::optional<std::string> notifyIconText;
    std::optional<std::string> comment;
    int shareType = 0;
    int sceneType = 0;

    std::string ToJson() const;
};
