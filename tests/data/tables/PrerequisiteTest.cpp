/*
 * Checks how a prerequisite, given as a kind and a row id, is turned into the place and level a
 * player must have reached. For rooms, cleaners and receptions the id names a level row, whose
 * group leads back to the owning place; areas, rests and specials are named by their own row. An
 * empty result means there is nothing to wait for. The fixture fills the static tables with a
 * small hotel before each test, and the row ids in the tests refer to that data.
 */
#include <gtest/gtest.h>

#include "data/tables/Prerequisite.h"
#include "data/tables/l_AreaConfig.h"
#include "data/tables/l_CleanerConfig.h"
#include "data/tables/l_CleanerLvlConfig.h"
#include "data/tables/l_ReceptionLvlConfig.h"
#include "data/tables/l_RestConfig.h"
#include "data/tables/l_RoomConfig.h"
#include "data/tables/l_RoomLvlConfig.h"
#include "data/tables/l_SpecialConfig.h"

namespace {

using namespace Game::Config;

// Hotel 1 stage 1: area rows 1 and 5, rooms 1 and 2 (groups 101, 102), a toilet, a parking,
// a cleaner with a three-level group, and a reception level row with three receptionists.
class PrerequisiteTest : public testing::Test {
protected:
    void SetUp() override {
        l_AreaConfig::LoadFromCSV(
            "Id,Hotel,Area,PrestigeLv,Number,TargetLvl,PricePurchase,PurchaseConfigGroup,Type,MaxCash\n"
            "1,1,1,1,1,1,0,0,Area,0\n5,1,2,1,2,2,300,0,Area,0");
        l_RoomConfig::LoadFromCSV(
            "Id,Hotel,Area,PrestigeLv,Number,PricePurchase,RoomLvlConfig,Type,StayDuration,IsTween\n"
            "1,1,1,1,1,0,101,Room,10,0\n2,1,1,1,2,50,102,Room,10,0\n"
            "3,2,1,1,1,0,102,Room,10,0");
        // Row 31 of hotel 2 sits between rows 22 and 23 of the same group on purpose, so that
        // counting positions without regard to the hotel would give a wrong level.
        l_RoomLvlConfig::LoadFromCSV(
            "Id,Hotel,Group,PrestigeLv,TargetUpdateProgress,PriceUpdate,EntranceFee,StayFee,PurchaseReward,"
            "AdsReward,Consume\n"
            "11,1,101,1,0,0,5,2,0,0,0\n21,1,102,1,0,0,5,2,1,2,1\n22,1,102,1,1,80,6,3,1,2,1\n"
            "31,2,102,1,0,0,5,2,1,2,1\n23,1,102,1,2,120,7,3,1,2,1");
        l_RestConfig::LoadFromCSV(
            "Id,Hotel,Area,PrestigeLv,Number,PricePurchase,TargetPurchaseProgress,StayFee,StayDuration,"
            "PurchaseReward,Type,MustPurchaseCleaner,PreRoom,PreCleaner,PreLoader\n"
            "40,1,1,1,1,100,1,3,4,1,WC,0,0,0,0");
        // Both Stable rows belong to hotel 1 and differ in stage. The stage 2 row comes first, so
        // a lookup that took the stage into account would return 51 instead of 50.
        l_SpecialConfig::LoadFromCSV(
            "Id,Hotel,Area,Number,PrestigeLv,PricePurchase,TargetPurchaseProgress,Fee,UnitProceedTime,"
            "PurchaseReward,Type,PreSpecial,PreRoom,PreCleaner\n"
            "50,1,1,1,2,200,2,10,2,1,Stable,0,0,0\n51,1,1,1,1,999,2,10,2,1,Stable,0,0,0");
        l_CleanerConfig::LoadFromCSV("Id,Hotel,Area,PrestigeLv,Number,PricePurchase,CleanerLvlConfig,Type\n"
                                     "1,1,1,1,0,150,301,Cleaner");
        // TargetUpdateProgress runs from 1 to 3 here, while positions in the group count from 0.
        // The two therefore never agree, and a test can tell which one is used.
        l_CleanerLvlConfig::LoadFromCSV(
            "Id,Hotel,Group,PrestigeLv,TargetUpdateProgress,PriceUpdate,Speed,CleaningTime,PreArea,PreLoader,"
            "PreRoom,PreReception,PreRest,PreCleaner\n"
            "61,1,301,1,1,0,2.0,3.0,0,0,0,0,0,0\n62,1,301,1,2,100,2.5,2.5,0,0,0,0,0,0\n"
            "63,1,301,1,3,200,3.0,2.0,0,0,0,0,0,0");
        l_ReceptionLvlConfig::LoadFromCSV("Id,Hotel,Group,PrestigeLv,TargetUpdateProgress,PriceUpdate,"
                                          "ReceptionistCount,PreArea,PreLoader,PreRoom,PreCleaner,PreRest\n"
                                          "70,1,201,1,0,0,0,0,0,0,0,0\n71,1,201,1,1,100,3,0,0,0,0,0");
    }
    // The tables are static and outlive the fixture, so rows left behind would be visible to later
    // tests in the same program.
    void TearDown() override {
        l_AreaConfig::Clear();
        l_RoomConfig::Clear();
        l_RoomLvlConfig::Clear();
        l_RestConfig::Clear();
        l_SpecialConfig::Clear();
        l_CleanerConfig::Clear();
        l_CleanerLvlConfig::Clear();
        l_ReceptionLvlConfig::Clear();
    }
    // Fixes the current hotel and stage to 1, the setting of the fixture data. Tests that need
    // another place call Prerequisite::Resolve themselves.
    static std::optional<PrerequisiteTarget> Resolve(PrerequisiteKind kind, int id) {
        return Prerequisite::Resolve(kind, id, 1, 1);
    }
};

TEST_F(PrerequisiteTest, NoneAndUnknownIdsAreMet) {
    EXPECT_FALSE(Resolve(PrerequisiteKind::Area, 0));
    // Area row 1 exists in the table and still counts as no prerequisite. This holds for areas
    // only: id 1 is a real target for rooms.
    EXPECT_FALSE(Resolve(PrerequisiteKind::Area, 1));
    EXPECT_FALSE(Resolve(PrerequisiteKind::Room, 0));
    // An id without a row counts as met, so a stale reference does not block the player for good.
    EXPECT_FALSE(Resolve(PrerequisiteKind::Room, 999));
    EXPECT_FALSE(Resolve(PrerequisiteKind::Special, 999));
}

TEST_F(PrerequisiteTest, AreaNeedsItsAreaBought) {
    const auto target = Resolve(PrerequisiteKind::Area, 5);
    ASSERT_TRUE(target);
    EXPECT_EQ(target->Type, EntityType::Area);
    // Id 5 is the row, and the target carries that row's Number, 2. Mixing up the two would point
    // at another area.
    EXPECT_EQ(target->Number, 2);
    EXPECT_TRUE(target->RequiresPurchase);
}

TEST_F(PrerequisiteTest, RoomLevelPositionIsTheLevelNeeded) {
    // Row 21 is the first level of group 102, which room 2 uses in hotel 1. The first position
    // means that the room has to be bought, not upgraded.
    const auto first = Resolve(PrerequisiteKind::Room, 21);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->Type, EntityType::Room);
    EXPECT_EQ(first->Number, 2);
    EXPECT_TRUE(first->RequiresPurchase);
    // Row 23 is the third of hotel 1's group 102 (hotel 2's row in between does not count).
    const auto third = Resolve(PrerequisiteKind::Room, 23);
    ASSERT_TRUE(third);
    EXPECT_FALSE(third->RequiresPurchase);
    // Within hotel 1 the group holds rows 21, 22 and 23 at positions 0, 1 and 2. Counting row 31
    // as well would give 3.
    EXPECT_EQ(third->MinLevel, 2);
    // Room 1 resolves like any other id: PreRoom 1 is not "none".
    l_RoomLvlConfig::LoadFromCSV("Id,Hotel,Group,PrestigeLv,TargetUpdateProgress,PriceUpdate,EntranceFee,"
                                 "StayFee,PurchaseReward,AdsReward,Consume\n"
                                 "1,1,101,1,0,0,5,2,0,0,0");
    EXPECT_TRUE(Resolve(PrerequisiteKind::Room, 1));
}

TEST_F(PrerequisiteTest, HotelOfTheLevelRowPicksThePlace) {
    const auto target = Resolve(PrerequisiteKind::Room, 31);
    ASSERT_TRUE(target);
    // The caller's hotel is 1, but row 31 belongs to hotel 2 and that wins. Group 102 there leads
    // to room 1, not to room 2 as in hotel 1.
    EXPECT_EQ(target->Hotel, 2);
    EXPECT_EQ(target->Number, 1);
}

TEST_F(PrerequisiteTest, CleanerLevels) {
    const auto hired = Resolve(PrerequisiteKind::Cleaner, 61);
    ASSERT_TRUE(hired);
    EXPECT_EQ(hired->Type, EntityType::Cleaner);
    // Cleaners are numbered from 0, so a 0 here is a valid cleaner and not a missing value.
    EXPECT_EQ(hired->Number, 0);
    EXPECT_TRUE(hired->RequiresPurchase);
    // Row 63 is third in its group, so the level needed is 2. Its TargetUpdateProgress of 3 is not
    // what counts.
    EXPECT_EQ(Resolve(PrerequisiteKind::Cleaner, 63)->MinLevel, 2);
}

TEST_F(PrerequisiteTest, RestAndSpecialResolveInTheCurrentHotelByTypeAndNumber) {
    // Row 40 itself says hotel 1, stage 1. The target takes hotel 3 and stage 2 from the call,
    // because only type and number come from the row.
    const auto toilet = Prerequisite::Resolve(PrerequisiteKind::Rest, 40, 3, 2);
    ASSERT_TRUE(toilet);
    EXPECT_EQ(toilet->Type, EntityType::WC);
    EXPECT_EQ(toilet->Hotel, 3);
    EXPECT_EQ(toilet->PrestigeLv, 2);
    EXPECT_EQ(Resolve(PrerequisiteKind::Special, 50)->Type, EntityType::Stable);
}

TEST_F(PrerequisiteTest, ReceptionComparesTheReceptionistCount) {
    const auto target = Resolve(PrerequisiteKind::Reception, 71);
    ASSERT_TRUE(target);
    EXPECT_EQ(target->Type, EntityType::Reception);
    EXPECT_FALSE(target->RequiresPurchase);
    // Row 71 is second in its group, yet the result is 3, its ReceptionistCount. For receptions
    // MinLevel is thus a number of receptionists and not a position, and no purchase is asked for.
    EXPECT_EQ(target->MinLevel, 3);
}

TEST_F(PrerequisiteTest, LookupsTakeTheFirstMatch) {
    // The special lookup ignores the stage: the first Stable row of hotel 1 wins.
    EXPECT_EQ(l_SpecialConfig::Find(1, EntityType::Stable)->Id, 50);
    EXPECT_EQ(l_SpecialConfig::Find(1, EntityType::Stable, 1)->Id, 50);
    EXPECT_EQ(l_SpecialConfig::Find(1, EntityType::Bar), nullptr);
    // A room's level list ignores the hotel: group numbers must not repeat across hotels.
    EXPECT_EQ(l_RoomLvlConfig::Levels(102, 1).size(), 4u);
    // The arguments are hotel, number and stage. The number differs from the row Id in the area
    // table, where number 2 is row 5.
    EXPECT_EQ(l_RoomConfig::Find(1, 2, 1)->Id, 2);
    EXPECT_EQ(l_AreaConfig::Find(1, 2, 1)->Id, 5);
    EXPECT_EQ(l_CleanerLvlConfig::Levels(301, 1).size(), 3u);
}

} // namespace
