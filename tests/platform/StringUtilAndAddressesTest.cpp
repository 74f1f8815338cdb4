/*
 * Checks text and number helpers, the download addresses, the share texts, the log filter and the
 * building of asset paths. Most cases are plain calls with a known answer. The C locale, the log
 * key and the content path are shared by the whole process, so the tests that change them restore
 * or clear them at their end.
 */
#include "data/config/AppConfig.h"
#include "platform/config/ShareContentConfig.h"
#include "framework/text/StringUtil.h"

#include <gtest/gtest.h>

#include <clocale>
#include <stdexcept>

namespace {

// Empty text counts as 0 for both parsers, while other malformed text throws. ToSingle accepts
// blanks around the number and a leading plus. 1e39 is refused because the largest float is about
// 3.4e38.
TEST(StringUtil, ParsesTableNumbersAndRejectsMalformedText) {
    struct Case {
        const char* text;
        float expected;
    };
    const Case numbers[] = {{"", 0.0f}, {"2.5", 2.5f}, {"-0.25", -0.25f}, {" 3 ", 3.0f}, {"+1.5", 1.5f}};
    for (const Case& c : numbers)
        EXPECT_FLOAT_EQ(StringUtil::ToSingle(c.text), c.expected) << c.text;

    EXPECT_EQ(StringUtil::ToInt32(""), 0);
    EXPECT_EQ(StringUtil::ToInt32("-42"), -42);
    // A single blank is refused although empty text is 0, and 99999999999 is beyond the 32-bit
    // maximum of 2147483647.
    for (const char* bad : {"1.5", "abc", "12x", "99999999999", " "}) {
        EXPECT_THROW(StringUtil::ToInt32(bad), std::invalid_argument) << bad;
    }
    // Not numbers a player's data may hold: no infinities, no "not a number", no double sign.
    for (const char* bad : {"1,5", "x", "1.5.2", "nan", "NaN", "-nan", "nan(1)", "inf", "-INF", "+inf",
                            "Infinity", "infinity", "+-1", "1e39"})
        EXPECT_THROW(StringUtil::ToSingle(bad), std::invalid_argument) << bad;
    // Dropping the plus and parsing the rest with its own sign would wrongly yield -1.
    EXPECT_THROW(StringUtil::ToInt32("+-1"), std::invalid_argument);
}

TEST(StringUtil, NumberParsingIgnoresTheCLocale) {
    const char* previous = std::setlocale(LC_NUMERIC, nullptr);
    // Copied into a string because a later setlocale call may overwrite the text behind the
    // returned pointer.
    const std::string saved = previous ? previous : "C";
    // A failed setlocale leaves the locale as it was, so skipping here needs no restore.
    if (std::setlocale(LC_NUMERIC, "de_DE.UTF-8") == nullptr) GTEST_SKIP() << "no German locale here";
    // The German locale uses a decimal comma, so a parser that follows the C locale would stop at
    // the point and return 0.
    EXPECT_FLOAT_EQ(StringUtil::ToSingle("0.5"), 0.5f);
    EXPECT_EQ(StringUtil::CombineString(1.5), "1.5");
    std::setlocale(LC_NUMERIC, saved.c_str());
}

TEST(StringUtil, CombineStringJoinsWithNothingBetween) {
    EXPECT_EQ(StringUtil::CombineString(std::string("/data"), "/Patch/Fix/"), "/data/Patch/Fix/");
    EXPECT_EQ(StringUtil::CombineString("a", 1, "b"), "a1b");
    EXPECT_TRUE(StringUtil::IsNullOrEmpty(std::optional<std::string>{}));
    EXPECT_FALSE(StringUtil::IsNullOrEmpty("x"));
}

TEST(AppConfig, DownloadRootsFollowTheServerSetting) {
    AppConfig::Configure("http://127.0.0.1:8080", "https://example.invalid/hotel");
    EXPECT_EQ(AppConfig::CDNAddress(), "http://127.0.0.1:8080/patch/hotel/");
    EXPECT_EQ(AppConfig::GetBundleInfoAddress(), "http://127.0.0.1:8080/patch/hotel/table");
    EXPECT_EQ(AppConfig::GameInfoAddress(), "http://127.0.0.1:8080/patch/hotel/game");
    EXPECT_EQ(AppConfig::GetBundleAddress(), "http://127.0.0.1:8080/patch/hotel/bundle");
    EXPECT_EQ(AppConfig::APP_WED(), "https://example.invalid/hotel");
}

TEST(ShareContentConfig, TenWholeEntriesWithTheirPictures) {
    // This has to be an ASSERT, since the index 8 used further down needs the full list.
    ASSERT_EQ(ShareContentConfig::Titles().size(), 10u);
    for (int i = 0; i < ShareContentConfig::Count; ++i) {
        EXPECT_FALSE(ShareContentConfig::Contents()[i].empty());
        // Indexes start at 0 and picture names at 1, so entry 0 has "Share1" and entry 9 has
        // "Share10".
        EXPECT_EQ(ShareContentConfig::Images()[i], "Share" + std::to_string(i + 1));
    }
    // The ninth title starts with a blank that belongs to the text.
    EXPECT_EQ(ShareContentConfig::Titles()[8].front(), ' ');
    EXPECT_NE(ShareContentConfig::Contents()[0].find("[链接]"), std::string::npos);
}

} // namespace

#include "engine/device/Application.h"
#include "platform/device/DeviceUtil.h"

namespace {

TEST(CDebug, FormatsNumberedArgumentsAndFiltersByKey) {
    EXPECT_EQ(CDebug::Format("场景-{0}-加载结束", {"1"}), "场景-1-加载结束");
    // Arguments are picked by number, not by position, and a placeholder without an argument stays
    // in the text: {2} survives because just two are given.
    EXPECT_EQ(CDebug::Format("{1}{0}{2}", {"a", "b"}), "ba{2}");
    // An empty key switches the filter off and lets every message through.
    CDebug::LogKey = "";
    EXPECT_TRUE(CDebug::checkLogFilter("anything"));
    CDebug::LogKey = "net";
    EXPECT_TRUE(CDebug::checkLogFilter("net down"));
    EXPECT_FALSE(CDebug::checkLogFilter("table"));
    CDebug::LogKey = "";
}

TEST(IoUtil, AbsolutePathFromAssetsNormalisesItsParts) {
    const auto saved = Engine::Application::contentPath();
    Engine::Application::SetContentPath("/app/data/");
    // The backslash becomes a slash, and the slashes around "c" and at the end of the content path
    // are not doubled or left trailing.
    EXPECT_EQ(IoUtil::AbsolutePathFromAssets({"a\\b", "/c/"}), "/app/data/a/b/c");
    EXPECT_EQ(IoUtil::AbsolutePathFromAssets({"x/"}), "/app/data/x");
    Engine::Application::SetContentPath(saved);
}

} // namespace
