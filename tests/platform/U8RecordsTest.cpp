/*
 * Checks how the U8 records are read from JSON and written back to it. Parsing tolerates loosely
 * typed values, while writing is compared as exact text, including the order of the keys. A text
 * that was not set is an empty optional in the record and null in the JSON, in both directions.
 */
#include "platform/sdk/U8Records.h"

#include <gtest/gtest.h>

namespace {

TEST(U8LoginResult, ParsesWhatTheChannelSends) {
    struct Case {
        const char* payload;
        bool parsed;
        bool isSuc;
        std::optional<std::string> userID;
    };
    // Empty text, an array and broken JSON give no record, whereas an empty object gives one with
    // its defaults. The success flag may be a boolean or a word in mixed case, and the number
    // 12345 becomes the text "12345".
    const Case cases[] = {
        {"", false, false, std::nullopt},
        {"[1,2]", false, false, std::nullopt},
        {"not json", false, false, std::nullopt},
        {R"({})", true, false, std::nullopt},
        {R"({"isSuc":"True","userID":12345})", true, true, "12345"},
        {R"({"isSuc":true,"userID":"u1"})", true, true, "u1"},
        {R"({"isSuc":"FALSE","userID":null})", true, false, std::nullopt},
    };
    for (const Case& c : cases) {
        const auto result = U8LoginResult::ParseLoginResult(c.payload);
        ASSERT_EQ(result.has_value(), c.parsed) << c.payload;
        // Unparsed payloads end here, as there is no record to look into.
        if (!result) continue;
        EXPECT_EQ(result->isSuc, c.isSuc) << c.payload;
        EXPECT_EQ(result->userID, c.userID) << c.payload;
        EXPECT_FALSE(result->token.has_value()) << c.payload;
    }
}

TEST(U8LoginResult, RoundTripsThroughItsJsonWithUnsetTextsAsNull) {
    U8LoginResult result;
    result.isSuc = true;
    result.userID = "abc";
    EXPECT_EQ(result.ToJson(), R"({"isSuc":true,"isSwitchAccount":false,"userID":"abc","sdkUserID":null,)"
                               R"("username":null,"sdkUsername":null,"token":null})");
    const auto back = U8LoginResult::ParseLoginResult(result.ToJson());
    ASSERT_TRUE(back);
    EXPECT_EQ(back->userID, "abc");
    // The null written for the name must come back as unset, not as an empty text or the word
    // "null".
    EXPECT_FALSE(back->username.has_value());
}

// nlohmann::json sorts keys by default, which would put "comment" before "title", so the exact
// strings also guard the order. Enum values are written as numbers: SHARE_WEB appears as 4.
TEST(U8Records, KeysAreWrittenInTheirFixedOrder) {
    U8ShareParams share;
    share.title = "t";
    share.shareType = U8ShareParams::SHARE_WEB;
    EXPECT_EQ(share.ToJson(),
              R"({"title":"t","titleUrl":null,"sourceName":null,"sourceUrl":null,"content":null,)"
              R"("url":null,"imgUrl":null,"dialogMode":false,"notifyIcon":0,"notifyIconText":null,)"
              R"("comment":null,"shareType":4,"sceneType":0})");
    U8ExtraGameData data;
    data.roleLevel = "3";
    EXPECT_EQ(data.ToJson(),
              R"({"dataType":0,"serverID":0,"serverName":null,"roleID":null,"roleName":null,)"
              R"("roleLevel":"3","moneyNum":0,"roleCreateTime":0,"roleLevelUpTime":0,"vip":null})");
}

} // namespace
