/*
 * Checks that the models of places take the right values from the configuration tables. Each test
 * loads rows as text, builds a model from a row of the place and compares its fields. A place's
 * row names a group, and the model collects the level or goods rows of that group; the saved level
 * then selects the current row and the next one. Rows stay in shared tables and the booster is a
 * static flag, so a test has to load what it needs before building the model, and the fixture
 * switches the flag off at the end.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/tables/l_AreaConfig.h"
#include "data/tables/l_CleanerConfig.h"
#include "data/tables/l_CleanerLvlConfig.h"
#include "data/tables/l_LoaderConfig.h"
#include "data/tables/l_LoaderLvlConfig.h"
#include "data/tables/l_PurchaseConfig.h"
#include "data/tables/l_ReceptionConfig.h"
#include "data/tables/l_ReceptionLvlConfig.h"
#include "data/tables/l_RoomConfig.h"
#include "data/tables/l_RoomLvlConfig.h"
#include "data/tables/l_SpecialConfig.h"
#include "places/common/AreaModel.h"
#include "places/common/BarModel.h"
#include "places/common/CleanerModel.h"
#include "places/common/ElevatorModel.h"
#include "places/common/LoaderModel.h"
#include "places/common/ReceptionModel.h"
#include "places/common/RoomModel.h"
#include "places/common/UtilityModel.h"
#include "services/LoadResourceController.h"
#include "tests/support/GameManagerFixture.h"

namespace Game::Testing {
namespace {

using Config::EntityType;
namespace T = Config;

class EntityModelTest : public GameManagerFixture {
protected:
    // A room of group 101 with three levels whose values tell the level apart (level k: price
    // 100 + k, target 10 + k, fees 20 + k and 30 + k, reward 40 + k).
    const T::l_RoomConfig& RoomRow() {
        LoadRows<T::l_RoomConfig>({{{"Id", "1"},
                                    {"Hotel", "1"},
                                    {"Area", "2"},
                                    {"PrestigeLv", "1"},
                                    {"Number", "3"},
                                    {"PricePurchase", "500"},
                                    {"RoomLvlConfig", "101"},
                                    {"Type", "Room"},
                                    {"StayDuration", "12"}}});
        std::vector<Row> levels;
        for (int k = 0; k < 3; ++k) {
            levels.push_back({{"Id", std::to_string(11 + k)},
                              {"Hotel", "1"},
                              {"Group", "101"},
                              {"PrestigeLv", "1"},
                              {"PriceUpdate", std::to_string(100 + k)},
                              {"TargetUpdateProgress", std::to_string(10 + k)},
                              {"StayFee", std::to_string(20 + k)},
                              {"EntranceFee", std::to_string(30 + k)},
                              {"PurchaseReward", std::to_string(40 + k)}});
            // A row of a foreign group is placed between the second and third level. Rows taken by
            // position instead of by group would include it or stop before the third level.
            if (k == 1) levels.push_back({{"Id", "99"}, {"Hotel", "1"}, {"Group", "999"}, {"PrestigeLv", "1"}});
        }
        LoadRows<T::l_RoomLvlConfig>(levels);
        return T::l_RoomConfig::List().front();
    }
    void TearDown() override {
        // The flag is static: left on, it would speed up the cleaners built by later tests.
        LoadResourceController::IsChickenBloodIng = false;
        GameManagerFixture::TearDown();
    }
};

// The level as saved, followed by what the model should make of it.
struct LevelCase {
    int saved;
    int lvl, lvlNext;
    bool maxed;
};

TEST_F(EntityModelTest, RoomLevelRulesPickTheRowsOfTheCurrentAndNextLevel) {
    const auto& row = RoomRow();
    // Saved levels as found in old, edited or stale saves: below and past the rows too.
    const LevelCase cases[] = {{0, 0, 1, false}, {1, 1, 2, false}, {2, 2, 2, true}, {7, 2, 2, true}, {-3, 0, 1, false}};
    for (const LevelCase& c : cases) {
        SCOPED_TRACE("saved level " + std::to_string(c.saved));
        // With three rows the last level is 2. A saved 7 therefore becomes level 2 with next level
        // 2 and is maxed, and a saved -3 becomes level 0 with next level 1.
        Level::RoomModel room("Hotel1_Prestige1_Room_3", c.saved, EntityType::Room, row, 1, -1);
        ASSERT_EQ(room.GetLvlLength(), 3);
        EXPECT_EQ(room.Lvl, c.lvl);
        EXPECT_EQ(room.LvlNext, c.lvlNext);
        EXPECT_EQ(room.IsMaxed, c.maxed);
        // Price, target and reward belong to the next level, the fees to the current one. A saved
        // level of 1 gives a price of 102, a target of 12 and a reward of 42, but fees of 21 and
        // 31.
        EXPECT_EQ(room.PriceUpdate, 100 + c.lvlNext);
        EXPECT_EQ(room.TargetUpdateProgress, 10 + c.lvlNext);
        EXPECT_EQ(room.StarReward, 40 + c.lvlNext);
        EXPECT_EQ(room.StayFee, 20 + c.lvl);
        EXPECT_EQ(room.EntranceFee, 30 + c.lvl);
        // Purchase values always come from level 0.
        EXPECT_EQ(room.TargetPurchaseValue, 10);
        EXPECT_EQ(room.PurchaseProgressReward, 40);
        EXPECT_EQ(room.PricePurchase, 500);
        EXPECT_EQ(room.Area, 2);
        EXPECT_EQ(room.Number, 3);
        EXPECT_FLOAT_EQ(room.StayDuration, 12.0f);
        EXPECT_EQ(room.VisualIndex, 1);
        EXPECT_EQ(room.CameraAngleSign, -1);
    }
}

TEST_F(EntityModelTest, AnUpgradeMovesToTheNextRowAndStopsAtTheLast) {
    Level::RoomModel room("r", 0, EntityType::Room, RoomRow(), 0, 0);
    // The caller raises the level itself; UpdateModel then works out the next level, the fees and
    // the prices again. From level 0 this gives next level 2 and an entrance fee of 31.
    room.Lvl += 1;
    room.UpdateModel();
    EXPECT_EQ(room.LvlNext, 2);
    EXPECT_EQ(room.EntranceFee, 31);
    // This reaches the last row. The next level stays at 2 instead of moving to 3, so the price
    // remains 102 from that row.
    room.Lvl += 1;
    room.UpdateModel();
    EXPECT_TRUE(room.IsMaxed);
    EXPECT_EQ(room.LvlNext, 2);
    EXPECT_EQ(room.PriceUpdate, 102);
}

TEST_F(EntityModelTest, ARoomWithoutLevelRowsReadsNothingOutOfRange) {
    // No level row belongs to group 5, so the model ends up with an empty list.
    LoadRows<T::l_RoomConfig>({{{"Id", "1"}, {"Hotel", "1"}, {"PrestigeLv", "1"}, {"RoomLvlConfig", "5"}}});
    // The saved level of 4 must not be used as an index here. A model without levels counts as
    // maxed and keeps an upgrade price of 0.
    Level::RoomModel room("r", 4, EntityType::Room, T::l_RoomConfig::List().front(), 0, 0);
    EXPECT_EQ(room.GetLvlLength(), 0);
    EXPECT_TRUE(room.IsMaxed);
    EXPECT_EQ(room.PriceUpdate, 0);
}

TEST_F(EntityModelTest, ReceptionTakesReceptionistsFromItsLevelAndPrerequisitesFromTheNext) {
    LoadRows<T::l_ReceptionConfig>({{{"Id", "1"},
                                     {"Hotel", "1"},
                                     {"PrestigeLv", "1"},
                                     {"UnitProceedTime", "3"},
                                     {"ReceptionLvlConfig", "7"},
                                     {"Type", "Reception"}}});
    // The two rows carry different things on purpose: only the first matches a count of 0, and
    // only the second has a price and prerequisites.
    LoadRows<T::l_ReceptionLvlConfig>(
        {{{"Id", "1"}, {"Hotel", "1"}, {"Group", "7"}, {"PrestigeLv", "1"}, {"ReceptionistCount", "0"}},
         {{"Id", "2"},
          {"Hotel", "1"},
          {"Group", "7"},
          {"PrestigeLv", "1"},
          {"ReceptionistCount", "1"},
          {"PriceUpdate", "800"},
          {"PreArea", "3"},
          {"PreRest", "4"}}});
    Level::ReceptionModel reception("rec", 0, EntityType::Reception, T::l_ReceptionConfig::List().front());
    EXPECT_EQ(reception.ItemsToShow, 1);
    EXPECT_FLOAT_EQ(reception.UnitProceedTime, 3.0f);
    // The count belongs to the current level 0, while the price of 800 and the prerequisites 3 and
    // 4 below come from level 1.
    EXPECT_EQ(reception.ReceptionistCount, 0);
    EXPECT_EQ(reception.PriceUpdate, 800);
    EXPECT_EQ(reception._PreArea, 3);
    EXPECT_EQ(reception._PreReset, 4);
    // The reception's row names no purchase price, so it stays at 0.
    EXPECT_EQ(reception.PricePurchase, 0);
}

TEST_F(EntityModelTest, ALoaderWithOneLevelRowStaysOnLevelZero) {
    LoadRows<T::l_LoaderConfig>({{{"Id", "1"},
                                  {"Hotel", "1"},
                                  {"PrestigeLv", "1"},
                                  {"Number", "2"},
                                  {"LoaderLvlConfig", "4"},
                                  {"Type", "CanteenWaiter"}}});
    LoadRows<T::l_LoaderLvlConfig>({{{"Id", "1"},
                                     {"Hotel", "1"},
                                     {"Group", "4"},
                                     {"PrestigeLv", "1"},
                                     {"TargetUpdateProgress", "6"},
                                     {"PriceUpdate", "70"},
                                     {"Speed", "2.5"},
                                     {"InventoryMax", "3"},
                                     {"PreRecetion", "9"}}});
    // With a single row the loader is maxed from the start and its next level is also 0. Target
    // and price are then read from row 0, where reading row 1 would go past the end.
    Level::LoaderModel loader("l", 0, EntityType::CanteenWaiter, T::l_LoaderConfig::List().front());
    EXPECT_TRUE(loader.IsCanteenWriter);
    EXPECT_TRUE(loader.IsMaxed);
    EXPECT_EQ(loader.LvlNext, 0);
    EXPECT_EQ(loader.TargetUpdateProgress, 6);
    EXPECT_EQ(loader.PriceUpdate, 70);
    EXPECT_FLOAT_EQ(loader.Speed, 2.5f);
    EXPECT_EQ(loader.InventoryMax, 3);
    // The value comes from the column spelled PreRecetion in the row above; the key has to match
    // that spelling.
    EXPECT_EQ(loader._PurchPreReception, 9);
    EXPECT_EQ(loader.Number, 2);
}

struct BoosterCase {
    // Kept as text because the table cells are loaded from strings.
    const char* cleaningTime;
    bool booster;
    float time, speed;
};

TEST_F(EntityModelTest, TheCleanerBoosterSpeedsUpButNeverCleansFasterThanHalfASecond) {
    LoadRows<T::l_CleanerConfig>({{{"Id", "1"},
                                   {"Hotel", "1"},
                                   {"PrestigeLv", "1"},
                                   {"PricePurchase", "40"},
                                   {"CleanerLvlConfig", "3"},
                                   {"Type", "Cleaner"}}});
    // An addition of 50 is a percentage: the speed of 2 grows by half to 3, and a cleaning time of
    // 4 shrinks by half to 2.
    config.ChickenBloodAddition = 50;
    // In the first case 0.6 would shrink to 0.3 and is raised to the lower limit of 0.5. Without
    // the booster 0.6 and the speed of 2 stay as they are.
    const BoosterCase cases[] = {{"0.6", true, 0.5f, 3.0f}, {"4", true, 2.0f, 3.0f}, {"0.6", false, 0.6f, 2.0f}};
    for (const BoosterCase& c : cases) {
        SCOPED_TRACE(c.cleaningTime);
        LoadRows<T::l_CleanerLvlConfig>({{{"Id", "1"},
                                          {"Hotel", "1"},
                                          {"Group", "3"},
                                          {"PrestigeLv", "1"},
                                          {"TargetUpdateProgress", "5"},
                                          {"Speed", "2"},
                                          {"CleaningTime", c.cleaningTime}}});
        // Set before the cleaner is built, since its time and speed are worked out in the
        // constructor.
        LoadResourceController::IsChickenBloodIng = c.booster;
        Level::CleanerModel cleaner("c", 0, EntityType::Cleaner, T::l_CleanerConfig::List().front(), &config);
        EXPECT_FLOAT_EQ(cleaner.CleaningTime, c.time);
        EXPECT_FLOAT_EQ(cleaner.Speed, c.speed);
        EXPECT_TRUE(cleaner.IsNormalCleaner);
        EXPECT_EQ(cleaner.PricePurchase, 40);
        // The purchase target is taken from the first level row, the price above from the
        // cleaner's own row.
        EXPECT_EQ(cleaner.TargetPurchaseValue, 5);
    }
}

TEST_F(EntityModelTest, SpecialPlacesReadTheirRowAndBarFeeZeroOverwritesTheDefault) {
    LoadRows<T::l_SpecialConfig>({{{"Id", "4"},
                                   {"Hotel", "1"},
                                   {"Area", "3"},
                                   {"PricePurchase", "900"},
                                   {"TargetPurchaseProgress", "25"},
                                   {"Fee", "0"},
                                   {"UnitProceedTime", "4"},
                                   {"PurchaseReward", "6"},
                                   {"Type", "Bar"},
                                   {"PreSpecial", "2"},
                                   {"PreRoom", "8"}}});
    // The same row feeds the bar, the storeroom and the elevator, so the differences below come
    // from the models and not from the data.
    const auto& row = T::l_SpecialConfig::List().front();
    Level::BarModel bar("b", 0, EntityType::Bar, row);
    // A fee of 0 in the table counts as a real value and is not replaced by the model's default.
    EXPECT_EQ(bar.BarFee, 0);
    EXPECT_FLOAT_EQ(bar.UnitProceedTime, 4.0f);
    EXPECT_EQ(bar.TargetPurchaseValue, 25);
    EXPECT_EQ(bar.PurchaseProgressReward, 6);
    EXPECT_EQ(bar._PurchPreSpecial, 2);
    EXPECT_EQ(bar._PurchPreRoom, 8);
    EXPECT_FALSE(bar.IsMaxed); // no level rows and no UpdateModel
    Level::UtilityModel storeroom("u", 0, EntityType::Utility, row);
    // The storeroom ignores the price of 900 in the row but still takes its target of 25.
    EXPECT_EQ(storeroom.PricePurchase, 0);
    EXPECT_EQ(storeroom.TargetPurchaseValue, 25);
    Level::ElevatorModel elevator("e", 0, EntityType::Elevator, row, 2, 30);
    EXPECT_EQ(elevator.NextHotel, 2);
    // The elevator's target is the 30 passed to the constructor, not the 25 in the row; its price
    // does come from the row.
    EXPECT_EQ(elevator.TargetPurchaseValue, 30);
    EXPECT_EQ(elevator.PricePurchase, 900);
}

TEST_F(EntityModelTest, AnAreaKeepsCopiesOfItsGoodsSoCountingDownLeavesTheTableAlone) {
    LoadRows<T::l_AreaConfig>({{{"Id", "1"},
                                {"Hotel", "1"},
                                {"PrestigeLv", "1"},
                                {"Number", "2"},
                                {"TargetLvl", "2"},
                                {"PricePurchase", "300"},
                                {"PurchaseConfigGroup", "5"}},
                               {{"Id", "2"}, {"Hotel", "1"}, {"PrestigeLv", "1"}, {"Number", "3"}, {"PurchaseConfigGroup", "6"}}});
    // The row of group 9 stands between two rows of group 5. The area has to skip it and keep the
    // others in table order, Booze before Quilt.
    LoadRows<T::l_PurchaseConfig>({{{"Id", "1"}, {"Group", "5"}, {"Type", "Booze"}, {"Num", "4"}},
                                   {{"Id", "2"}, {"Group", "9"}, {"Type", "Fan"}, {"Num", "1"}},
                                   {{"Id", "3"}, {"Group", "5"}, {"Type", "Quilt"}, {"Num", "2"}}});
    Level::AreaModel area("a", 0, EntityType::Area, T::l_AreaConfig::List()[0]);
    // Stops the test if the count is wrong, because the lines below index both entries.
    ASSERT_EQ(area.purchase.size(), 2u);
    EXPECT_EQ(area.purchase[0].Type, T::InventoryType::Booze);
    EXPECT_EQ(area.purchase[1].Type, T::InventoryType::Quilt);
    // This brings the area's own count to 0 while the table still says 4. If the area shared the
    // row, every area built from it later would start with the goods already paid.
    area.purchase[0].Num -= 4;
    EXPECT_EQ(T::l_PurchaseConfig::List()[0].Num, 4);
    // The target comes from the TargetLvl column.
    EXPECT_EQ(area.TargetPurchaseValue, 2);
    EXPECT_EQ(area.PricePurchase, 300);
    // An area has no levels to climb: it is maxed at once and its next level equals its current
    // one.
    EXPECT_TRUE(area.IsMaxed);
    EXPECT_EQ(area.LvlNext, area.Lvl);
    // No goods row belongs to group 6, which gives an empty list and is a valid area.
    Level::AreaModel empty("a3", 0, EntityType::Area, T::l_AreaConfig::List()[1]);
    EXPECT_TRUE(empty.purchase.empty());
}

} // namespace
} // namespace Game::Testing
