/*
 * Writes a small resource tree into a temporary folder, points Resources at it and reads the files
 * back by paths without extension. The root is static state: the fixture sets it before each test
 * and clears it afterwards, and the last test, which does without the fixture, clears it itself to
 * see the default. A missing resource must stay silent, while a malformed file or a path leading
 * outside the root must log an error.
 */
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/device/Application.h"
#include "engine/files/Files.h"
#include "tests/engine/files/TempFolder.h"

#include <gtest/gtest.h>

namespace {

using Engine::Files;
using Engine::LogCapture;
using Engine::LogLevel;
using Engine::Resources;

class ResourcesTest : public ::testing::Test {
protected:
    void SetUp() override {
        Resources::SetRoot(folder / "resources");
        Files::WriteText(folder / "resources/GameUIConfig/GameUIConfigHotel.json",
                         R"({"zeta":1,"alpha":[2],"mid":"三"})");
        Files::WriteText(folder / "resources/Texts/notice.txt", "hello 客栈");
        Files::WriteBytes(folder / "resources/Share/share.png", Engine::Bytes{0x89, 'P', 'N', 'G', 0, 1});
        Files::WriteText(folder / "resources/Broken.json", R"({"a": 1,)");
        // Two files share one name so that the order in which extensions are tried becomes
        // visible.
        Files::WriteText(folder / "resources/Both.txt", "text");
        Files::WriteText(folder / "resources/Both.json", "[1]");
        // Lies beside the root, so "../secret" would reach a real file. A failed load therefore
        // shows that the path was refused, not that the file was absent.
        Files::WriteText(folder / "secret.txt", "outside the root");
    }
    // Runs before the fixture's members are destroyed, so the root stops pointing at the folder
    // before the folder object goes.
    void TearDown() override { Resources::SetRoot({}); }

    Engine::Testing::TempFolder folder;
};

TEST_F(ResourcesTest, JsonKeepsMemberOrder) {
    const auto json = Resources::LoadJson("GameUIConfig/GameUIConfigHotel");
    ASSERT_TRUE(json);
    std::vector<std::string> keys;
    for (const auto& [key, value] : json->items())
        keys.push_back(key);
    // The keys are deliberately not alphabetical: a sorted container would give alpha, mid, zeta.
    EXPECT_EQ(keys, (std::vector<std::string>{"zeta", "alpha", "mid"}));
    EXPECT_EQ((*json)["mid"], "三");
}

TEST_F(ResourcesTest, TextAndBytesLoadByPathWithoutExtension) {
    EXPECT_EQ(Resources::LoadText("Texts/notice"), "hello 客栈");
    EXPECT_EQ(Resources::LoadBytes("Share/share"), (Engine::Bytes{0x89, 'P', 'N', 'G', 0, 1}));
    EXPECT_EQ(Resources::Find("Both")->extension(), ".json") << "extensions are tried in a fixed order";
}

TEST_F(ResourcesTest, MissingResourcesAreEmptyAndQuiet) {
    LogCapture log;
    EXPECT_FALSE(Resources::LoadText("Texts/absent"));
    EXPECT_FALSE(Resources::LoadJson("Texts"));             // a folder is not a resource
    EXPECT_FALSE(Resources::LoadBytes("Texts/notice.txt")); // paths name resources without extension
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(ResourcesTest, MalformedJsonIsEmptyAndLogged) {
    LogCapture log;
    EXPECT_FALSE(Resources::LoadJson("Broken"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Broken"));
    EXPECT_EQ(Resources::LoadText("Broken"), R"({"a": 1,)") << "the text itself still loads";
}

TEST_F(ResourcesTest, PathsCannotLeaveTheRoot) {
    LogCapture log;
    // Covers a step up, a step up hidden behind a real folder, an absolute path and the empty
    // path. Each must log one error, which gives the four counted below.
    for (const char* path : {"../secret", "Texts/../../secret", "/etc/hostname", ""}) {
        EXPECT_FALSE(Resources::LoadText(path)) << path;
    }
    EXPECT_EQ(log.Count(LogLevel::Error), 4);
}

TEST_F(ResourcesTest, PictureSizeComesFromThePngHeader) {
    // Signature, then the IHDR chunk's length and name, then width 300 and height 70000 (big-endian).
    Files::WriteBytes(folder / "resources/UITexture/icon.png",
                      Engine::Bytes{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R',
                                    0, 0, 0x01, 0x2C, 0, 0x01, 0x11, 0x70, 8, 6, 0, 0, 0});
    // The width bytes 01 2C are 256 + 44 = 300. The height bytes 01 11 70 are 65536 + 4464 =
    // 70000, a value that no longer fits in 16 bits, so reading just the low two bytes would be
    // caught.
    EXPECT_EQ(Resources::PictureSize("UITexture/icon"), Engine::Vector2(300.0f, 70000.0f));
    // share.png holds six bytes, fewer than the eight of the PNG signature.
    EXPECT_FALSE(Resources::PictureSize("Share/share")) << "too short for a header";
    EXPECT_FALSE(Resources::PictureSize("Texts/notice")) << "not a picture";
    EXPECT_FALSE(Resources::PictureSize("UITexture/absent"));
}

TEST(ResourcesRoot, DefaultsToTheContentFolder) {
    // An empty path selects the default root, whatever an earlier test had set.
    Resources::SetRoot({});
    EXPECT_EQ(Resources::Root(), Engine::Application::contentPath() / "resources");
}

} // namespace
