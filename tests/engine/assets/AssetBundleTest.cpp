/*
 * Packs name and content pairs into an archive in memory, loads it back as an AssetBundle and
 * checks what the bundle gives for good, damaged and oversized input. Most tests go through
 * BuildBundle; the size limit test drives the builder directly. Expected messages are checked with
 * a LogCapture, whose place in a test decides which calls it sees. Open bundles are counted in
 * state shared by the whole process, so the unload test depends on bundles from other tests having
 * been destroyed with their scopes.
 */
#include "engine/assets/AssetBundle.h"
#include "engine/assets/AssetBundleBuilder.h"
#include "engine/core/Log.h"
#include "engine/files/Files.h"
#include "tests/engine/files/TempFolder.h"

#include <gtest/gtest.h>

namespace {

using Engine::AssetBundle;
using Engine::AssetBundleBuilder;
using Engine::Bytes;
using Engine::LogCapture;
using Engine::LogLevel;

const std::string kRoomTable = "Id,Name,Price\n1,天字一号,100\n2,地字二号,200\n";

// Adds the entries in the order given, which matters because the first of two clashing names wins.
// A failed build is reported with EXPECT, since gtest's ASSERT macros cannot be used in a function
// that returns a value; the empty bytes returned then make the caller's load fail.
Bytes BuildBundle(const std::vector<std::pair<std::string, std::string>>& entries) {
    AssetBundleBuilder builder;
    for (const auto& [name, content] : entries)
        builder.Add(name, content);
    std::optional<Bytes> bytes = builder.Build();
    EXPECT_TRUE(bytes);
    return bytes.value_or(Bytes{});
}

TEST(AssetBundle, AssetsAreNamedByFileNameWithoutExtension) {
    LogCapture log;
    // Folder and last extension are dropped to form a name: "tables/l_RoomConfig.txt" becomes
    // "l_RoomConfig" and "archive.tar.gz" becomes "archive.tar". The .csv entry therefore clashes
    // with the .txt one, and five entries give four names.
    auto bundle = AssetBundle::LoadFromMemory(BuildBundle({
        {"l_TableInfo.txt", "TableName\nl_RoomConfig\n"},
        {"tables/l_RoomConfig.txt", kRoomTable},
        {"other/l_RoomConfig.csv", "shadowed"},
        {"Readme", "no extension"},
        {"archive.tar.gz", "last extension only"},
    }));
    ASSERT_TRUE(bundle);
    EXPECT_EQ(bundle->GetAllAssetNames(),
              (std::vector<std::string>{"l_TableInfo", "l_RoomConfig", "Readme", "archive.tar"}));
    EXPECT_EQ(bundle->LoadTextAsset("l_RoomConfig"), kRoomTable) << "the first entry of a name wins";
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "other/l_RoomConfig.csv"));
    EXPECT_EQ(bundle->LoadTextAsset("Readme"), "no extension");
    EXPECT_EQ(bundle->LoadTextAsset("archive.tar"), "last extension only");
}

TEST(AssetBundle, UnknownNamesAreEmptyAndCaseCounts) {
    auto bundle = AssetBundle::LoadFromMemory(BuildBundle({{"l_RoomConfig.txt", kRoomTable}}));
    ASSERT_TRUE(bundle);
    // Created after the load so that it records the lookups alone; an unknown name must not log
    // anything.
    LogCapture log;
    EXPECT_FALSE(bundle->LoadTextAsset("l_roomconfig"));
    // Names are stored without their extension, so the full file name is just another unknown
    // name.
    EXPECT_FALSE(bundle->LoadTextAsset("l_RoomConfig.txt"));
    EXPECT_FALSE(bundle->Contains("l_AreaConfig"));
    EXPECT_TRUE(bundle->Contains("l_RoomConfig"));
    EXPECT_TRUE(log.Entries().empty());
}

TEST(AssetBundle, LargeAndBinaryContentRoundTrips) {
    std::string big;
    for (int i = 0; i < 20000; ++i)
        big += std::to_string(i) + ",客栈{comma}房间," + std::to_string(i * 7) + "\n";
    // The length has to be passed: built from the bare literal, the string would end at the
    // leading zero byte and be empty.
    const std::string binary("\0\x01\xff\x00PK", 6);
    auto bundle = AssetBundle::LoadFromMemory(
        BuildBundle({{"big.txt", big}, {"bin.bytes", binary}, {"empty.txt", ""}}));
    ASSERT_TRUE(bundle);
    EXPECT_EQ(bundle->LoadTextAsset("big"), big);
    EXPECT_EQ(bundle->LoadTextAsset("bin"), binary);
    // An empty entry gives an optional that holds "", unlike an unknown name, which gives an empty
    // optional.
    EXPECT_EQ(bundle->LoadTextAsset("empty"), "");
}

TEST(AssetBundle, TheSameEntriesBuildTheSameBytes) {
    const std::vector<std::pair<std::string, std::string>> entries = {{"a.txt", "1"}, {"b.txt", kRoomTable}};
    EXPECT_EQ(BuildBundle(entries), BuildBundle(entries));
    // One changed character in one small entry must show in the output.
    EXPECT_NE(BuildBundle(entries), BuildBundle({{"a.txt", "2"}, {"b.txt", kRoomTable}}));
}

TEST(AssetBundle, BytesThatAreNotAnArchiveGiveNullAndAnError) {
    const Bytes good = BuildBundle({{"l_RoomConfig.txt", kRoomTable}});
    // The last two cases cut a valid archive. A ZIP is located through the end record at its tail,
    // so losing four bytes is already enough to make it unreadable.
    const std::pair<const char*, Bytes> cases[] = {
        {"empty", {}},
        {"text", Bytes{'h', 'e', 'l', 'l', 'o'}},
        {"truncated", Bytes(good.begin(), good.begin() + static_cast<long>(good.size() / 2))},
        {"tail cut", Bytes(good.begin(), good.end() - 4)},
    };
    for (const auto& [label, bytes] : cases) {
        // A new capture for each case keeps the expected count at exactly one error per load.
        LogCapture log;
        EXPECT_FALSE(AssetBundle::LoadFromMemory(bytes)) << label;
        EXPECT_EQ(log.Count(LogLevel::Error), 1) << label;
    }
}

// A bundle whose directory is fine but whose packed data was damaged in transit.
TEST(AssetBundle, ADamagedEntryReadsAsAnErrorNotAsText) {
    std::string content;
    // The changing row numbers keep the packed data long enough for the damage below to stay
    // inside it.
    for (int i = 0; i < 500; ++i)
        content += "row " + std::to_string(i) + "\n";
    Bytes bytes = BuildBundle({{"t.txt", content}});
    // For "t.txt" this is 30 + 5 = 35, so the loop flips bytes 39 to 74. XOR with a nonzero value
    // is certain to change each of them. The directory at the end stays intact, which is why the
    // load succeeds and the error appears when the entry is read.
    const std::size_t dataStart = 30 + std::string("t.txt").size(); // local header + name
    for (std::size_t i = dataStart + 4; i < dataStart + 40; ++i)
        bytes[i] ^= 0x5a;

    auto bundle = AssetBundle::LoadFromMemory(bytes);
    ASSERT_TRUE(bundle);
    LogCapture log;
    EXPECT_FALSE(bundle->LoadTextAsset("t"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "'t'"));
}

// What a server could send to exhaust memory: too many entries, or an entry that inflates
// past the cap (17 MiB of blanks deflate to a few kilobytes).
TEST(AssetBundle, OversizedArchivesAndEntriesAreRefused) {
    AssetBundleBuilder many;
    // The <= adds MaxEntries + 1 entries, one more than is allowed.
    for (std::size_t i = 0; i <= AssetBundle::MaxEntries; ++i)
        many.Add("t" + std::to_string(i) + ".txt", "x");
    LogCapture log;
    EXPECT_EQ(AssetBundle::LoadFromMemory(*many.Build()), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "entries"));

    AssetBundleBuilder bomb;
    // The two entries sit on either side of the limit: one byte over is refused, exactly
    // MaxEntryBytes still loads. The refusal concerns the single entry, so the bundle itself
    // opens.
    bomb.Add("l_RoomConfig.txt", std::string(AssetBundle::MaxEntryBytes + 1, ' '));
    bomb.Add("fits.txt", std::string(AssetBundle::MaxEntryBytes, ' '));
    const auto bundle = AssetBundle::LoadFromMemory(*bomb.Build());
    ASSERT_NE(bundle, nullptr);
    EXPECT_FALSE(bundle->LoadTextAsset("l_RoomConfig"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "refused"));
    const auto fits = bundle->LoadTextAsset("fits");
    ASSERT_TRUE(fits);
    EXPECT_EQ(fits->size(), AssetBundle::MaxEntryBytes);
}

TEST(AssetBundle, UnloadOneOrAll) {
    auto first = AssetBundle::LoadFromMemory(BuildBundle({{"a.txt", "A"}}));
    auto second = AssetBundle::LoadFromMemory(BuildBundle({{"b.txt", "B"}}));
    ASSERT_TRUE(first && second);
    // Holds its own string, so it stays valid after the bundle lets go of its data.
    const std::optional<std::string> kept = first->LoadTextAsset("a");
    EXPECT_EQ(AssetBundle::LoadedCount(), 2u);

    first->Unload();
    EXPECT_FALSE(first->IsLoaded());
    EXPECT_EQ(kept, "A") << "text loaded before the unload stays";
    {
        // The inner scope limits the capture to this one read, which must warn once.
        LogCapture log;
        EXPECT_FALSE(first->LoadTextAsset("a"));
        EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    }
    EXPECT_EQ(AssetBundle::LoadedCount(), 1u);

    auto third = AssetBundle::LoadFromMemory(BuildBundle({{"c.txt", "C"}}));
    // Reaches second and third without being handed them. The test still owns both objects, so
    // they can be queried afterwards and must report themselves as unloaded and empty.
    AssetBundle::UnloadAllAssetBundles();
    EXPECT_EQ(AssetBundle::LoadedCount(), 0u);
    EXPECT_FALSE(second->IsLoaded());
    EXPECT_FALSE(third->IsLoaded());
    EXPECT_TRUE(second->GetAllAssetNames().empty());

    auto fourth = AssetBundle::LoadFromMemory(BuildBundle({{"d.txt", "D"}}));
    fourth.reset();
    EXPECT_EQ(AssetBundle::LoadedCount(), 0u) << "a destroyed bundle is no longer open";
}

TEST(AssetBundle, LoadsFromAFile) {
    Engine::Testing::TempFolder folder;
    // Nothing in this test creates China/Android, so the write relies on WriteBytes making the
    // parent folders.
    ASSERT_TRUE(
        Engine::Files::WriteBytes(folder / "China/Android/l_tableinfo", BuildBundle({{"x.txt", "X"}})));
    auto bundle = AssetBundle::LoadFromFile(folder / "China/Android/l_tableinfo");
    ASSERT_TRUE(bundle);
    EXPECT_EQ(bundle->LoadTextAsset("x"), "X");

    LogCapture log;
    EXPECT_FALSE(AssetBundle::LoadFromFile(folder / "missing"));
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
}

} // namespace
