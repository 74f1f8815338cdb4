/*
 * Runs the table bundler on a temporary copy of the shipped tables and reads its output back
 * through the engine's own bundle loader. The l_tableinfo bundle is the index: it holds the table
 * list, the table to bundle mapping and the bundle versions, and the tests follow it to the other
 * files. Further tests break or change one input at a time to pin down repeatable bytes,
 * lower-case file names, refused names and missing tables.
 */
#include "tools/tablebundler/TableBundler.h"
#include "data/tables/BundleCrc.h"
#include "data/tables/CSVReader.h"
#include "engine/assets/AssetBundle.h"
#include "engine/files/Files.h"
#include "tests/tools/ToolFixture.h"

namespace {

using Game::Config::BundleCrc;
using Game::Config::CSVReader;
using Tools::TableBundler;

class TableBundlerTest : public ToolFixture {
protected:
    // Lies inside the fixture's root, so TearDown removes the bundles along with the tables.
    std::filesystem::path Output() const { return root_ / "server"; }
    // Uses EXPECT because gtest's ASSERT macros cannot be used in a function that returns a value.
    // A bundle or asset that fails to load gives an empty string, and the caller's own checks go
    // on from there.
    std::string Info(const std::string& asset) const {
        auto bundle = Engine::AssetBundle::LoadFromFile(Output() / "l_tableinfo");
        EXPECT_TRUE(bundle);
        return bundle ? bundle->LoadTextAsset(asset).value_or("") : "";
    }
};

TEST_F(TableBundlerTest, PacksEveryListedTableWithItsBundleCrc) {
    const auto result = TableBundler::Run(tables_, Output());
    ASSERT_TRUE(result.ok);
    const CSVReader tables(Info("l_TableInfo"));
    ASSERT_EQ(tables.Rows().size(), 32u);
    EXPECT_EQ(tables.Rows().front()["TableName"], "l_UiMessageCN");
    const CSVReader mapping(Info("l_AssetBundleMapping"));
    EXPECT_EQ(mapping.Rows().size(), 32u);

    const CSVReader versions(Info("l_AssetBundleVersion"));
    ASSERT_FALSE(versions.Rows().empty());
    for (const auto& row : versions.Rows()) {
        const auto bytes = Engine::Files::ReadBytes(Output() / row["AssetBundleName"]);
        ASSERT_TRUE(bytes) << row["AssetBundleName"];
        // The checksum is taken over the bundle's bytes as they lie on disk, then turned into the
        // table's integer form and compared as text with the Crc column.
        EXPECT_EQ(row["Crc"], std::to_string(BundleCrc::AsTableInt(BundleCrc::Compute(*bytes))));
    }
    // The packed text must equal the source file byte for byte, not just parse to the same rows.
    auto place = Engine::AssetBundle::LoadFromFile(Output() / "config_place");
    ASSERT_TRUE(place);
    EXPECT_EQ(place->LoadTextAsset("l_RoomConfig"), Read("l_RoomConfig"));
}

TEST_F(TableBundlerTest, SameTablesGiveTheSameBytes) {
    ASSERT_TRUE(TableBundler::Run(tables_, Output()).ok);
    const auto first = Engine::Files::ReadBytes(Output() / "l_tableinfo");
    // The second run writes to another folder, so the output path must not leak into the bytes
    // either. Comparing the index also covers the bundles whose Crc it lists.
    ASSERT_TRUE(TableBundler::Run(tables_, root_ / "again").ok);
    EXPECT_EQ(first, Engine::Files::ReadBytes(root_ / "again" / "l_tableinfo"));
}

TEST_F(TableBundlerTest, MixedCaseBundleIsWrittenInLowerCase) {
    ReplaceLine("tableinfo", "l_RoomConfig,", "l_RoomConfig,Config_Rooms");
    ASSERT_TRUE(TableBundler::Run(tables_, Output()).ok);
    EXPECT_TRUE(Engine::Files::Exists(Output() / "config_rooms"));
    // Only the file name is lowered; the mapping keeps the case written in tableinfo.
    EXPECT_NE(Info("l_AssetBundleMapping").find("l_RoomConfig,Config_Rooms"), std::string::npos);
}

TEST_F(TableBundlerTest, RefusesNamesThatAreNotPlain) {
    ReplaceLine("tableinfo", "l_RoomConfig,", "l_RoomConfig,../escape");
    const auto result = TableBundler::Run(tables_, Output());
    EXPECT_FALSE(result.ok);
    // From the output folder root_/server, the name ../escape would land at root_/escape, so that
    // is where a stray file is looked for.
    EXPECT_FALSE(Engine::Files::Exists(root_ / "escape"));
}

// A listed table without its csv file does not stop the run: the result stays ok, a warning is
// added, and the bundle can still be loaded.
TEST_F(TableBundlerTest, MissingTableTextIsAWarningAndItsBundleStillExists) {
    std::filesystem::remove(tables_ / "l_SystemVariable.csv");
    const auto result = TableBundler::Run(tables_, Output());
    ASSERT_TRUE(result.ok);
    EXPECT_FALSE(result.warnings.empty());
    EXPECT_TRUE(Engine::AssetBundle::LoadFromFile(Output() / "config_system"));
}

} // namespace
