/*
 * Checks that settings, device facts, the device id and the local clock answer from files in two
 * folders, with the data folder's settings laid over the shipped ones in the content folder. The
 * base fixture points Application at temporary folders and puts the shared state back afterwards,
 * since these services are reached through static calls. A test writes a settings file, which also
 * reloads it, and then reads through those calls. The derived fixtures feed in files that are too
 * large, broken or wrongly typed, and count the log entries they cause.
 */
#include "engine/core/Log.h"
#include "engine/core/Clock.h"
#include "engine/device/Application.h"
#include "engine/device/LocalClock.h"
#include "engine/device/Settings.h"
#include "engine/device/SystemInfo.h"
#include "engine/files/Files.h"
#include "tests/engine/files/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <ostream>
#include <regex>

namespace {

using Engine::Application;
using Engine::Files;
using Engine::LogCapture;
using Engine::LogLevel;
using Engine::NetworkReachability;
using Engine::Settings;
using Engine::SystemInfo;

// Points the application at a temp content folder and a temp data folder.
class DeviceTest : public ::testing::Test {
protected:
    // The old paths are saved before they are replaced, and the reload comes last so that it reads
    // from the temporary folders.
    void SetUp() override {
        savedContent = Application::contentPath();
        savedData = Application::persistentDataPath();
        Application::SetContentPath(content.Path());
        Application::SetPersistentDataPath(data.Path());
        Settings::Reload();
    }
    // The paths go back before the reload, which would otherwise read the temporary folders again.
    // The forced reachability and the pinned clock are shared by the whole process and would carry
    // over into the next test.
    void TearDown() override {
        Application::SetContentPath(savedContent);
        Application::SetPersistentDataPath(savedData);
        Application::ClearInternetReachability();
        Engine::LocalClock::Unpin();
        Settings::Reload();
    }
    // Reloads after writing, so the next read sees the new file. If the write fails, ASSERT_TRUE
    // leaves only this helper, skipping the reload, and the calling test runs on.
    void WriteSettings(const Engine::Testing::TempFolder& folder, std::string_view json) {
        ASSERT_TRUE(Files::WriteText(folder / Settings::FileName, json));
        Settings::Reload();
    }

    Engine::Testing::TempFolder content;
    Engine::Testing::TempFolder data;
    std::filesystem::path savedContent;
    std::filesystem::path savedData;
};

TEST_F(DeviceTest, DataFolderSettingsReplaceShippedKeys) {
    WriteSettings(content, R"({"applicationVersion": "1.2.0", "kept": 5, "channel": {"a": 1, "b": 2}})");
    WriteSettings(data, R"({"applicationVersion": "9.9.9", "channel": {"a": 3}})");
    EXPECT_EQ(Application::version(), "9.9.9");
    EXPECT_EQ(Settings::GetInt("kept"), 5);
    // The two channel objects are not merged: the shipped "b" is gone, because the data folder's
    // object replaces the whole key.
    EXPECT_EQ(*Settings::Find("channel"), nlohmann::json({{"a", 3}})) << "top-level keys are replaced whole";
}

TEST_F(DeviceTest, MissingOrMalformedSettingsFallBackToDefaults) {
    // Neither folder holds a settings file yet, so this is the built-in default.
    EXPECT_EQ(Application::version(), "1.0.0");
    WriteSettings(content, R"({"applicationVersion": "1.2.0", "flag": true, "count": "7"})");
    {
        // Opened before the file is written, because the error is logged when the broken file is
        // loaded.
        LogCapture log;
        WriteSettings(data, R"({"applicationVersion": )");
        EXPECT_TRUE(log.Contains(LogLevel::Error, Settings::FileName));
    }
    // Only the broken file is dropped: the answer is the shipped 1.2.0, not the default 1.0.0.
    EXPECT_EQ(Application::version(), "1.2.0");
    EXPECT_EQ(Settings::GetInt("count", -1), -1) << "a text is not an int";
    // Values are not converted between types: a key that holds a boolean gives the caller's
    // fallback when read as a string.
    EXPECT_EQ(Settings::GetString("flag", "no"), "no");
    EXPECT_TRUE(Settings::GetBool("flag"));
    EXPECT_EQ(Settings::Find("absent"), nullptr);
}

TEST_F(DeviceTest, SettingsFollowTheDataFolder) {
    WriteSettings(data, R"({"applicationVersion": "2.0.0"})");
    EXPECT_EQ(Application::version(), "2.0.0");
    Engine::Testing::TempFolder other;
    Application::SetPersistentDataPath(other.Path());
    EXPECT_EQ(Application::version(), "1.0.0") << "a new data folder reloads without an explicit Reload";
}

TEST_F(DeviceTest, NetworkReachabilityComesFromSettingsUnlessForced) {
    const std::pair<const char*, NetworkReachability> cases[] = {
        {R"({})", NetworkReachability::ReachableViaLocalAreaNetwork},
        {R"({"networkReachability": "NotReachable"})", NetworkReachability::NotReachable},
        {R"({"networkReachability": "Carrier"})", NetworkReachability::ReachableViaCarrierDataNetwork},
        {R"({"networkReachability": "LocalArea"})", NetworkReachability::ReachableViaLocalAreaNetwork},
    };
    for (const auto& [json, expected] : cases) {
        WriteSettings(data, json);
        EXPECT_EQ(Application::internetReachability(), expected) << json;
    }
    // The last file written says LocalArea, so the carrier answer can only come from the forced
    // value.
    Application::SetInternetReachability(NetworkReachability::ReachableViaCarrierDataNetwork);
    EXPECT_EQ(Application::internetReachability(), NetworkReachability::ReachableViaCarrierDataNetwork);
}

TEST_F(DeviceTest, DeviceIdIsMadeOnceKeptInTheDataFolderAndNeverLogged) {
    LogCapture log;
    const std::string id = SystemInfo::deviceUniqueIdentifier();
    // The form of a random UUID in capitals: the third group starts with the version digit 4, and
    // the fourth with 8, 9, A or B for the variant.
    EXPECT_TRUE(std::regex_match(
        id, std::regex("[0-9A-F]{8}-[0-9A-F]{4}-4[0-9A-F]{3}-[89AB][0-9A-F]{3}-[0-9A-F]{12}")))
        << id;
    EXPECT_EQ(SystemInfo::deviceUniqueIdentifier(), id);
    // The file holds exactly the id, with no line break after it.
    EXPECT_EQ(Files::ReadText(data / SystemInfo::DeviceIdFile), id);

    Engine::Testing::TempFolder other;
    Application::SetPersistentDataPath(other.Path());
    const std::string otherId = SystemInfo::deviceUniqueIdentifier();
    EXPECT_NE(otherId, id) << "another data folder is another install";
    Application::SetPersistentDataPath(data.Path());
    EXPECT_EQ(SystemInfo::deviceUniqueIdentifier(), id) << "read back from the file";

    // The capture was opened before the first id was made, so this covers making, storing and
    // reading back both ids.
    for (const auto& entry : log.Entries()) {
        EXPECT_EQ(entry.message.find(id), std::string::npos);
        EXPECT_EQ(entry.message.find(otherId), std::string::npos);
    }
}

TEST_F(DeviceTest, AStoredDeviceIdIsKeptAndAnUnreadableOneReplaced) {
    Engine::Testing::TempFolder posed;
    // An id stored as 32 digits without dashes is kept in that form, and only the line break at
    // the end is dropped.
    ASSERT_TRUE(Files::WriteText(posed / SystemInfo::DeviceIdFile, "0123456789abcdef0123456789abcdef\n"));
    Application::SetPersistentDataPath(posed.Path());
    EXPECT_EQ(SystemInfo::deviceUniqueIdentifier(), "0123456789abcdef0123456789abcdef");

    // The control byte and the final byte, which is not valid UTF-8, make this id unusable. The
    // length of 10 counts both of them.
    ASSERT_TRUE(Files::WriteText(data / SystemInfo::DeviceIdFile, std::string("\x01 bad id \xff", 10)));
    Application::SetPersistentDataPath(data.Path());
    const std::string replaced = SystemInfo::deviceUniqueIdentifier();
    // 32 digits and 4 dashes, the form of a newly made id.
    EXPECT_EQ(replaced.size(), 36u);
    // The new id is written over the bad one, so later reads find a usable file and the id stays
    // the same.
    EXPECT_EQ(Files::ReadText(data / SystemInfo::DeviceIdFile), replaced);
}

TEST_F(DeviceTest, HardwareFactsComeFromTheSystemOrTheDeviceSetting) {
    // Without a device setting the numbers come from the machine running the test, so only their
    // sign can be checked.
    EXPECT_GT(SystemInfo::systemMemorySize(), 0);
    EXPECT_GT(SystemInfo::processorCount(), 0);
    EXPECT_FALSE(SystemInfo::deviceModel().empty());

    WriteSettings(data,
                  R"({"device": {"systemMemorySize": 4096, "processorCount": 8, "processorFrequency": 2000,
                                       "graphicsMemorySize": 2048, "deviceModel": "iPad13,1"}})");
    EXPECT_EQ(SystemInfo::systemMemorySize(), 4096);
    EXPECT_EQ(SystemInfo::processorCount(), 8);
    EXPECT_EQ(SystemInfo::processorFrequency(), 2000);
    EXPECT_EQ(SystemInfo::graphicsMemorySize(), 2048);
    EXPECT_EQ(SystemInfo::deviceModel(), "iPad13,1");
}

TEST(ApplicationFolders, TheDefaultDataFolderFollowsXdgThenHome) {
    const char* savedXdg = std::getenv("XDG_DATA_HOME");
    const char* savedHome = std::getenv("HOME");
    // Copied before the first setenv, which may invalidate the pointers returned by getenv. After
    // that the pointers serve only to tell an unset variable from an empty one.
    const std::string xdg = savedXdg ? savedXdg : "";
    const std::string home = savedHome ? savedHome : "";

    ::setenv("XDG_DATA_HOME", "/data/xdg", 1);
    ::setenv("HOME", "/home/player", 1);
    EXPECT_EQ(Application::DefaultPersistentDataPath(), "/data/xdg/hotel");
    ::setenv("XDG_DATA_HOME", "relative/xdg", 1);
    // A relative XDG path is ignored, as the XDG rules require, and the folder below HOME is used
    // just as if the variable were unset.
    EXPECT_EQ(Application::DefaultPersistentDataPath(), "/home/player/.local/share/hotel");
    ::unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(Application::DefaultPersistentDataPath(), "/home/player/.local/share/hotel");

    // A variable that was unset before is unset again rather than left empty, so later tests find
    // the environment as it was.
    savedXdg ? ::setenv("XDG_DATA_HOME", xdg.c_str(), 1) : ::unsetenv("XDG_DATA_HOME");
    savedHome ? ::setenv("HOME", home.c_str(), 1) : ::unsetenv("HOME");
}

TEST(SystemFiles, MemInfoAndCpuInfoParse) {
    // 16333644 kB / 1024 is about 15950.8, and the fraction is cut off.
    EXPECT_EQ(SystemInfo::ParseMemTotalMB("MemTotal:       16333644 kB\nMemFree:  1 kB\n"), 15950);
    EXPECT_EQ(SystemInfo::ParseMemTotalMB("MemFree: 5 kB\n"), 0);
    EXPECT_EQ(SystemInfo::ParseMemTotalMB(""), 0);
    // The clock rate is rounded and not cut: 2999.998 gives 3000.
    EXPECT_EQ(SystemInfo::ParseCpuMHz("processor\t: 0\nmodel name\t: X\ncpu MHz\t\t: 2999.998\n"), 3000);
    EXPECT_EQ(SystemInfo::ParseCpuMHz("processor\t: 0\n"), 0);
    // A line without a number gives 0, the same as a missing line, so callers have one value for
    // unknown.
    EXPECT_EQ(SystemInfo::ParseCpuMHz("cpu MHz : garbage"), 0);
    // The blanks after the name are trimmed, while those inside it stay.
    EXPECT_EQ(SystemInfo::ParseCpuModelName("processor\t: 0\nmodel name\t: Intel(R) Xeon(R) CPU  \ncpu MHz\t: 1\n"),
              "Intel(R) Xeon(R) CPU");
    EXPECT_EQ(SystemInfo::ParseCpuModelName("processor\t: 0\n"), "");
}

// A local moment as "yyyy-MM-dd HH:mm:ss".
std::string LocalText(std::time_t at) {
    std::tm local{};
    localtime_r(&at, &local);
    // The text has 19 characters and a closing null, which fits with room to spare.
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
    return text;
}

TEST_F(DeviceTest, APinnedLocalClockRunsOnWithTheEngineClock) {
    Engine::Clock::UseVirtual(true);
    // Starts away from zero, to show that a pinned time counts from the clock's value at the
    // moment of pinning.
    Engine::Clock::SetVirtual(5000.0);
    const auto nine = Engine::LocalClock::ParseLocal("2026-12-05 08:59:30");
    ASSERT_TRUE(nine);
    Engine::LocalClock::Pin(*nine);
    EXPECT_EQ(LocalText(Engine::LocalClock::Time()), "2026-12-05 08:59:30");
    // 29999 ms after 08:59:30 is 08:59:59.999, which still reads as second 59. One more
    // millisecond reaches 09:00:00.
    Engine::Clock::AdvanceVirtual(29999.0);
    EXPECT_EQ(Engine::LocalClock::Now().tm_sec, 59) << "whole seconds only";
    Engine::Clock::AdvanceVirtual(1.0);
    EXPECT_EQ(LocalText(Engine::LocalClock::Time()), "2026-12-05 09:00:00");
    // Zero lies before the 5000 at which the time was pinned; the negative distance counts as
    // none, so the pinned moment itself is returned.
    Engine::Clock::SetVirtual(0.0);
    EXPECT_EQ(LocalText(Engine::LocalClock::Time()), "2026-12-05 08:59:30") << "a clock set back stays put";

    WriteSettings(data, R"({"deviceLocalTime": "2026-12-31 23:59:59"})");
    EXPECT_EQ(LocalText(Engine::LocalClock::Time()), "2026-12-05 08:59:30") << "a test's pin wins";
    Engine::LocalClock::Unpin();
    EXPECT_EQ(LocalText(Engine::LocalClock::Time()), "2026-12-31 23:59:59") << "then the setting pins it";
    // One second after 23:59:59 carries into the next year. The fields of std::tm count years from
    // 1900 and days of the year from 0.
    Engine::Clock::AdvanceVirtual(1000.0);
    const std::tm newYear = Engine::LocalClock::Now();
    EXPECT_EQ(newYear.tm_year + 1900, 2027);
    EXPECT_EQ(newYear.tm_yday, 0);
    EXPECT_EQ(newYear.tm_hour, 0);
    WriteSettings(data, R"({})");
    // The two readings may fall on either side of a full second, so a difference of 1 is allowed.
    EXPECT_LE(std::abs(Engine::LocalClock::Time() - std::time(nullptr)), 1) << "no setting: the system clock";
}

TEST_F(DeviceTest, ALocalClockSettingThatIsNoMomentLeavesTheSystemClockAndIsReportedOnce) {
    // Each text breaks the format in its own way: a day that does not exist, a T in place of the
    // blank, hour 24, a plain word, a blank at the end. The last one has the right length of 19
    // characters but a month of one digit and seconds of three, so a check of the length alone
    // would let it through.
    for (const char* text : {"2026-02-31 10:00:00", "2026-12-05T10:00:00", "2026-12-05 24:00:00", "yesterday",
                             "2026-12-05 10:00:00 ", "2026-1-05 10:00:000"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(Engine::LocalClock::ParseLocal(text));
        LogCapture log;
        WriteSettings(data, nlohmann::json{{"deviceLocalTime", text}}.dump());
        EXPECT_LE(std::abs(Engine::LocalClock::Time() - std::time(nullptr)), 1);
        // A second read of the same bad setting, which must not add a second error to the count
        // below.
        Engine::LocalClock::Time();
        EXPECT_EQ(log.Count(LogLevel::Error), 1);
        EXPECT_TRUE(log.Contains(LogLevel::Error, "deviceLocalTime"));
    }
}

// Hostile settings files: each is refused whole or read in part with one clear warning, and
// every read still answers (the shipped values or the defaults); nothing throws.
class SettingsHostileTest : public DeviceTest {
protected:
    // The base must run first: it points Application at the temporary folders that the reload
    // after this write reads from.
    void SetUp() override {
        DeviceTest::SetUp();
        WriteSettings(content, R"({"applicationVersion": "1.0.0", "webRequestTimeoutSeconds": 30})");
    }
    void Override(const std::string& text) { WriteSettings(data, text); }
    // Counts rather than merely finds, so the tests can tell one warning from a warning repeated
    // on every read.
    static int Warnings(const LogCapture& log, std::string_view fragment) {
        return static_cast<int>(std::count_if(log.Entries().begin(), log.Entries().end(), [&](const auto& entry) {
            return entry.level == LogLevel::Warning && entry.message.find(fragment) != std::string::npos;
        }));
    }
};

struct RefusedFile {
    const char* name;
    std::string text;
    // Part of the expected warning; an empty text means that the file is reported as an error and
    // not as a warning.
    const char* warning;
};

// Shows the short name on failure; the text itself can be 50 MB long.
void PrintTo(const RefusedFile& c, std::ostream* out) { *out << c.name; }

class RefusedSettingsFileTest : public SettingsHostileTest, public ::testing::WithParamInterface<RefusedFile> {};

TEST_P(RefusedSettingsFileTest, IsIgnoredWholeAndTheShippedValuesServe) {
    LogCapture log;
    Override(GetParam().text);
    // Past the limits: a warning; no JSON object: an error, as any malformed file.
    if (*GetParam().warning) EXPECT_EQ(Warnings(log, GetParam().warning), 1);
    else EXPECT_TRUE(log.Contains(LogLevel::Error, "is not a JSON object"));
    // These values come from the shipped file. The 30 also differs from the fallback of 5, so a
    // lost shipped value would show.
    EXPECT_EQ(Settings::GetString("applicationVersion"), "1.0.0");
    EXPECT_EQ(Settings::GetInt("webRequestTimeoutSeconds", 5), 30);
    // The key appears in refused files but not in the shipped one, so finding it would mean that
    // part of a refused file was kept.
    EXPECT_EQ(Settings::Find("overridden"), nullptr);
}

// The two nested files meet different limits: 100,000 pairs of brackets make about 200 KB, which
// passes the size limit and fails on depth, while 200,000 pairs make about 400 KB and are refused
// for size. The third file is 50 << 20 blanks, or 52,428,800 bytes, without any deep nesting.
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
    // The answer is the caller's 7 and not the shipped 30: the wrong value still replaces the
    // shipped key and then reads as absent. Three reads give a single warning, so a setting read
    // every frame cannot flood the log.
    for (int read = 0; read < 3; ++read) EXPECT_EQ(Settings::GetInt("webRequestTimeoutSeconds", 7), 7);
    EXPECT_EQ(Warnings(log, "\"webRequestTimeoutSeconds\""), 1);
    EXPECT_EQ(Settings::GetString("applicationVersion"), "1.0.0") << "the file's other keys still read";
}

// The whole numbers just outside the range are plus and minus 2 to the power of 32. Their low 32
// bits are zero, so a plain cast to int would quietly turn them into 0. The fraction must not be
// cut to 2, nor the list unpacked to its one element.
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
    EXPECT_EQ(Settings::IntOf(channel, "notchHeight", "channel.notchHeight"), std::nullopt);
    // Read twice on purpose; the count below still expects one warning for this member.
    EXPECT_EQ(Settings::IntOf(channel, "notchHeight", "channel.notchHeight"), std::nullopt);
    // A 1 does not pass for true.
    EXPECT_EQ(Settings::BoolOf(channel, "supportExit", "channel.supportExit"), std::nullopt);
    EXPECT_EQ(Settings::StringOf(channel, "channelName", "channel.channelName"), std::nullopt);
    EXPECT_EQ(Settings::IntOf(channel, "replyFrames", "channel.replyFrames"), 3);
    EXPECT_EQ(Settings::IntOf(channel, "absent", "channel.absent"), std::nullopt);
    EXPECT_EQ(Warnings(log, "\"channel.notchHeight\""), 1);
    EXPECT_EQ(Warnings(log, "\"channel.supportExit\""), 1);
    EXPECT_EQ(Warnings(log, "\"channel.channelName\""), 1);
    // A missing member is normal and not a mistake in the file, so it brings no warning.
    EXPECT_EQ(Warnings(log, "channel.absent"), 0);
}

TEST_F(SettingsHostileTest, AFileOfTheCapsSizeIsRead) {
    std::string text = R"({"overridden": ")";
    // The 2 leaves room for the closing quote and brace, so the whole text comes out at exactly
    // the limit.
    text += std::string(Settings::MaxFileBytes() - text.size() - 2, 'x') + "\"}";
    ASSERT_EQ(text.size(), Settings::MaxFileBytes());
    Override(text);
    // The limit itself is still allowed; a file is refused only when it is larger.
    ASSERT_NE(Settings::Find("overridden"), nullptr);
}

} // namespace
