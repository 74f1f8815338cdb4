/*
 * Checks the table rules of ContentChecker by breaking the default content one rule at a time.
 * Each broken case replaces a line of a table, runs the checker on the fixture's table folder and
 * searches the report for a fragment of the expected error. A separate test requires the unbroken
 * content to pass, which gives the broken cases their baseline. The last two tests cover a table
 * file that is gone and tables whose whole text is replaced.
 */
#include <ostream>
#include <algorithm>

#include "tests/tools/ToolFixture.h"
#include "tools/tablecheck/ContentChecker.h"

namespace {

using Tools::ContentChecker;

// Looks for the fragment inside each error, so a case need not repeat the full message or know its
// place in the list.
bool Mentions(const ContentChecker::Report& report, const std::string& fragment) {
    return std::any_of(report.errors.begin(), report.errors.end(),
                       [&](const std::string& error) { return error.find(fragment) != std::string::npos; });
}

// Joins the errors one per line for the failure message, so a failed case shows what the checker
// did report.
std::string Errors(const ContentChecker::Report& report) {
    std::string all;
    for (const auto& error : report.errors)
        all += error + "\n";
    return all;
}

using ContentCheckerTest = ToolFixture;

// If the default tables had an error of their own, the broken cases could no longer show that
// their replaced line caused the rejection.
TEST_F(ContentCheckerTest, DefaultContentIsCoherent) {
    const auto report = ContentChecker::Check(tables_);
    EXPECT_TRUE(report.Ok()) << Errors(report);
}

// One fault in otherwise default tables: the line of table that starts with linePrefix gives way
// to line. An empty line takes the row away, as in MissingArea, where the checker then finds no
// row for area 7.
struct BrokenCase {
    const char* name;
    const char* table;
    const char* linePrefix; // the line to replace ("" appends nothing, replaces the whole text)
    const char* line;
    const char* expected; // a fragment of the error
};

// Readable case names in the test list.
void PrintTo(const BrokenCase& c, std::ostream* out) {
    *out << c.name;
}

class BrokenContentTest : public ToolFixture, public testing::WithParamInterface<BrokenCase> {};

TEST_P(BrokenContentTest, IsRejected) {
    const BrokenCase& c = GetParam();
    ReplaceLine(c.table, c.linePrefix, c.line);
    const auto report = ContentChecker::Check(tables_);
    EXPECT_FALSE(report.Ok());
    // One bad line can break several rules, so other errors are allowed as long as the expected
    // one is among them.
    EXPECT_TRUE(Mentions(report, c.expected)) << Errors(report);
}

// The prefixes end in a comma so that an Id matches whole: "1," picks row 1 and not row 11.
// DuplicateId turns row 1102 into a second 1101, and AdvertPassCardLevelMissing drops row 20,
// which leaves 19 levels against the 20 of l_PassCardConfig. In AdvertFundPreIdNamesNoRow, {comma}
// puts a comma inside one field, so PreId holds the entries 1001 and 999 and the error names the
// second.
const BrokenCase kBroken[] = {
    // Room 3 asks for more stars than hotel 1 can ever give: the level can never rise.
    {"UnreachableStarTarget", "l_RoomLvlConfig", "11030,", "11030,1,1103,1,999,0,7,3,1,2,2",
     "stuck at level 1"},
    {"DuplicateId", "l_RoomConfig", "1102,", "1101,1,1,1,2,40,1102,Room,9,1", "occurs twice"},
    {"NotAnInteger", "l_RoomConfig", "1102,", "1102,1,1,1,2,forty,1102,Room,9,1", "PricePurchase"},
    {"EnumInWrongCase", "l_RoomConfig", "1102,", "1102,1,1,1,2,40,1102,room,9,1", "Type"},
    {"DanglingPrerequisite", "l_SpecialConfig", "104,", "104,1,2,1,1,1200,14,0,0,0,StableWaiter,999,0,0",
     "PreSpecial 999 names no row"},
    {"AreaOneHasAPrice", "l_AreaConfig", "1,", "1,1,1,1,1,1,50,0,Area,200", "area 1 is always bought"},
    {"ElevatorGrantsStars", "l_SpecialConfig", "105,", "105,1,7,1,1,10000,0,0,0,1,Elevator,0,0,0",
     "PurchaseReward must be 0"},
    {"VipFeeAboveThePack", "l_SpecialConfig", "101,", "101,1,1,1,1,0,3,11,0,0,VIP,0,0,0",
     "Fee must be 10 or less"},
    {"RoomNumberGap", "l_RoomConfig", "1103,", "1103,1,1,1,4,52,1103,Room,10,0", "numbered 1, 2"},
    {"RoomOneGrantsStars", "l_RoomLvlConfig", "11010,", "11010,1,1101,1,0,0,5,2,1,0,2",
     "room 1 is never bought"},
    {"ReceptionistCountOffItsLevel", "l_ReceptionLvlConfig", "11901,", "11901,1,1190,1,20,400,2,2,0,0,0,0",
     "needs ReceptionistCount 1"},
    {"SharedLevelGroup", "l_RoomConfig", "1103,", "1103,1,1,1,3,52,1102,Room,9,0", "shares its level group"},
    {"StageLevelOff", "l_PrestigeConfig", "12,", "12,2,16,3000,12,1", "should end at level 15"},
    {"MissingArea", "l_AreaConfig", "7,", "", "no row for hotel 1 stage 1 area 7"},
    {"TableNotListed", "tableinfo", "l_RoomConfig,", "", "does not list l_RoomConfig"},
    {"LoaderOutOfTurn", "l_LoaderConfig", "1102,", "1102,1,2,1,5,600,1172,Loader", "must be numbered 1"},
    {"ToiletWantsAMissingCleaner", "l_RestConfig", "2102,", "2102,2,3,1,2,2430,24,15,3,1,WC,1,0,0,0",
     "needs a cleaner"},
    {"NoToiletForTheDailyTaskGuide", "l_RestConfig", "1103,", "1103,1,5,1,3,486,23,3,3,1,WC,0,0,0,0",
     "toilet 3 in area 3"},
    {"DuplicateUiText", "l_UiMessageCN", "2,", "1,重复", "occurs twice"},
    {"MissingUiText", "l_UiMessageCN", "76,", "", "no text for id 76"},
    // The parking waits for its waiter, who waits for the parking: neither can ever be bought.
    {"PrerequisiteCycle", "l_SpecialConfig", "103,", "103,1,2,1,1,500,12,10,2,2,Stable,104,0,0",
     "Stable 1 level 0 can never be bought"},
    {"ShopLacksTheDailyDeal", "l_ShopConfig", "12,", "", "needs the row Id 12"},
    // The hub runs the first high gift only: a second one would never be offered.
    {"TwoHighGifts", "l_ShopConfig", "2,",
     "2,hotel_gift_high2,超值礼包,限时超值礼包,Yuan,30,3,0.5,1,40,None,0,1,HighGift,1,24,48,1",
     "more than one HighGift"},
    {"FirstSkinNotFree", "l_PersonPifuConfig", "1,", "1,1,Buy,a,0,0,None,0,None,0,0,None,x,y,z",
     "Type must be Free"},
    // Both growth funds keep a hotel's claimed ids in one list.
    {"AdvertFundIdIsARewardId", "l_ADLevelProConfig", "1002,", "30,1,1,2,FamePlate,2,None,1001,d",
     "also an l_AwardConfig Id"},
    {"AdvertFundPreIdNamesNoRow", "l_ADLevelProConfig", "1002,", "1002,1,1,2,FamePlate,2,None,1001{comma}999,d",
     "PreId entry 999 names no row"},
    // Points level the pass card by one table while the advert pass card shows the other.
    {"AdvertPassCardPriceOff", "l_ADPassCardConfig", "3,", "3,3,1,Cash,900,Pearl,8,170,None",
     "l_ADPassCardConfig level row 3 (Level 3, LevelPrice 170) differs"},
    {"AdvertPassCardLevelMissing", "l_ADPassCardConfig", "20,", "", "has 19 pass-card levels, l_PassCardConfig 20"},
    {"PartialSystemVariables", "l_SystemVariable", "Id,", "Id,Data,Type,Desc\n1,100,System.Int32,cash",
     "code 2: no such row"},
};

// GoogleTest builds the test names from these, so each name must be unique in the table and made
// of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Rules, BrokenContentTest, testing::ValuesIn(kBroken),
                         [](const testing::TestParamInfo<BrokenCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(ContentCheckerTest, MissingTextOfAParsedTableIsAnError) {
    std::filesystem::remove(tables_ / "l_RestConfig.csv");
    const auto report = ContentChecker::Check(tables_);
    EXPECT_TRUE(Mentions(report, "l_RestConfig.csv is missing")) << Errors(report);
}

// All three errors are looked for in one report, so the checker has to go on to the next table
// after it finds a fault in the first.
TEST_F(ContentCheckerTest, OfferRulesRunOnTheirTexts) {
    // The row asks for Pearl where the rule accepts only FamePlate.
    Write("l_IncomeAdditionConfig",
          "Id,Name,Explain,NeedCode,NeedCount,AwardCode,AwardCount\n1,a,b,Pearl,5,Cash,10\n");
    // A single row for day 1 breaks two rules at once: day 2 has no row, and there is no box row.
    Write("l_SignInConfig",
          "Id,Day,Desc,AwardCode,AwardCount,AwardGroup,SpriteName,IsAcc\n1,1,d,Cash,1,0,s,0\n");
    const auto report = ContentChecker::Check(tables_);
    EXPECT_TRUE(Mentions(report, "NeedCode must be FamePlate")) << Errors(report);
    EXPECT_TRUE(Mentions(report, "needs the day row Id 2")) << Errors(report);
    EXPECT_TRUE(Mentions(report, "needs a box row")) << Errors(report);
}

} // namespace
