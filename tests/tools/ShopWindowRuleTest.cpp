// The content checker's shop-window rule: the start scene's shop and cash exchange have one row
// view per shop table row of each section, and the daily deals keep their third deal.
#include <algorithm>
#include <string>

#include "tests/tools/ToolFixture.h"
#include "tools/tablecheck/ContentChecker.h"
#include "BuildPaths.h"

namespace {

using Tools::ContentChecker;

// Only the tables differ between the checks here: they come from the fixture's temporary copy,
// while the scenes are read straight from the source tree. An error that appears after an edit
// therefore comes from the edited table row.
class ShopWindowRuleTest : public ToolFixture {
protected:
    // Builds a new report on each call, so a test calls it once before its edit and again after
    // it.
    ContentChecker::Report Check() const {
        return ContentChecker::Check(tables_, std::filesystem::path(HOTEL_SOURCE_DIR) / "content" / "scenes");
    }
    // Looks for the fragment anywhere inside an error, so a test can quote just the part of the
    // message it cares about.
    static bool Names(const ContentChecker::Report& report, const std::string& fragment) {
        return std::any_of(report.errors.begin(), report.errors.end(),
                           [&](const std::string& error) { return error.find(fragment) != std::string::npos; });
    }
};

// The added row is a fourth GetPearl row against three views, which gives the "3 for 4" in the
// message.
TEST_F(ShopWindowRuleTest, ARowTheWindowHasNoViewForAsksForTheWindowToBeWrittenAgain) {
    ASSERT_FALSE(Names(Check(), "shop window")) << "the shipped window fits the shipped table";
    Write("l_ShopConfig",
          Read("l_ShopConfig") + "21,hotel_pearl_128,一山珍珠,两千颗珍珠,Yuan,128,0,1,99,0,Pearl,2000,1,GetPearl,1,,,0\n");
    const ContentChecker::Report report = Check();
    EXPECT_TRUE(Names(report, "the shop window has 3 _pearlItemView for 4 GetPearl rows of l_ShopConfig; run "
                              "tools/windowgen/shopwindows.py"));
}

// One ExchangeCash row is shown in two windows, so a single new row must give two errors, each
// with its own count of 3 views for 4 rows.
TEST_F(ShopWindowRuleTest, ACashPackRowNeedsItsViewInTheShopAndInTheCashExchange) {
    ASSERT_FALSE(Names(Check(), "the cash exchange")) << "the shipped window fits the shipped table";
    Write("l_ShopConfig",
          Read("l_ShopConfig") + "22,hotel_cash_huge,一库金币,用珍珠换金币,Pearl,90,0,0.8,5,0,Cash,0,2,ExchangeCash,1,6,24,1\n");
    const ContentChecker::Report report = Check();
    EXPECT_TRUE(Names(report, "the shop window has 3 _cashItemView for 4 ExchangeCash rows"));
    EXPECT_TRUE(Names(report, "the cash exchange has 3 _cashItemView for 4 ExchangeCash rows of l_ShopConfig; run "
                              "tools/windowgen/offerwindows.py"));
}

TEST_F(ShopWindowRuleTest, TheDailyDealsNeedTheirThirdDeal) {
    // An empty replacement drops the row. The comma in the prefix keeps an id such as 200 from
    // matching.
    ReplaceLine("l_ShopConfig", "20,", "");
    EXPECT_TRUE(Names(Check(), "l_ShopConfig needs three AdvFree rows"));
}

} // namespace
