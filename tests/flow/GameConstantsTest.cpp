/*
 * Checks how a device is judged to be a developer device, from the identifier list in the
 * settings, the test mode flag and the device model. The fixture points the data path at a
 * temporary folder, writes a settings file there and reloads Settings, then undoes this after each
 * test because the path, the settings and the flag are shared by the whole process. The last test
 * does without the fixture and reads the settings as they are found otherwise.
 */
#include "flow/GameConstants.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/device/Application.h"
#include "engine/device/Settings.h"
#include "engine/device/SystemInfo.h"
#include "engine/files/Files.h"
#include "services/LoadResourceController.h"
#include "tests/engine/files/TempFolder.h"

namespace Game {
namespace {

using Engine::Application;
using Engine::Settings;

constexpr const char* kListed = "1F9D9F4C-719A-49DE-A8EF-7AA6D77320EE";
constexpr const char* kListedHex = "428642eee1ad43c2b3c815c6cdf9eae1";

// The developer list comes from a settings file in a fresh data folder.
class GameConstantsTest : public ::testing::Test {
protected:
    void SetUp() override {
        savedData = Application::persistentDataPath();
        Application::SetPersistentDataPath(data.Path());
        // The bare number 7 is in the list on purpose: asking for the text "7" must still give
        // false.
        WriteSettings(std::string(R"({"developerDevicesID": [")") + kListed + R"(", ")" + kListedHex +
                      R"(", 7], "device": {"deviceModel": "iPad8,1"}})");
        LoadResourceController::IsTestPattern = false;
    }
    void TearDown() override {
        LoadResourceController::IsTestPattern = false;
        // The path has to be put back before the reload, or the reload would read this test's file
        // again.
        Application::SetPersistentDataPath(savedData);
        Settings::Reload();
    }
    void WriteSettings(const std::string& json) {
        ASSERT_TRUE(Engine::Files::WriteText(data / Settings::FileName, json));
        Settings::Reload();
    }

    // Lives as long as the fixture object, so it is destroyed after TearDown has moved the data
    // path away from it.
    Engine::Testing::TempFolder data;
    std::filesystem::path savedData;
};

TEST_F(GameConstantsTest, ListedIdentifiersAreComparedExactly) {
    struct Case {
        const char* id;
        bool developer;
    };
    const Case cases[] = {
        {kListed, true},
        {kListedHex, true},
        {"1f9d9f4c-719a-49de-a8ef-7aa6d77320ee", false}, // differs only in letter case
        {"428642EEE1AD43C2B3C815C6CDF9EAE1", false},
        {"1F9D9F4C-719A-49DE-A8EF-7AA6D77320E", false}, // a prefix
        {" 1F9D9F4C-719A-49DE-A8EF-7AA6D77320EE", false},
        {"", false},
        {"7", false}, // entries that are not texts are ignored
    };
    for (const Case& c : cases)
        EXPECT_EQ(GameConstants::IsDeveloperDevice(c.id), c.developer) << c.id;
}

TEST_F(GameConstantsTest, TestModeMakesEveryDeviceADeveloperDeviceInDeveloperBuildsOnly) {
    // The arguments are the identifier, whether test mode is on and whether this is a developer
    // build. An unlisted device needs both flags, a listed one needs neither.
    EXPECT_TRUE(GameConstants::IsDeveloperDevice("any-device", true, true));
    EXPECT_FALSE(GameConstants::IsDeveloperDevice("any-device", true, false)) << "a release build";
    EXPECT_TRUE(GameConstants::IsDeveloperDevice(kListed, false, false)) << "a listed device stays one";
    EXPECT_FALSE(GameConstants::IsDeveloperDevice("any-device", false, true));

    LoadResourceController::IsTestPattern = true;
    // Compared with TestModeCounts rather than with true, so the test holds in both kinds of
    // build.
    EXPECT_EQ(GameConstants::IsDeveloperDevice("any-device"), GameConstants::TestModeCounts());
    EXPECT_EQ(GameConstants::IsDeveloperDevice(), GameConstants::TestModeCounts());
}

TEST_F(GameConstantsTest, DeveloperIPadNeedsBothRules) {
    // Each false case below breaks just one of the two rules: the first two have a listed
    // identifier but a model that does not pass, the last has a good model but an unlisted
    // identifier.
    EXPECT_TRUE(GameConstants::IsDeveloperIPad(kListed, "iPad13,4"));
    EXPECT_FALSE(GameConstants::IsDeveloperIPad(kListed, "iPhone12,1"));
    EXPECT_FALSE(GameConstants::IsDeveloperIPad(kListed, "ipad"));
    EXPECT_FALSE(GameConstants::IsDeveloperIPad("someone-else", "iPad13,4"));
}

TEST_F(GameConstantsTest, ThisDeviceUsesItsIdentifierAndModel) {
    // The device's own identifier is made on first use in the data folder; list it.
    std::string mine = Engine::SystemInfo::deviceUniqueIdentifier();
    EXPECT_FALSE(GameConstants::IsDeveloperDevice());
    // Writing replaces the whole file, so the model must be given again for the iPad check below.
    WriteSettings(R"({"developerDevicesID": [")" + mine + R"("], "device": {"deviceModel": "iPad8,1"}})");
    EXPECT_TRUE(GameConstants::IsDeveloperDevice());
    EXPECT_TRUE(GameConstants::IsDeveloperIPad());
}

TEST_F(GameConstantsTest, MissingListIsNoDeveloperAndIsLogged) {
    WriteSettings(R"({"developerDevicesID": "not a list"})");
    // Must exist before the call, since the warning is logged while the list is being read.
    Engine::LogCapture log;
    EXPECT_FALSE(GameConstants::IsDeveloperDevice(kListed));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "developerDevicesID"));
}

TEST(GameConstantsShipped, ShippedListHasEightIdentifiersOfTheTwoForms) {
    Settings::Reload();
    auto ids = GameConstants::developerDevicesID();
    // Stops the test on a wrong size, which also keeps the indexes 3 and 6 below in range.
    ASSERT_EQ(ids.size(), 8u);
    int uuidForm = 0, hexForm = 0;
    for (const std::string& id : ids) {
        bool isUuid = id.size() == 36 && id.find_first_not_of("0123456789ABCDEF-") == std::string::npos;
        bool isHex = id.size() == 32 && id.find_first_not_of("0123456789abcdef") == std::string::npos;
        uuidForm += isUuid;
        hexForm += isHex;
    }
    EXPECT_EQ(uuidForm, 7);
    EXPECT_EQ(hexForm, 1);
    // One identifier is listed twice, so the eight entries hold at most seven different ones.
    // Removing the duplicate would fail here and in the counts above.
    EXPECT_EQ(ids[3], ids[6]);
}

} // namespace
} // namespace Game
