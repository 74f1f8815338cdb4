/*
 * Converts the SDK records to and from JSON text. Writing puts every key out in a fixed order,
 * with null for unset texts; reading a login result is lenient about value types and ignores
 * unknown keys. The small helpers hold these rules, so a new field needs a line in ToJson and, for
 * the login result, one in ParseLoginResult too. Writing throws if a text is not valid UTF-8,
 * because the library's dump rejects it.
 */
#include "platform/sdk/U8Records.h"

#include <algorithm>
#include <cctype>

#include <nlohmann/json.hpp>

namespace {

using Json = nlohmann::ordered_json;

// Keeps unset and empty apart: an unset text is written as null, an empty one as "".
Json Text(const std::optional<std::string>& text) {
    return text ? Json(*text) : Json(nullptr);
}

std::string Lower(std::string text) {
    // The unsigned char parameter matters: std::tolower is undefined for negative values, which
    // bytes of non-ASCII text can have as plain char.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// A value's text form: strings as they are, everything else as its JSON text.
std::string TextForm(const Json& value) {
    // dump would put quotes around a string, so strings are taken directly; the number 1001
    // becomes "1001".
    return value.is_string() ? value.get<std::string>() : value.dump();
}

// Anything other than the two words leaves the field as it was: "TRUE" sets it, while the number 1
// becomes "1", matches neither and changes nothing.
void ReadFlag(const Json& object, const char* key, bool& field) {
    const auto it = object.find(key);
    if (it == object.end() || it->is_null()) return;
    const std::string text = Lower(TextForm(*it));
    if (text == "true") field = true;
    if (text == "false") field = false;
}

void ReadText(const Json& object, const char* key, std::optional<std::string>& field) {
    const auto it = object.find(key);
    if (it == object.end() || it->is_null()) return;
    field = TextForm(*it);
}

} // namespace

std::string U8LoginResult::ToJson() const {
    Json json;
    json["isSuc"] = isSuc;
    json["isSwitchAccount"] = isSwitchAccount;
    json["userID"] = Text(userID);
    json["sdkUserID"] = Text(sdkUserID);
    json["username"] = Text(username);
    json["sdkUsername"] = Text(sdkUsername);
    json["token"] = Text(token);
    return json.dump();
}

std::optional<U8LoginResult> U8LoginResult::ParseLoginResult(std::string_view text) {
    if (text.empty()) return std::nullopt;
    const Json json = Json::parse(text, nullptr, false);
    // With exceptions turned off, a syntax error gives a discarded value instead of a throw. Valid
    // JSON such as [1] parses but has no keys to read, so it is refused as well.
    if (json.is_discarded() || !json.is_object()) return std::nullopt;
    U8LoginResult result;
    ReadFlag(json, "isSuc", result.isSuc);
    ReadFlag(json, "isSwitchAccount", result.isSwitchAccount);
    ReadText(json, "userID", result.userID);
    ReadText(json, "sdkUserID", result.sdkUserID);
    ReadText(json, "username", result.username);
    ReadText(json, "sdkUsername", result.sdkUsername);
    ReadText(json, "token", result.token);
    return result;
}

// Writes the full record, including the two times and vip, which
// U8SDKInterfaceDefault::encodeGameData leaves out; the key order differs between the two as well.
std::string U8ExtraGameData::ToJson() const {
    Json json;
    json["dataType"] = dataType;
    json["serverID"] = serverID;
    json["serverName"] = Text(serverName);
    json["roleID"] = Text(roleID);
    json["roleName"] = Text(roleName);
    json["roleLevel"] = Text(roleLevel);
    json["moneyNum"] = moneyNum;
    json["roleCreateTime"] = roleCreateTime;
    json["roleLevelUpTime"] = roleLevelUpTime;
    json["vip"] = Text(vip);
    return json.dump();
}

std::string U8ShareParams::ToJson() const {
    Json json;
    json["title"] = Text(title);
    json["titleUrl"] = Text(titleUrl);
    json["sourceName"] = Text(sourceName);
    json["sourceUrl"] = Text(sourceUrl);
    json["content"] = Text(content);
    json["url"] = Text(url);
    json["imgUrl"] = Text(imgUrl);
    json["dialogMode"] = dialogMode;
    json["notifyIcon"] = notifyIcon;
    json["notifyIconText"] = Text(notifyIconText);
    json["comment"] = Text(comment);
    json["shareType"] = shareType;
    json["sceneType"] = sceneType;
    return json.dump();
}
