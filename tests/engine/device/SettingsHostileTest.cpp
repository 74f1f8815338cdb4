// Hostile settings files: each is refused whole or read in part with one clear warning, and
// every read still answers (the shipped values or the defaults); nothing throws.
#include "engine/core/Log.h"
#include "engine/device/Application.h"
#include "engine/device/Settings.h"
#include "engine/files/Files.h"
#include "tests/engine/files/TempFolder.h"

#include <gtest/gtest.h>

#include <ostream>

#include <algorithm>

namespace {

using Engine::Application;
using Engine::Files;
using Engine::LogCapture;
using Engine::LogLevel;
using Engine::Settings;

// Runs each test against two temporary folders: `content` holds the shipped settings file and
// `data` holds the overriding one. The application paths and the loaded settings are static state
// shared by the whole process, so each change to a path or a file counts only after
// Settings::Reload(), and TearDown has to put everything back for later tests.
class SettingsHostileTest : public ::testing::Test {
protected:
    void SetUp() override {
        savedContent = Application::contentPath();
        savedData = Application::persistentDataPath();
        Application::SetContentPath(content.Path());
        Application::SetPersistentDataPath(data.Path());
        // The timeout of 30 differs from the fallbacks 5 and 7 that the tests pass to GetInt, so
        // the number returned tells whether the shipped value or the fallback answered.
        ASSERT_TRUE(Files::WriteText(content / Settings::FileName,
                                     R"({"applicationVersion": "1.0.0", "webRequestTimeoutSeconds": 30})"));
        Settings::Reload();
    }
    // The paths go back before the reload, so the settings are read again from the original
    // folders and not from the temporary ones, which are deleted once the fixture's members are
    // destroyed.
    void TearDown() override {
        Application::SetContentPath(savedContent);
        Application::SetPersistentDataPath(savedData);
        Settings::Reload();
    }
    // Tests that check messages create their LogCapture before calling this, because the reload
    // itself may log. A failed ASSERT_TRUE here leaves only this helper; the test body goes on.
    void Override(const std::string& text) {
        ASSERT_TRUE(Files::WriteText(data / Settings::FileName, text));
        Settings::Reload();
    }
    // Counts matches instead of just looking for one, so a warning repeated on each read makes a
    // test fail.
    static int Warnings(const LogCapture& log, std::string_view fragment) {
        return static_cast<int>(std::count_if(log.Entries().begin(), log.Entries().end(), [&](const auto& entry) {
            return entry.level == LogLevel::Warning && entry.message.find(fragment) != std::string::npos;
        }));
    }

    Engine::Testing::TempFolder content;
    Engine::Testing::TempFolder data;
    std::filesystem::path savedContent;
    std::filesystem::path savedData;
};

struct RefusedFile {
    const char* name;
    std::string text;
    // The first character picks the check: a row with text here expects exactly one warning
    // containing it, otherwise an error is expected.
    const char* warning;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the short name for a
// failed case, not the contents of `text`, which can run to megabytes.
void PrintTo(const RefusedFile& c, std::ostream* out) { *out << c.name; }

class RefusedSettingsFileTest : public SettingsHostileTest, public ::testing::WithParamInterface<RefusedFile> {};

TEST_P(RefusedSettingsFileTest, IsIgnoredWholeAndTheShippedValuesServe) {
    LogCapture log;
    Override(GetParam().text);
    // Past the limits: a warning; no JSON object: an error, as any malformed file.
    if (*GetParam().warning) EXPECT_EQ(Warnings(log, GetParam().warning), 1);
    else EXPECT_TRUE(log.Contains(LogLevel::Error, "is not a JSON object"));
    EXPECT_EQ(Settings::GetString("applicationVersion"), "1.0.0");
    EXPECT_EQ(Settings::GetInt("webRequestTimeoutSeconds", 5), 30);
    // "overridden" appears in no shipped file, so finding it would mean part of the refused file
    // had been taken over.
    EXPECT_EQ(Settings::Find("overridden"), nullptr);
}

// The first two rows sit on either side of the size cap. 100,000 bracket pairs plus 16 other
// characters make 200,016 bytes, which must fit so that nesting is the complaint; 200,000 pairs
// make 400,016 bytes, which must not fit. The fifty-megabyte row is flat, so only its size can
// refuse it.
INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedSettingsFileTest,
    testing::Values(
        RefusedFile{"HundredThousandNestedArrays",
                    "{\"overridden\": " + std::string(100'000, '[') + std::string(100'000, ']') + "}",
                    "nests deeper than"},
        RefusedFile{"TwoHundredThousandNestedArrays",
                    "{\"overridden\": " + std::string(200'000, '[') + std::string(200'000, ']') + "}",
                    "bytes, more than"},
        RefusedFile{"FiftyMegabyteArray", "{\"overridden\": [" + std::string(50u << 20, ' ') + "]}", "bytes, more than"},
        RefusedFile{"NotAnObject", "[1, 2, 3]", ""},
        RefusedFile{"Truncated", "{\"overridden\": ", ""}),
    [](const testing::TestParamInfo<RefusedFile>& info) { return std::string(info.param.name); });

struct WrongValue {
    const char* name;
    const char* file;
};

void PrintTo(const WrongValue& c, std::ostream* out) { *out << c.name; }

class WrongTypedSettingTest : public SettingsHostileTest, public ::testing::WithParamInterface<WrongValue> {};

TEST_P(WrongTypedSettingTest, ReadsAsAbsentWithOneWarningNamingTheKey) {
    LogCapture log;
    Override(GetParam().file);
    // The result is the fallback 7, not the shipped 30: a wrongly typed override still hides the
    // shipped value. Reading three times proves that the warning is given once, not per read.
    for (int read = 0; read < 3; ++read) EXPECT_EQ(Settings::GetInt("webRequestTimeoutSeconds", 7), 7);
    EXPECT_EQ(Warnings(log, "\"webRequestTimeoutSeconds\""), 1);
    EXPECT_EQ(Settings::GetString("applicationVersion"), "1.0.0") << "the file's other keys still read";
}

// These rows catch careless conversions: 2.5 would truncate to 2, and 4294967296 is 2^32, whose
// low 32 bits are all zero, so plain narrowing would quietly give 0 instead of the fallback.
INSTANTIATE_TEST_SUITE_P(Cases, WrongTypedSettingTest,
                         testing::Values(WrongValue{"Text", R"({"webRequestTimeoutSeconds": "30"})"},
                                         WrongValue{"Fraction", R"({"webRequestTimeoutSeconds": 2.5})"},
                                         WrongValue{"HugeNumber", R"({"webRequestTimeoutSeconds": 1e300})"},
                                         WrongValue{"PastInt", R"({"webRequestTimeoutSeconds": 4294967296})"},
                                         WrongValue{"BelowInt", R"({"webRequestTimeoutSeconds": -4294967296})"},
                                         WrongValue{"List", R"({"webRequestTimeoutSeconds": [30]})"}),
                         [](const testing::TestParamInfo<WrongValue>& info) { return std::string(info.param.name); });

TEST_F(SettingsHostileTest, MembersOfASettingsObjectReadAsAbsentWhenOfTheWrongType) {
    LogCapture log;
    Override(R"({"channel": {"notchHeight": "tall", "supportExit": 1, "channelName": 7, "replyFrames": 3}})");
    const nlohmann::json& channel = *Settings::Find("channel");
    // The second argument is the key looked up in the object, while the third is the full path
    // that the warning names. The repeated read below must not add another warning.
    EXPECT_EQ(Settings::IntOf(channel, "notchHeight", "channel.notchHeight"), std::nullopt);
    EXPECT_EQ(Settings::IntOf(channel, "notchHeight", "channel.notchHeight"), std::nullopt);
    EXPECT_EQ(Settings::BoolOf(channel, "supportExit", "channel.supportExit"), std::nullopt);
    EXPECT_EQ(Settings::StringOf(channel, "channelName", "channel.channelName"), std::nullopt);
    EXPECT_EQ(Settings::IntOf(channel, "replyFrames", "channel.replyFrames"), 3);
    // A missing member gives the same nullopt as a mistyped one but logs nothing, which the zero
    // count at the end checks.
    EXPECT_EQ(Settings::IntOf(channel, "absent", "channel.absent"), std::nullopt);
    EXPECT_EQ(Warnings(log, "\"channel.notchHeight\""), 1);
    EXPECT_EQ(Warnings(log, "\"channel.supportExit\""), 1);
    EXPECT_EQ(Warnings(log, "\"channel.channelName\""), 1);
    EXPECT_EQ(Warnings(log, "channel.absent"), 0);
}

TEST_F(SettingsHostileTest, AFileOfTheCapsSizeIsRead) {
    std::string text = R"({"overridden": ")";
    // Fills the file to exactly the cap. The opening text is 16 characters and the closing quote
    // and brace are 2, so a cap of 100 would need 82 letters: 16 + 82 + 2 = 100. Being read at
    // this size shows that the limit is inclusive.
    text += std::string(Settings::MaxFileBytes() - text.size() - 2, 'x') + "\"}";
    ASSERT_EQ(text.size(), Settings::MaxFileBytes());
    Override(text);
    ASSERT_NE(Settings::Find("overridden"), nullptr);
}

} // namespace
