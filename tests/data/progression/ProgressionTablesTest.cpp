/*
 * Feeds small CSV texts through the table registry and checks both the parsed columns and the
 * lookups built on them. The first part runs one parse case per table; the later tests load rows
 * made for a single rule, such as the daily task draw, the sign-in calendar or the shop counters.
 * The tables are static and shared by the whole test program, and a successful load replaces the
 * rows of the one before. Each test therefore has to load its own rows before it queries a table,
 * and pointers or references to rows should not be kept across a load.
 */
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/model/ShoppingStorage.h"
#include "data/tables/l_TableLoaderHelper.h"
#include "data/tables/progression/l_ADLevelProConfig.h"
#include "data/tables/progression/l_ADPassCardConfig.h"
#include "data/tables/progression/l_AwardConfig.h"
#include "data/tables/progression/l_FundLevelConfig.h"
#include "data/tables/progression/l_GrowthFundConfig.h"
#include "data/tables/progression/l_IncomeAdditionConfig.h"
#include "data/tables/progression/l_LevelUpConfig.h"
#include "data/tables/progression/l_PassCardConfig.h"
#include "data/tables/progression/l_PersonPifuConfig.h"
#include "data/tables/progression/l_PersonPowerConfig.h"
#include "data/tables/progression/l_ShopConfig.h"
#include "data/tables/progression/l_SignInConfig.h"
#include "data/tables/progression/l_SurveyConfig.h"
#include "data/tables/progression/l_TaskConfig.h"
#include "engine/core/Log.h"

namespace {

using namespace Game::Config;

// The ASSERT leaves only this helper, not the calling test, so a test goes on after an
// unregistered name has been reported. Exceptions from the load are passed on to the caller, which
// the missing-column test depends on.
void Load(std::string_view table, const std::string& text) {
    const auto* entry = l_TableLoaderHelper::Find(table);
    ASSERT_NE(entry, nullptr) << table << " is not registered";
    entry->load(text);
}

// Every table parses through the registry with its declared columns, enumerations by name.
struct ParseCase {
    const char* table;
    const char* text;
    // Runs after the text has been loaded and reads the static table itself, so it needs no
    // argument.
    std::function<void()> check;
};

// Readable case names in the test list.
void PrintTo(const ParseCase& c, std::ostream* out) {
    *out << c.table;
}

class ProgressionTableParse : public testing::TestWithParam<ParseCase> {};

// Going through the registry and not the table class also proves that the name is registered and
// bound to the right loader: a wrong binding would leave the checked table without the expected
// row.
TEST_P(ProgressionTableParse, ReadsItsColumnsThroughTheRegistry) {
    Load(GetParam().table, GetParam().text);
    GetParam().check();
}

// The last argument names each case after its table. GoogleTest needs these names to be unique and
// made of letters, digits and underscores, so a second case for the same table would need another
// naming rule.
INSTANTIATE_TEST_SUITE_P(
    Tables, ProgressionTableParse,
    testing::Values(
        ParseCase{"l_AwardConfig", "Id,Group,AwardCode,AwardCount,Desc\n5,2,Pearl,30,珍珠{comma}三十\n",
                  [] {
                      const auto& row = l_AwardConfig::List().at(0);
                      EXPECT_EQ(row.AwardCode, AwardType::Pearl);
                      // A plain comma would end the field, so the text carries {comma}, which
                      // table loading turns back into a comma. CSVReader itself leaves the mark
                      // untouched.
                      EXPECT_EQ(row.Desc, "珍珠,三十");
                  }},
        ParseCase{
            "l_ShopConfig",
            "Id,ProductId,ProductName,ProductDesc,CurrencyCode,Price,AdvPrice,PriceRatio,CanBuyCount,"
            "AwardGroup,AwardCode,AwardCount,AwardRatio,ShopCode,IsShow,DurationTime,RefreshTime,"
            "IsOpenActivity\n12,p12,金币,d,Pearl,10,3,0.6;0.8,2,0,Cash,100,1.5,ExchangeCash,1,24,48,1\n",
            [] {
                const auto& row = l_ShopConfig::List().at(0);
                EXPECT_EQ(row.ShopCode, ShopType::ExchangeCash);
                EXPECT_TRUE(row.IsShow);
                EXPECT_EQ(row.AwardRatio, "1.5");
                // PriceRatio is stored as text and split at semicolons on request, so "0.6;0.8"
                // gives two numbers.
                EXPECT_EQ(row.PriceRatios(), (std::vector<float>{0.6f, 0.8f}));
            }},
        ParseCase{"l_SignInConfig",
                  "Id,Day,Desc,AwardCode,AwardCount,AwardGroup,SpriteName,IsAcc\n8,7,box,None,0,3,box1,1\n",
                  [] { EXPECT_TRUE(l_SignInConfig::List().at(0).IsAcc); }},
        ParseCase{
            "l_SurveyConfig",
            "Id,Question,AnswerA,AnswerB,AnswerC,AnswerD,IsMultiple,AwardCode,AwardCount,PreHotel,PreRoom\n"
            "1,喜欢吗?,是,否,也许,不知道,0,Pearl,5,1,3\n",
            [] { EXPECT_EQ(l_SurveyConfig::List().at(0).AnswerC, "也许"); }},
        ParseCase{"l_TaskConfig",
                  "Id,TaskCode,TaskText,CurrentCount,TaskTargetCount,AwardCode,AwardCount,TaskGroup,Hotel,"
                  "IsDayTask,"
                  "Rate,MaxRate\n2,SupplyWine,送酒{0}次,0,0,Pearl,1,0,1,0,3,10\n",
                  [] { EXPECT_EQ(l_TaskConfig::List().at(0).TaskCode, TaskType::SupplyWine); }},
        ParseCase{
            "l_ADLevelProConfig",
            "Id,Group,Hotel,Level,AwardCode,AwardCount,Method,PreId,Desc\n4,2,1,1,Skin,2,Adv,1{comma}2,d\n",
            [] {
                // The cell is written as 1{comma}2, becomes "1,2" when the table is loaded, and is
                // then split into the ids 1 and 2.
                EXPECT_EQ(l_ADLevelProConfig::List().at(0).PreIds(), (std::vector<int>{1, 2}));
            }},
        ParseCase{"l_ADPassCardConfig",
                  "Id,Level,Period,AwardCode1,AwardCount1,AwardCode2,AwardCount2,LevelPrice,Method\n1,1,1,"
                  "Cash,50,Pearl,2,10,Adv\n",
                  [] { EXPECT_EQ(l_ADPassCardConfig::List().at(0).Method, AwardType::Adv); }},
        ParseCase{"l_PassCardConfig",
                  "Id,Level,Period,AwardCode1,AwardCount1,AwardCode2,AwardCount2,LevelPrice\n1,1,1,Cash,50,"
                  "Pearl,2,10\n",
                  [] { EXPECT_EQ(l_PassCardConfig::List().at(0).LevelPrice, 10); }},
        ParseCase{
            "l_FundLevelConfig",
            "Id,Name,Desc,CommodityValue,AwardGroup,ItemAwardGroup,Type,Hotel\n1,免费,d,0,10,11,Free,1\n",
            [] { EXPECT_EQ(l_FundLevelConfig::List().at(0).Type, LevelType::Free); }},
        ParseCase{"l_GrowthFundConfig", "Id,Name,Desc,SpriteName,Hotel\n1,成长基金,d,banner1,1\n",
                  [] { EXPECT_EQ(l_GrowthFundConfig::ForHotel(1)->SpriteName, "banner1"); }},
        ParseCase{"l_IncomeAdditionConfig",
                  "Id,Name,Explain,NeedCode,NeedCount,AwardCode,AwardCount\n1,n,e,FamePlate,5,Cash,1\n",
                  [] { EXPECT_EQ(l_IncomeAdditionConfig::List().at(0).NeedCode, AwardType::FamePlate); }},
        ParseCase{"l_LevelUpConfig", "Id,Level,AwardGroup,UnlockWall,Hotel\n1,2,5,1,1\n",
                  [] { EXPECT_EQ(l_LevelUpConfig::Find(1, 2)->AwardGroup, 5); }},
        ParseCase{
            "l_PersonPifuConfig",
            "Id,Uid,Type,Name,RoleLv,UpValue,NeedCode1,NeedCount1,NeedCode2,NeedCount2,TypeAddition,Style,"
            "DescExtractColor,DescExtract,Desc\n1,1,Free,掌柜,0,0,None,0,None,0,0,MoXing,green,初始,"
            "初始形象\n",
            [] {
                const auto& row = l_PersonPifuConfig::List().at(0);
                EXPECT_EQ(row.Type, PersonPifuType::Free);
                EXPECT_EQ(row.Style, RoleStyle::MoXing);
            }},
        ParseCase{"l_PersonPowerConfig",
                  "Id,TargetLv,AdditionCode,AdditionValue,AdditionDesc,AdditionInfo,NeedCode,NeedCount\n"
                  "1,2,YiDongSuDu,0.05,d,速度,FamePlate,3\n",
                  [] {
                      const auto& row = l_PersonPowerConfig::List().at(0);
                      EXPECT_EQ(row.AdditionCode, PowerAwardType::YiDongSuDu);
                      EXPECT_FLOAT_EQ(row.AdditionNumber(), 0.05f);
                  }}),
    [](const auto& info) { return std::string(info.param.table); });

// The second text lacks UnlockWall. The load must throw before it touches the stored rows, so the
// row with Level 2 stays and the new one with Level 3 does not appear.
TEST(ProgressionTables, AMissingColumnFailsTheTableAndKeepsItsRows) {
    Load("l_LevelUpConfig", "Id,Level,AwardGroup,UnlockWall,Hotel\n1,2,5,1,1\n");
    EXPECT_THROW(Load("l_LevelUpConfig", "Id,Level,AwardGroup,Hotel\n1,3,5,1\n"), TableError);
    ASSERT_EQ(l_LevelUpConfig::List().size(), 1u);
    EXPECT_EQ(l_LevelUpConfig::List()[0].Level, 2);
}

// Shared by the task tests so that their rows show just the values. The last three columns are
// IsDayTask, Rate and MaxRate, and the row texts below must keep to this order.
const char* kTaskHeader = "Id,TaskCode,TaskText,CurrentCount,TaskTargetCount,AwardCode,AwardCount,TaskGroup,"
                          "Hotel,IsDayTask,Rate,MaxRate\n";

TEST(TaskDraw, DrawnRowGetsItsPositionTargetAwardAndText) {
    Load("l_TaskConfig",
         std::string(kTaskHeader) + "3,BuildRoom,购买{0}间客房({0}),0,0,Pearl,0,0,1,0,3,10\n");
    const auto& row = l_TaskConfig::List().at(0);
    // The target is Rate times the position counted from one, capped at MaxRate. With 3 and 10,
    // positions 0 to 4 give 3, 6 and 9, then 12 and 15 are both cut to 10.
    const int targets[] = {3, 6, 9, 10, 10};
    for (int position = 0; position < 5; ++position) {
        // DrawnAt returns a changed copy. The award is also set from the position, 1 for the first
        // and 5 for the fifth, although the table cell holds 0.
        const auto drawn = row.DrawnAt(position);
        EXPECT_EQ(drawn.TaskTargetCount, targets[position]);
        EXPECT_EQ(drawn.AwardCount, position + 1);
    }
    // Both placeholders are filled, not just the first, and with the capped 10 instead of 12.
    EXPECT_EQ(row.DrawnAt(3).TaskText, "购买10间客房(10)");
    EXPECT_EQ(row.TaskText, "购买{0}间客房({0})") << "the table row itself is left as read";
}

class TaskDrawCount : public testing::Test {
protected:
    void SetUp() override {
        // Row 1 is the day row: IsDayTask is 1 and its MaxRate of 3 sets how many tasks a day has.
        // Rows 2 to 4 are open from hotel 1, while row 5 joins the pool in hotel 2. The tests
        // count on exactly these ids.
        Load("l_TaskConfig", std::string(kTaskHeader) + "1,None,今日任务,0,0,Pearl,20,0,0,1,0,3\n"
                                                        "2,SupplyWine,送酒{0}次,0,0,Pearl,0,0,1,0,2,8\n"
                                                        "3,BuildRoom,买房{0}次,0,0,Pearl,0,0,1,0,1,5\n"
                                                        "4,CleanRoom,打扫{0}次,0,0,Pearl,0,0,1,0,2,8\n"
                                                        "5,UseVehicle,骑行{0}次,0,0,Pearl,0,0,2,0,1,4\n");
    }
    static std::vector<int> Ids(const std::vector<l_TaskConfig>& rows) {
        std::vector<int> ids;
        for (const auto& row : rows)
            ids.push_back(row.Id);
        return ids;
    }
    // A picker receives the number of candidates left and returns an index below it. This one
    // takes the front of the pool every time.
    static int First(int) { return 0; }
};

TEST_F(TaskDrawCount, DrawsTheDayCountInDrawingOrderWithoutTheDayRow) {
    // Picking the last index takes 4 from {2, 3, 4}, then 3 from {2, 3}, then 2. The result keeps
    // the order of drawing, not that of the table.
    const auto drawn = l_TaskConfig::DrawDay(1, 1, [](int n) { return n - 1; });
    EXPECT_EQ(Ids(drawn), (std::vector<int>{4, 3, 2}));
    EXPECT_EQ(drawn[0].TaskTargetCount, 2);
    // Row 2 has Rate 2 and is drawn third, so its target is 2 * 3 = 6, below its cap of 8. Its
    // place in the table has no influence.
    EXPECT_EQ(drawn[2].TaskTargetCount, 6);
    EXPECT_EQ(drawn[2].TaskText, "送酒6次");
}

TEST_F(TaskDrawCount, DrawsEveryCandidateWhenThereAreFewerThanTheDayCount) {
    // At level 31 the BuildRoom row 3 drops out and row 5 is not open to hotel 1, so two tasks
    // remain although the day asks for three. The draw returns the short list and does not repeat
    // a task to fill it.
    EXPECT_EQ(Ids(l_TaskConfig::DrawDay(1, 31, First)), (std::vector<int>{2, 4}))
        << "hotel 3 above level 30 drops the building kinds";
    // Level 30 still includes building tasks. The picker takes index 0 each time, so 2, 3, 4 also
    // shows that the pool keeps its order when a drawn task is removed; moving the last one into
    // the gap would give 2, 5, 4.
    EXPECT_EQ(Ids(l_TaskConfig::DrawDay(2, 30, First)), (std::vector<int>{2, 3, 4}));
    EXPECT_EQ(l_TaskConfig::Candidates(2, 0).size(), 4u);
}

TEST_F(TaskDrawCount, EveryDrawIsDistinctWhateverThePicker) {
    for (int seed = 0; seed < 20; ++seed) {
        int state = seed;
        // A small fixed sequence stands in for random numbers, so a failing seed can be repeated.
        // The remainder keeps each index below n, as a picker must.
        const auto drawn = l_TaskConfig::DrawDay(2, 0, [&](int n) { return (state = state * 7 + 3) % n; });
        auto ids = Ids(drawn);
        ASSERT_EQ(ids.size(), 3u);
        // std::unique compares neighbours only, so equal ids have to be brought together first. It
        // returns the end of the range when it found nothing to drop.
        std::sort(ids.begin(), ids.end());
        EXPECT_EQ(std::unique(ids.begin(), ids.end()), ids.end());
        // Id 1 is the day row, which sets the count and must not be drawn as a task itself.
        EXPECT_EQ(std::count(ids.begin(), ids.end(), 1), 0);
    }
}

TEST(TaskDraw, NoDayRowDrawsNothing) {
    Load("l_TaskConfig", std::string(kTaskHeader) + "2,SupplyWine,送酒{0}次,0,0,Pearl,0,0,1,0,2,8\n");
    EXPECT_EQ(l_TaskConfig::DayRow(), nullptr);
    // Row 2 would be a valid candidate here, but without a day row there is no count to draw, and
    // the result is empty instead of an error.
    EXPECT_TRUE(l_TaskConfig::DrawDay(1, 0, [](int) { return 0; }).empty());
}

TEST(SignInCalendar, TodayIsTheDayAfterTheDaysSignedInModuloSeven) {
    std::string text = "Id,Day,Desc,AwardCode,AwardCount,AwardGroup,SpriteName,IsAcc\n";
    for (int day = 1; day <= 7; ++day)
        text += std::to_string(day) + ",0,d,Cash,100,0,,0\n";
    // The box reuses Id 3 on purpose and stands after the seven day rows, so a search by Id that
    // did not tell boxes from days could mix the two.
    text += "3,7,box,None,0,3,box7,1\n";
    Load("l_SignInConfig", text);
    // Nine days signed in leave 9 % 7 = 2, and the day after that is row 3. The calendar starts
    // again at row 1 after each full week.
    EXPECT_EQ(l_SignInConfig::TodayRow(9)->Id, 3);
    EXPECT_FALSE(l_SignInConfig::TodayRow(2)->IsAcc) << "a box with the same id is not a day";
    EXPECT_EQ(l_SignInConfig::TodayRow(0)->Id, 1);
    EXPECT_EQ(l_SignInConfig::Boxes().size(), 1u);
}

TEST(Survey, AskedOnlyInItsHotelAndOnlyOnce) {
    Load("l_SurveyConfig",
         "Id,Question,AnswerA,AnswerB,AnswerC,AnswerD,IsMultiple,AwardCode,AwardCount,PreHotel,PreRoom\n"
         "1,q1,a,b,c,d,0,Pearl,5,2,3\n2,q2,a,b,c,d,1,Pearl,5,1,3\n");
    // The arguments are the room, the hotel and the ids already answered. Both questions ask for
    // room 3, so the hotel alone decides between them here.
    EXPECT_EQ(l_SurveyConfig::ForRoom(3, 1, {})->Id, 2);
    EXPECT_EQ(l_SurveyConfig::ForRoom(3, 2, {})->Id, 1);
    // Question 2 has been answered, and question 1 belongs to hotel 2, so nothing is left to ask.
    EXPECT_EQ(l_SurveyConfig::ForRoom(3, 1, {2}), nullptr);
    EXPECT_EQ(l_SurveyConfig::ForRoom(4, 1, {}), nullptr);
}

TEST(PassCard, OnlyPeriodOneRowsAreLevels) {
    std::string text = "Id,Level,Period,AwardCode1,AwardCount1,AwardCode2,AwardCount2,LevelPrice\n";
    for (int id = 1; id <= 25; ++id)
        text += std::to_string(id) + "," + std::to_string(id) + "," + (id <= 20 ? "1" : "2") +
                ",Cash,1,Pearl,1,10\n";
    // Ids 1 to 20 carry period 1 and ids 21 to 25 carry period 2, which leaves 20 of the 25 rows
    // as levels.
    Load("l_PassCardConfig", text);
    EXPECT_EQ(l_PassCardConfig::Levels().size(), 20u);
}

TEST(ShopTable, RatiosAndCountersFollowTheRows) {
    const std::string header =
        "Id,ProductId,ProductName,ProductDesc,CurrencyCode,Price,AdvPrice,PriceRatio,CanBuyCount,"
        "AwardGroup,AwardCode,AwardCount,AwardRatio,ShopCode,IsShow,DurationTime,RefreshTime,"
        "IsOpenActivity\n";
    // Row 2 holds a part that is not a number, and the table must still load because ratios are
    // split later. Rows 3 and 4 share a kind to test the first match and the counters, and there
    // is no GetPearl or PassCard row.
    Load("l_ShopConfig", header + "1,a,a,a,Pearl,10,0,0.8,1,0,Cash,1,1,HighGift,1,24,48,1\n"
                                  "2,a,a,a,Pearl,10,0,0.5;x;0.7,1,0,Cash,1,1,SurpriseGift,1,24,48,1\n"
                                  "3,a,a,a,Cash,10,0,1,1,0,Pearl,1,1,ExchangeCash,1,,,0\n"
                                  "4,a,a,a,Cash,10,0,1,1,0,Pearl,1,1,ExchangeCash,1,,,0\n"
                                  "5,a,a,a,None,0,1,1,1,0,Pearl,1,1,AdvFree,1,,,0\n");
    EXPECT_EQ(l_ShopConfig::FirstOfKind(ShopType::ExchangeCash)->Id, 3);
    EXPECT_EQ(l_ShopConfig::FirstOfKind(ShopType::PassCard), nullptr);
    EXPECT_EQ(l_ShopConfig::List()[0].PriceRatios(), std::vector<float>{0.8f});
    // The unreadable "x" is skipped and the values on both sides of it are kept in order.
    EXPECT_EQ(l_ShopConfig::List()[1].PriceRatios(), (std::vector<float>{0.5f, 0.7f}));

    ShoppingStorage storage;
    // The stored counters deliberately disagree with the table: one entry where it has two
    // ExchangeCash rows, and three where it has no GetPearl row.
    storage.exchangeCashBuyCount = {4};
    storage.getPearlBuyCount = {1, 2, 3};
    storage.FitCounters(ShoppingStorage::CountsOfShopTable());
    // Growing keeps the count already stored and adds zeros behind it, so a purchase made before
    // the table grew is not forgotten.
    EXPECT_EQ(storage.exchangeCashBuyCount, (std::vector<int>{4, 0}));
    EXPECT_EQ(storage.shopCashCurrentRatio.size(), 2u);
    EXPECT_TRUE(storage.getPearlBuyCount.empty()) << "rows removed from the table drop their counters";
    EXPECT_EQ(storage.advShopBuyCount.size(), 1u);
    EXPECT_EQ(storage.specialGiftAdvCount.size(), 2u);
}

TEST(ProgressionLookups, RewardGroupsFundTracksAndPreIds) {
    Load("l_AwardConfig", "Id,Group,AwardCode,AwardCount,Desc\n1,7,Cash,10,a\n2,8,Pearl,1,b\n3,7,Skin,2,c\n");
    // Group 7 is split by a row of group 8. Both its rows are found and stay in table order, so
    // index 1 is the Skin row.
    const auto bundle = l_AwardConfig::FindGroup(7);
    ASSERT_EQ(bundle.size(), 2u);
    EXPECT_EQ(bundle[1]->AwardCode, AwardType::Skin);

    Load("l_FundLevelConfig", "Id,Name,Desc,CommodityValue,AwardGroup,ItemAwardGroup,Type,Hotel\n"
                              "1,a,d,0,1,2,Free,1\n2,a,d,0,1,2,High,2\n3,a,d,0,1,2,High,1\n"
                              "4,a,d,0,1,2,Special,1\n5,a,d,0,1,2,Free,1\n");
    const auto tracks = l_FundLevelConfig::Tracks(1);
    // Hotel 1 has four rows, since row 5 is a second Free track, yet just three tracks come back,
    // one for each type. They are ordered by type and not by row, which lets callers use the
    // index.
    ASSERT_EQ(tracks.size(), 3u);
    EXPECT_EQ(tracks[2]->Type, LevelType::Special);

    Load("l_ADLevelProConfig", "Id,Group,Hotel,Level,AwardCode,AwardCount,Method,PreId,Desc\n4,2,1,1,Cash,2,"
                               "Adv,1{comma}x{comma} 3,d\n");
    // The capture starts after the load, so the expected error has to come from the PreIds() call
    // below.
    Engine::LogCapture log;
    // The decoded cell is "1,x, 3". The bad part is logged and left out, and the space before 3
    // does no harm.
    EXPECT_EQ(l_ADLevelProConfig::List()[0].PreIds(), (std::vector<int>{1, 3}));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "PreId"));
}

} // namespace
