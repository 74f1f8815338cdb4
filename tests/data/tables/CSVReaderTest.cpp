/*
 * Checks how raw table text is cut into named fields, and which inputs are refused with a
 * TableError. Rows are looked up by header name, so the tests cover both sides of that: lines and
 * headers that cannot be used, and rows whose length differs from the header.
 */
#include <gtest/gtest.h>

#include <string>

#include "data/tables/CSVReader.h"
#include "data/tables/TableError.h"

namespace {

using Game::Config::CSVReader;
using Game::Config::CSVRow;
using Game::Config::TableError;

TEST(CSVReader, SkipsEveryEmptyLineAndDropsCarriageReturns) {
    // Mixes both line endings with blank lines between and after the rows; none of these may
    // become a row or leave a carriage return in the last field.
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
    // An absent column is told apart from an empty one: TryGetValue reports false, while the index
    // operator throws.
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

// Lists saved by editors that write a byte-order mark read like the table texts do.
TEST(CSVReader, SkipsALeadingByteOrderMark) {
    // The T ends the last hex escape. A name starting with A to F would be read as part of it.
    CSVReader reader("\xEF\xBB\xBFTableName\nl_RoomConfig\n");
    ASSERT_EQ(reader.Rows().size(), 1u);
    EXPECT_EQ(reader.Rows()[0]["TableName"], "l_RoomConfig");
}

TEST(CSVReader, RefusesAHeaderOfTooManyColumns) {
    std::string header = "c0";
    // Counting c0, the loop builds MaxColumns + 1 columns, one over the limit.
    for (std::size_t i = 1; i <= CSVReader::MaxColumns; ++i)
        header += ",c" + std::to_string(i);
    EXPECT_THROW(CSVReader(header + "\nx\n"), TableError);
}

TEST(CSVRow, AddEntryRefusesADuplicateName) {
    CSVRow row;
    row.AddEntry("A", "1");
    EXPECT_THROW(row.AddEntry("A", "2"), TableError);
    EXPECT_EQ(row["A"], "1");
}

} // namespace
