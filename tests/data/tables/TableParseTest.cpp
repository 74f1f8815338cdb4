/*
 * Pins down the rules of the CSV parse with a row class that has an int, a text, a flag and an
 * enum column. Each case starts from one known row, parses a text, and expects either a full
 * replacement of the rows or a TableError with the known row still in place. The last two tests
 * cover the error message and the lookups. The rows are static in ProbeRow, so a test must load
 * its own before it looks at them.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <optional>
#include <string>
#include <vector>

#include "data/config/EntityType.h"
#include "data/tables/l_Table.h"

namespace {

using Game::Config::Column;
using Game::Config::EntityType;
using Game::Config::TableColumn;
using Game::Config::TableError;

// A row class with one column of every type.
class ProbeRow : public Game::Config::l_Table<ProbeRow> {
public:
    int Id = 0;
    std::string Text;
    bool Flag = false;
    EntityType Kind = EntityType::None;

    static constexpr std::string_view TableName = "l_ProbeRow";
    // The array is static because the span only points at it and must stay valid after the return.
    // Its order need not match the file, since columns are found by their header names.
    static std::span<const TableColumn<ProbeRow>> Columns() {
        static const TableColumn<ProbeRow> columns[] = {
            Column<&ProbeRow::Id>("Id"),
            Column<&ProbeRow::Text>("Text"),
            Column<&ProbeRow::Flag>("Flag"),
            Column<&ProbeRow::Kind>("Kind"),
        };
        return columns;
    }
};

struct Expected {
    int id;
    std::string text;
    bool flag;
    EntityType kind;
};

struct ParseCase {
    const char* name;
    std::string text;
    // Nothing: the parse fails and the rows held before stay.
    std::optional<std::vector<Expected>> rows;
};

// Readable case names in the test list.
void PrintTo(const ParseCase& c, std::ostream* out) {
    *out << c.name;
}

// Has to stay above kCases, which is built from it: globals of one source file are initialised
// from top to bottom.
const std::string kHeader = "Id,Text,Flag,Kind";
// Must equal the row loaded by SetUp, flag 0 being false, because failing cases compare against
// it.
const std::vector<Expected> kPrevious = {{99, "previous", false, EntityType::Bar}};

class TableParseTest : public testing::TestWithParam<ParseCase> {
protected:
    // The rows survive from one test to the next, so each case puts the known row back first.
    void SetUp() override { ProbeRow::LoadFromCSV(kHeader + "\n99,previous,0,Bar"); }
};

void ExpectRows(const std::vector<Expected>& expected) {
    const auto& rows = ProbeRow::List();
    // An assertion and not an expectation: with different sizes the loop would index past the end
    // of the expected rows.
    ASSERT_EQ(rows.size(), expected.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // Adds the row index to the failure messages, which would otherwise not tell which row
        // differs.
        SCOPED_TRACE(i);
        EXPECT_EQ(rows[i].Id, expected[i].id);
        EXPECT_EQ(rows[i].Text, expected[i].text);
        EXPECT_EQ(rows[i].Flag, expected[i].flag);
        EXPECT_EQ(rows[i].Kind, expected[i].kind);
    }
}

TEST_P(TableParseTest, ParsesOrKeepsThePreviousRows) {
    const ParseCase& c = GetParam();
    if (c.rows) {
        ASSERT_NO_THROW(ProbeRow::LoadFromCSV(c.text));
        ExpectRows(*c.rows);
    } else {
        // Checking the rows after the throw shows that the parse replaces the list only when it
        // succeeds as a whole.
        EXPECT_THROW(ProbeRow::LoadFromCSV(c.text), TableError);
        ExpectRows(kPrevious);
    }
}

// Fields are split before {comma} is replaced, so "x{comma}y{comma}" stays one field and becomes
// "x,y,". With Id at positions 0 and 4, the row "1,a,0,Room,7" gets Id 7. CR LF is one line end;
// read as two, it would leave an empty line, and an empty line ends the table. Text after that is
// never parsed, so "not,a,row" does no harm, while a line of blanks is a row with too few fields.
// The lowest int is written as -2147483647 - 1 because 2147483648 does not fit in an int literal.
const ParseCase kCases[] = {
    {"HeaderOnlyGivesEmptyList", kHeader, std::vector<Expected>{}},
    {"HeaderOnlyWithLineEnd", kHeader + "\n", std::vector<Expected>{}},
    {"EmptyTextFails", "", std::nullopt},
    {"PlainRows", kHeader + "\n1,a,1,Room\n2,b,0,WC",
     std::vector<Expected>{{1, "a", true, EntityType::Room}, {2, "b", false, EntityType::WC}}},
    {"CrLfSameAsLf", kHeader + "\r\n1,a,1,Room\r\n2,b,0,WC\r\n",
     std::vector<Expected>{{1, "a", true, EntityType::Room}, {2, "b", false, EntityType::WC}}},
    {"CarriageReturnAloneEndsALine", kHeader + "\r1,a,1,Room\r2,b,0,WC",
     std::vector<Expected>{{1, "a", true, EntityType::Room}, {2, "b", false, EntityType::WC}}},
    {"CommaTokenInText", kHeader + "\n1,x{comma}y{comma},0,Room",
     std::vector<Expected>{{1, "x,y,", false, EntityType::Room}}},
    {"CommaTokenInIntFails", kHeader + "\n1{comma}2,x,0,Room", std::nullopt},
    {"TextKeptUntrimmed", kHeader + "\n1, spaced ,0,Room",
     std::vector<Expected>{{1, " spaced ", false, EntityType::Room}}},
    {"EmptyTextField", kHeader + "\n1,,0,Room", std::vector<Expected>{{1, "", false, EntityType::Room}}},
    {"DuplicateHeaderTakesLastPosition", "Id,Text,Flag,Kind,Id\n1,a,0,Room,7",
     std::vector<Expected>{{7, "a", false, EntityType::Room}}},
    {"ColumnsInAnyOrderAndExtraColumns", "Kind,Note,Flag,Text,Id\nVIP,ignored,1,t,5",
     std::vector<Expected>{{5, "t", true, EntityType::VIP}}},
    {"ExtraFieldsIgnored", kHeader + "\n1,a,0,Room,extra,more",
     std::vector<Expected>{{1, "a", false, EntityType::Room}}},
    {"ShortRowFails", kHeader + "\n1,a,0", std::nullopt},
    {"MissingColumnFails", "Id,Text,Flag\n1,a,0", std::nullopt},
    {"HeaderNamesMatchExactly", "id,Text,Flag,Kind\n1,a,0,Room", std::nullopt},
    {"EnumInOtherCaseFails", kHeader + "\n1,a,0,room", std::nullopt},
    {"EnumByNumber", kHeader + "\n1,a,0,18", std::vector<Expected>{{1, "a", false, EntityType::VIP}}},
    {"EnumWithBlanks", kHeader + "\n1,a,0, Stable ",
     std::vector<Expected>{{1, "a", false, EntityType::Stable}}},
    {"EnumUnknownNameFails", kHeader + "\n1,a,0,Castle", std::nullopt},
    {"FlagTwoIsTrue", kHeader + "\n1,a,2,Room", std::vector<Expected>{{1, "a", true, EntityType::Room}}},
    {"FlagNegativeIsTrue", kHeader + "\n1,a,-1,Room",
     std::vector<Expected>{{1, "a", true, EntityType::Room}}},
    {"EmptyFlagFails", kHeader + "\n1,a,,Room", std::nullopt},
    {"IntWithBlanksAndSign", kHeader + "\n +12 ,a,0,Room\n-3,b,0,Room",
     std::vector<Expected>{{12, "a", false, EntityType::Room}, {-3, "b", false, EntityType::Room}}},
    {"IntOutOfRangeFails", kHeader + "\n2147483648,a,0,Room", std::nullopt},
    {"IntLimitsAccepted", kHeader + "\n2147483647,a,0,Room\n-2147483648,b,0,Room",
     std::vector<Expected>{{2147483647, "a", false, EntityType::Room},
                           {-2147483647 - 1, "b", false, EntityType::Room}}},
    {"IntWithTrailingLettersFails", kHeader + "\n5a,a,0,Room", std::nullopt},
    {"FractionInIntFails", kHeader + "\n1.5,a,0,Room", std::nullopt},
    {"EmptyLineEndsTable", kHeader + "\n1,a,0,Room\n\n2,b,0,Room",
     std::vector<Expected>{{1, "a", false, EntityType::Room}}},
    {"EmptyLineAfterCrLfEndsTable", kHeader + "\r\n1,a,0,Room\r\n\r\nnot,a,row",
     std::vector<Expected>{{1, "a", false, EntityType::Room}}},
    {"BlankLineIsARowAndFails", kHeader + "\n1,a,0,Room\n   \n2,b,0,Room", std::nullopt},
    {"ByteOrderMarkSkipped", "\xEF\xBB\xBF" + kHeader + "\n1,a,0,Room",
     std::vector<Expected>{{1, "a", false, EntityType::Room}}},
    {"ChineseText", kHeader + "\n1,接待{comma}前台,0,Reception",
     std::vector<Expected>{{1, "接待,前台", false, EntityType::Reception}}},
};

// The names must be unique and use only letters, digits and underscores, as GoogleTest builds the
// test names from them.
INSTANTIATE_TEST_SUITE_P(Cases, TableParseTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<ParseCase>& info) {
                             return std::string(info.param.name);
                         });

TEST(TableParse, FailureNamesTableLineAndColumn) {
    try {
        ProbeRow::LoadFromCSV(kHeader + "\n1,a,0,Room\n2,b,x,Room");
        FAIL() << "expected a parse failure";
    } catch (const TableError& error) {
        const std::string message = error.what();
        EXPECT_NE(message.find("l_ProbeRow"), std::string::npos) << message;
        EXPECT_NE(message.find("line 3"), std::string::npos) << message;
        EXPECT_NE(message.find("Flag"), std::string::npos) << message;
    }
}

TEST(TableParse, LookupsTakeTheFirstMatch) {
    // The parse accepts a repeated Id. FindById gives the first of the two rows and null for an
    // unknown Id, while All returns both Room rows.
    ProbeRow::LoadFromCSV(kHeader + "\n1,first,0,Room\n1,second,0,Room\n2,other,1,WC");
    ASSERT_NE(ProbeRow::FindById(1), nullptr);
    EXPECT_EQ(ProbeRow::FindById(1)->Text, "first");
    EXPECT_EQ(ProbeRow::FindById(3), nullptr);
    EXPECT_EQ(ProbeRow::All([](const ProbeRow& r) { return r.Kind == EntityType::Room; }).size(), 2u);
}

} // namespace
