/*
 * Checks how a GameConfig gets its values: its constructor reads the system variable table by
 * numeric code, and a code whose row is absent or cannot be converted keeps the field's default.
 * The table and its cache of read values are static, so the fixture clears both around each test,
 * and rows have to be loaded before the config is constructed. The later tests cover the bonus
 * formula, the VIP's interval by hotel and level, and the fixed lists of ConstConfig.
 */
#include <gtest/gtest.h>

#include "data/config/ConstConfig.h"
#include "data/config/GameConfig.h"
#include "data/tables/TableError.h"
#include "data/tables/l_SystemVariable.h"
#include "engine/core/Log.h"
#include "engine/device/Settings.h"

namespace {

using namespace Game::Config;

class GameConfigTest : public testing::Test {
protected:
    void SetUp() override { Reset(); }
    void TearDown() override { Reset(); }
    // Both calls are needed: a value once read stays cached even when new rows are loaded, so
    // clearing the rows alone would let one test's values reach the next.
    static void Reset() {
        l_SystemVariable::Clear();
        l_SystemVariable::ClearCache();
    }
    // Puts the column header in front, so tests pass bare rows separated by line breaks.
    static void Load(const std::string& rows) { l_SystemVariable::LoadFromCSV("Id,Data,Type,Desc\n" + rows); }
};

TEST_F(GameConfigTest, DefaultsWithoutTheTable) {
    const GameConfig config;
    EXPECT_EQ(config.DefaultCash, 100);
    EXPECT_FLOAT_EQ(config.PlayerWalkSpeed, 3.38f);
    EXPECT_EQ(config.Hotel2VIPShowTime, "10,40,180");
    EXPECT_EQ(config.Hotel3VIPShowTime, "10,40,180,420");
    EXPECT_EQ(config.limitChickBloodHotel + config.limitChickBloodLevel + config.limitRunBrotherHotel +
                  config.limitRunBrotherLevel + config.limitPetHotel + config.limitPetLevel,
              0);
    EXPECT_EQ(config.KnapsackDefaultCapacity, 350);
    EXPECT_EQ(config.AdsRunBrotherBoxRefreshTime, 25);
    // The customer-service contacts come from the build's settings.
    EXPECT_FALSE(config.KF_Phone.empty());
    EXPECT_EQ(config.QQ_Number, Engine::Settings::GetString("QQ_Number"));
}

TEST_F(GameConfigTest, RowsOverrideTheirFields) {
    // A comma inside a cell is written {comma}, so 5{comma}6{comma}7 arrives as "5,6,7". The type
    // column takes "int" as well as "System.Int32", and an integer row can fill a float field, as
    // code 32 does.
    Load("1,250,System.Int32,cash\n19,4.5,System.Single,walk\n46,5{comma}6{comma}7,System.String,vip\n"
         "32,9,System.Int32,ride\n21,3,int,carry");
    const GameConfig config;
    EXPECT_EQ(config.DefaultCash, 250);
    EXPECT_FLOAT_EQ(config.PlayerWalkSpeed, 4.5f);
    EXPECT_EQ(config.Hotel2VIPShowTime, "5,6,7");
    EXPECT_FLOAT_EQ(config.RideMaxDistance, 9.0f);
    EXPECT_EQ(config.PlayerInventoriesMax, 3);
    // Codes without a row keep their default, and the gap is logged.
    EXPECT_EQ(config.DefaultPearl, 3);
}

TEST_F(GameConfigTest, CodeSixtyOneChangesNothing) {
    Load("61,999,System.Int32,unused");
    // The capture has to exist before the config is constructed, because that is when the table is
    // read and problems are logged.
    Engine::LogCapture log;
    const GameConfig config;
    EXPECT_EQ(config.RunShowTime, 10);
    EXPECT_EQ(config.RunDurTime, 300);
    EXPECT_FALSE(log.Contains(Engine::LogLevel::Error, "code 61"));
}

TEST_F(GameConfigTest, BadRowKeepsTheDefaultAndIsLogged) {
    // Row 1 has a value that is no number, row 2 a type that is not supported although 5 would
    // parse, and row 3 is sound. The third shows that a bad row does not stop the ones after it.
    Load("1,lots,System.Int32,cash\n2,5,System.Decimal,pearl\n3,7,System.Int32,fame");
    Engine::LogCapture log;
    const GameConfig config;
    EXPECT_EQ(config.DefaultCash, 100);
    EXPECT_EQ(config.DefaultPearl, 3);
    EXPECT_EQ(config.DefaultFamePlate, 7);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "code 1"));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "code 2"));
}

TEST_F(GameConfigTest, GetDataConvertsAndCachesForTheRun) {
    Load("7,2,System.Int32,radius\n8,x,System.String,text");
    EXPECT_FLOAT_EQ(l_SystemVariable::GetData<float>(7), 2.0f);
    EXPECT_FLOAT_EQ(l_SystemVariable::GetData<float>(7), 2.0f);
    EXPECT_EQ(l_SystemVariable::GetData<std::string>(7), "2");
    Load("7,5,System.Int32,radius");
    // Code 7 had not been read as an int before the reload, yet it gives 2 and not 5: the cache
    // goes by code, not by the type asked for.
    EXPECT_EQ(l_SystemVariable::GetData<int>(7), 2);
    // Asked directly, the table throws for a value it cannot give, whereas GameConfig logs the
    // problem and keeps its default.
    EXPECT_THROW(l_SystemVariable::GetData<int>(8), TableError);
    EXPECT_THROW(l_SystemVariable::GetData<int>(40), TableError);
}

TEST_F(GameConfigTest, BonusesAddBasePlusBaseTimesAddition) {
    const GameConfig config;
    // The base radius is 1.5, so a bonus of 0.2 gives 1.5 + 1.5 * 0.2 = 1.8. A negative bonus
    // shortens: the cleaning time's base of 2.4 is halved to 1.2.
    EXPECT_FLOAT_EQ(config.GetPlayerCashPileRadius(0.2f), 1.8f);
    EXPECT_FLOAT_EQ(config.GetPlayerCleaningTime(-0.5f), 1.2f);
    EXPECT_FLOAT_EQ(config.GetPlayerCleanItemRadius(0.0f), 1.0f);
}

TEST_F(GameConfigTest, VipIntervalByHotelAndLevel) {
    GameConfig config;
    EXPECT_EQ(config.VipShowTime(1, 9), 420);
    EXPECT_EQ(config.VipShowTime(2, 3), 10);
    EXPECT_EQ(config.VipShowTime(2, 5), 40);
    EXPECT_EQ(config.VipShowTime(2, 7), 180);
    EXPECT_EQ(config.VipShowTime(3, 8), 180);
    EXPECT_EQ(config.VipShowTime(3, 10), 420);
    config.Hotel2VIPShowTime = "10,40";
    // Level 5 would need only the second part, but a list without its three parts gives no
    // interval at all; VipHiddenState::ShowInterval answers 0 for the same input.
    EXPECT_EQ(config.VipShowTime(2, 5), std::nullopt);
}

TEST(ConstConfig, ListsHaveTheirEntries) {
    const auto& events = ConstConfig::TapDBConfig();
    ASSERT_EQ(events.size(), 79u);
    EXPECT_EQ(events[0], "newbie_guide1");
    // The guide events skip numbers, so a position in the list is not the guide number: position
    // 16 holds guide 23, and guide 17 is no event.
    EXPECT_EQ(events[16], "newbie_guide23");
    EXPECT_EQ(events[17], "Hotel1_unlk_area_2");
    EXPECT_EQ(events[42], "Hotel1_unlk_room_20");
    EXPECT_EQ(events[43], "Hotel1_unlk_clean_0");
    EXPECT_EQ(events[59], "Hotel1_unlk_traern_6");
    EXPECT_EQ(events[63], "ads_TapDBP_incent_box");
    EXPECT_EQ(events[78], "share_Number");
    EXPECT_FALSE(ConstConfig::IsTapDBEvent("newbie_guide17"));
    EXPECT_FALSE(ConstConfig::IsTapDBEvent("Hotel2_unlk_room_1"));
    EXPECT_TRUE(ConstConfig::IsTapDBEvent("ads_show"));
    EXPECT_EQ(ConstConfig::InventoryTypeString[0], "");
    EXPECT_EQ(ConstConfig::InventoryTypeString[2], "<sprite=\"font_icon_shui\" index=0>");
    EXPECT_EQ(ConstConfig::SpriteName[20], "Item_SheepSoup");
    EXPECT_EQ(ConstConfig::SpriteName[21], "");
    EXPECT_EQ(ConstConfig::Str_PowerExplain[7], "扩大清洁半径");
    EXPECT_EQ(ConstConfig::Event_DateMesage, "DateMesage");
    EXPECT_EQ(ConstConfig::Event_Map3D, "Event_Map3D");
    EXPECT_EQ(ConstConfig::Audio_completion_cleaningr, "completion_cleaning");
}

} // namespace
