#include <gtest/gtest.h>

#include <string>

#include "data/tables/CSVReader.h"
#include "data/tables/TableError.h"

namespace {

using Game::Config::CSVReader;
using Game::Config::CSVRow;
using Game::Config::TableError;

TEST(CSVReader, SkipsEveryEmptyLineAndDropsCarriageReturns) {
    CSVReader reader("TableName,AssetBundleName\r\n\r\nl_RoomConfig,place\r\n\nl_AreaConfig,place\n\n");
    ASSERT_EQ(reader.Rows().size(), 2u);
    EXPECT_EQ(reader.Rows()[0]["TableName"], "l_RoomConfig");
    EXPECT_EQ(reader.Rows()[1]["AssetBundleName"], "place");
}

TEST(CSVReader, ShortRowLacksItsLastColumnsAndExtraFieldsAreIgnored) {
    CSVReader reader("AssetBundleName,Crc\nplace\ntext,12,surplus");
    std::string value;
    EXPECT_TRUE(reader.Rows()[0].TryGetValue("AssetBundleName", value));
    EXPECT_EQ(value, "place");
    EXPECT_FALSE(reader.Rows()[0].TryGetValue("Crc", value));
    EXPECT_THROW((void)reader.Rows()[0]["Crc"], TableError);
    EXPECT_EQ(reader.Rows()[1]["Crc"], "12");
}

TEST(CSVReader, FieldsStayUnchanged) {
    CSVReader reader("Name\n a{comma}b ");
    EXPECT_EQ(reader.Rows()[0]["Name"], " a{comma}b ");
}

TEST(CSVReader, FailsOnNoLinesAndOnDuplicateColumns) {
    EXPECT_THROW(CSVReader(""), TableError);
    EXPECT_THROW(CSVReader("\r\n\n\r\n"), TableError);
    EXPECT_THROW(CSVReader("Name,Name\nx,y"), TableError);
}

TEST(CSVRow, AddEntryRefusesADuplicateName) {
    CSVRow row;
    row.AddEntry("A", "1");
    EXPECT_THROW(row.AddEntry("A", "2"), TableError);
    EXPECT_EQ(row["A"], "1");
}

} // namespace
