/*
 * Reads the shipped progression CSV files from the source tree and checks facts that hold across
 * rows and tables. The suite loads them all once through the table registry into the static row
 * lists, and the tests then only query those lists, so they share one data set and do not depend
 * on each other's order. Many checks follow a reference: a row names an award group, a skin or a
 * hotel, and the test looks that target up in its own table. A failure here therefore usually
 * calls for an edit to the content, not to the lookup code.
 */
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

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
#include "BuildPaths.h"

namespace {

using namespace Game::Config;

// These names serve both as the registry key and as the file name without ".csv", so an entry must
// match in both places. A table left out of this list is not loaded by the suite, and tests that
// query it would not see the shipped rows.
const char* const kTables[] = {"l_AwardConfig",      "l_ShopConfig",           "l_SignInConfig",
                               "l_SurveyConfig",     "l_TaskConfig",           "l_ADLevelProConfig",
                               "l_ADPassCardConfig", "l_PassCardConfig",       "l_FundLevelConfig",
                               "l_GrowthFundConfig", "l_IncomeAdditionConfig", "l_LevelUpConfig",
                               "l_PersonPifuConfig", "l_PersonPowerConfig"};

// A file that cannot be opened gives an empty string instead of an error, and the suite setup
// relies on this to report a missing table. Binary mode keeps the line endings as they are on
// disk, so the parser sees the bytes that ship.
std::string ReadShipped(const std::string& table) {
    const auto path = std::filesystem::path(HOTEL_SOURCE_DIR) / "content" / "tables" / (table + ".csv");
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Works for a row type with a static List() and an integer Id. The set's insert reports false for
// a value it already holds, so each repeat is named while the loop carries on to find further
// ones.
template <typename Row> void ExpectUniqueIds(const char* table) {
    std::set<int> ids;
    for (const Row& row : Row::List())
        EXPECT_TRUE(ids.insert(row.Id).second) << table << " repeats the id " << row.Id;
}

// A group has no row of its own: it exists as soon as one award row carries its number.
bool GroupExists(int group) {
    return !l_AwardConfig::FindGroup(group).empty();
}

// The shipped reward, offer and progression tables: they parse, and the rows the game's
// features take for granted are there and point at rows that exist.
class DefaultProgressionContent : public testing::Test {
protected:
    // Runs once before the first test of the suite. The emptiness check comes before the load so
    // that a missing file is reported by name and not as a parse error.
    static void SetUpTestSuite() {
        for (const char* table : kTables) {
            const std::string text = ReadShipped(table);
            ASSERT_FALSE(text.empty()) << table << ".csv is missing";
            l_TableLoaderHelper::Find(table)->load(text);
        }
    }
};

TEST_F(DefaultProgressionContent, IdsAreUnique) {
    ExpectUniqueIds<l_AwardConfig>("l_AwardConfig");
    ExpectUniqueIds<l_ShopConfig>("l_ShopConfig");
    ExpectUniqueIds<l_SignInConfig>("l_SignInConfig");
    ExpectUniqueIds<l_TaskConfig>("l_TaskConfig");
    ExpectUniqueIds<l_PassCardConfig>("l_PassCardConfig");
    ExpectUniqueIds<l_FundLevelConfig>("l_FundLevelConfig");
    ExpectUniqueIds<l_IncomeAdditionConfig>("l_IncomeAdditionConfig");
    ExpectUniqueIds<l_PersonPifuConfig>("l_PersonPifuConfig");
}

TEST_F(DefaultProgressionContent, TheDayRowHasEnoughCandidatesInTheFirstHotel) {
    const l_TaskConfig* day = l_TaskConfig::DayRow();
    ASSERT_NE(day, nullptr);
    EXPECT_GE(day->MaxRate, 1);
    // The day row's MaxRate is the number of tasks drawn for a day. With a value of 3, a pool of
    // two candidates would leave the day one task short.
    EXPECT_GE(l_TaskConfig::Candidates(1, 0).size(), static_cast<std::size_t>(day->MaxRate));
    // Above level 30 the building tasks leave the pool, so level 31 is the tighter case and has to
    // be checked on its own.
    EXPECT_GE(l_TaskConfig::Candidates(3, 31).size(), static_cast<std::size_t>(day->MaxRate));
    for (const auto* task : l_TaskConfig::Candidates(3, 0)) {
        // The drawn target replaces {0} in the text; without the placeholder the player would not
        // see how much is asked.
        EXPECT_NE(task->TaskText.find("{0}"), std::string::npos) << "task " << task->Id;
        EXPECT_GT(task->Rate, 0) << "task " << task->Id;
        // MaxRate caps the target, which grows by Rate with each position. A cap below Rate would
        // cut even the first task short.
        EXPECT_GE(task->MaxRate, task->Rate) << "task " << task->Id;
    }
}

TEST_F(DefaultProgressionContent, ShopHasEveryOfferKindAndTheDailyDeals) {
    for (ShopType kind : {ShopType::HighGift, ShopType::SurpriseGift, ShopType::PassCard,
                          ShopType::ExchangeCash, ShopType::GetPearl, ShopType::AdvFree})
        EXPECT_NE(l_ShopConfig::FirstOfKind(kind), nullptr) << "no row of kind " << EnumName(kind);
    // Each hotel has a free, a high and a special track, and the free one is not sold, which
    // leaves two shop rows.
    for (ShopType kind : {ShopType::Hotel1Fund, ShopType::Hotel2Fund, ShopType::Hotel3Fund})
        EXPECT_EQ(l_ShopConfig::CountOfKind(kind), 2u) << "two paid fund tracks of " << EnumName(kind);
    for (int id : {12, 13}) {
        const auto* deal = l_ShopConfig::FindById(id);
        ASSERT_NE(deal, nullptr);
        EXPECT_EQ(deal->ShopCode, ShopType::AdvFree);
    }
    for (ShopType kind : {ShopType::HighGift, ShopType::SurpriseGift}) {
        const auto* gift = l_ShopConfig::FirstOfKind(kind);
        EXPECT_TRUE(GroupExists(gift->AwardGroup));
        EXPECT_FALSE(gift->PriceRatios().empty());
        // DurationTime is text, and std::stoi throws when it does not start with a number, so a
        // blank cell fails the test too.
        EXPECT_GT(std::stoi(gift->DurationTime), 0);
    }
    const auto* season = l_ShopConfig::FirstOfKind(ShopType::PassCard);
    // For the season row the same column holds three fields parted by slashes, as in "a/b/c",
    // where the gift rows hold a plain number.
    EXPECT_EQ(std::count(season->DurationTime.begin(), season->DurationTime.end(), '/'), 2);
    EXPECT_EQ(std::count(season->RefreshTime.begin(), season->RefreshTime.end(), '/'), 2);
}

TEST_F(DefaultProgressionContent, SignInHasSevenDaysAndBoxesThatExist) {
    for (int days = 0; days < 7; ++days) {
        // The argument is the count of days already signed in, so 0 asks for the row with Id 1 and
        // 6 for the row with Id 7.
        const auto* row = l_SignInConfig::TodayRow(days);
        ASSERT_NE(row, nullptr) << "no calendar row for day " << days + 1;
        EXPECT_EQ(row->Id, days + 1);
    }
    const auto boxes = l_SignInConfig::Boxes();
    ASSERT_FALSE(boxes.empty());
    for (const auto* box : boxes)
        EXPECT_TRUE(GroupExists(box->AwardGroup)) << "box " << box->Id;
}

TEST_F(DefaultProgressionContent, EveryHotelHasThreeFundTracksOfEqualLength) {
    for (int hotel = 1; hotel <= 3; ++hotel) {
        SCOPED_TRACE(hotel);
        const auto tracks = l_FundLevelConfig::Tracks(hotel);
        ASSERT_EQ(tracks.size(), 3u);
        EXPECT_EQ(tracks[0]->Type, LevelType::Free);
        EXPECT_EQ(tracks[1]->Type, LevelType::High);
        EXPECT_EQ(tracks[2]->Type, LevelType::Special);
        // The free track's length is the yardstick for the other two. The zero check matters
        // because three empty groups would also be equal in length.
        const auto length = l_AwardConfig::FindGroup(tracks[0]->ItemAwardGroup).size();
        EXPECT_GT(length, 0u);
        for (const auto* track : tracks) {
            EXPECT_EQ(l_AwardConfig::FindGroup(track->ItemAwardGroup).size(), length);
            EXPECT_TRUE(GroupExists(track->AwardGroup));
        }
        EXPECT_NE(l_GrowthFundConfig::ForHotel(hotel), nullptr);
    }
}

TEST_F(DefaultProgressionContent, SkinOneIsOwnedFromTheStartAndRewardsNameRealItems) {
    const auto* first = l_PersonPifuConfig::FindById(1);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Type, PersonPifuType::Free);
    EXPECT_EQ(first->NeedCode1, AwardType::None);
    for (const auto& award : l_AwardConfig::List()) {
        // For a skin award AwardCount is not an amount but the Id of the skin row, so a value of 4
        // needs a skin with Id 4.
        if (award.AwardCode == AwardType::Skin)
            EXPECT_NE(l_PersonPifuConfig::FindById(award.AwardCount), nullptr) << "award " << award.Id;
        // For a carrier award AwardCount likewise selects one item, here limited to 1 through 7.
        if (award.AwardCode == AwardType::Carrier) {
            EXPECT_GE(award.AwardCount, 1) << "award " << award.Id;
            EXPECT_LE(award.AwardCount, 7) << "award " << award.Id;
        }
    }
}

TEST_F(DefaultProgressionContent, PowerAndBoostsArePaidInFamePlates) {
    ASSERT_FALSE(l_PersonPowerConfig::List().empty());
    for (const auto& level : l_PersonPowerConfig::List()) {
        EXPECT_EQ(level.NeedCode, AwardType::FamePlate);
        EXPECT_GT(level.AdditionNumber(), 0.0f) << "power row " << level.Id;
        EXPECT_NE(level.AdditionCode, PowerAwardType::None);
    }
    for (const auto& boost : l_IncomeAdditionConfig::List())
        EXPECT_EQ(boost.NeedCode, AwardType::FamePlate);
}

TEST_F(DefaultProgressionContent, LevelRewardsAndPassCardLevelsExist) {
    for (int hotel = 1; hotel <= 3; ++hotel)
        for (int level = 2; level <= 22; ++level) {
            // Levels start at 2 and run to 22, which makes 21 rows for each of the three hotels. A
            // gap stops the test at the first missing pair, since the row is dereferenced next.
            const auto* row = l_LevelUpConfig::Find(hotel, level);
            ASSERT_NE(row, nullptr) << "hotel " << hotel << " level " << level;
            EXPECT_TRUE(GroupExists(row->AwardGroup));
        }
    ASSERT_FALSE(l_PassCardConfig::Levels().empty());
    for (const auto* level : l_PassCardConfig::Levels())
        EXPECT_GT(level->LevelPrice, 0);
}

} // namespace
