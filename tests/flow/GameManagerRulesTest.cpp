/*
 * Checks the rules the manager derives from config tables and saved prefs: purchase and upgrade
 * prerequisites, prestige stages, star maxima, unlock limits, upgrade picks, special needs and
 * sharing. A test loads table rows, writes prefs and builds a manager, in that order where the
 * model reads the value at construction; purchases and rows can be replaced later, as those rules
 * look them up when called. Random draws are scripted through rolls, and rollRanges records the
 * bounds asked for. Expected numbers come from the rows in each test, so changing a row means
 * working them out again.
 */
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "characters/courier/RunBrotherController.h"
#include "data/model/GameModel.h"
#include "data/tables/l_AreaConfig.h"
#include "data/tables/l_CleanerConfig.h"
#include "data/tables/l_CleanerLvlConfig.h"
#include "data/tables/l_LoaderConfig.h"
#include "data/tables/l_LoaderLvlConfig.h"
#include "data/tables/l_PrestigeConfig.h"
#include "data/tables/l_ReceptionLvlConfig.h"
#include "data/tables/l_RestConfig.h"
#include "data/tables/l_RoomConfig.h"
#include "data/tables/l_RoomLvlConfig.h"
#include "data/tables/l_SpecialConfig.h"
#include "engine/prefs/PlayerPrefs.h"
#include "places/common/CleanerController.h"
#include "places/common/EntityModel.h"
#include "places/utility/UtilityController.h"
#include "tests/support/GameManagerFixture.h"

namespace Game::Testing {
namespace {

using Config::EntityType;
namespace T = Config;

class GameManagerRulesTest : public GameManagerFixture {
protected:
    // Level and prestige are saved under keys ending in the hotel number, so each hotel keeps its
    // own. Call this before Build, since the model loads the values at construction.
    void SetHotelState(int hotel, int level, int prestige) {
        Engine::PlayerPrefs::SetInt(account + "_Hotel", hotel);
        Engine::PlayerPrefs::SetInt(account + "_HotelLvl" + std::to_string(hotel), level);
        Engine::PlayerPrefs::SetInt(account + "_HotelPrestigeLvl" + std::to_string(hotel), prestige);
    }
    // Writes three stages of equal length, stageOneLevel - 1, each ending one level past a
    // multiple of it. With 11 the rows end at 11, 21 and 31; with 4 they end at 4, 7 and 10.
    void LoadPrestigeRows(int hotel, int stageOneLevel) {
        std::vector<Row> rows;
        for (int stage = 1; stage <= 3; ++stage)
            rows.push_back({{"Id", std::to_string(stage)},
                            {"Hotel", std::to_string(hotel)},
                            {"PrestigeLv", std::to_string(stage)},
                            {"Level", std::to_string(stage * (stageOneLevel - 1) + 1)}});
        LoadRows<T::l_PrestigeConfig>(rows);
    }
};

// --- Prerequisites -------------------------------------------------------------------------

struct PrerequisiteCase {
    const char* name;
    // Fills in one purchase prerequisite on a fresh model, or none. The test moves it to the
    // upgrade field itself, so a case must not set the upgrade fields.
    std::function<void(Level::EntityModel&)> require;
    // Writes the saved state the case needs; it runs just after the prefs have been wiped.
    std::function<void(GameManagerFixture&)> saved;
    // The expected answer for the purchase check and for the upgrade check alike.
    bool met;
};

TEST_F(GameManagerRulesTest, PurchasePrerequisitesResolveThroughTheSavedPlaces) {
    // The prerequisite names the row's Id, 5, while the purchase is saved under its Number, 2.
    // Using different values shows that the row is really looked up.
    LoadRows<T::l_AreaConfig>(
        {{{"Id", "5"}, {"Hotel", "1"}, {"Area", "2"}, {"PrestigeLv", "1"}, {"Number", "2"}}});
    LoadRows<T::l_RoomConfig>({{{"Id", "1"},
                                {"Hotel", "1"},
                                {"Area", "1"},
                                {"PrestigeLv", "1"},
                                {"Number", "3"},
                                {"RoomLvlConfig", "101"},
                                {"Type", "Room"}}});
    // Row 90 belongs to another group and sits between rows 11 and 12. The required level is the
    // row's position within its own group: row 11 is position 0 and needs a purchase alone, row 13
    // is position 2 and needs level 2.
    LoadRows<T::l_RoomLvlConfig>({{{"Id", "11"}, {"Hotel", "1"}, {"Group", "101"}, {"PrestigeLv", "1"}},
                                  {{"Id", "90"}, {"Hotel", "1"}, {"Group", "999"}, {"PrestigeLv", "1"}},
                                  {{"Id", "12"}, {"Hotel", "1"}, {"Group", "101"}, {"PrestigeLv", "1"}},
                                  {{"Id", "13"}, {"Hotel", "1"}, {"Group", "101"}, {"PrestigeLv", "1"}}});
    // The row says hotel 9 while the current hotel is 1. The cases below show that the purchase is
    // looked up under the current hotel, so one saved for hotel 9 does not count.
    LoadRows<T::l_RestConfig>({{{"Id", "7"}, {"Hotel", "9"}, {"Number", "2"}, {"Type", "WC"}}});
    LoadRows<T::l_SpecialConfig>({{{"Id", "8"}, {"Hotel", "9"}, {"Number", "1"}, {"Type", "Bar"}}});
    // For the reception the saved level is compared with ReceptionistCount instead of the row's
    // position: 2 is too low for 3, and 3 is enough.
    LoadRows<T::l_ReceptionLvlConfig>(
        {{{"Id", "21"}, {"Hotel", "1"}, {"Group", "201"}, {"PrestigeLv", "1"}, {"ReceptionistCount", "3"}}});
    LoadRows<T::l_CleanerConfig>({{{"Id", "1"},
                                   {"Hotel", "1"},
                                   {"PrestigeLv", "1"},
                                   {"Number", "4"},
                                   {"CleanerLvlConfig", "301"},
                                   {"Type", "Cleaner"}}});
    // Row 32 is second in its group, at position 1, so it needs level 1. A cleaner that is merely
    // hired does not meet it.
    LoadRows<T::l_CleanerLvlConfig>({{{"Id", "31"}, {"Hotel", "1"}, {"Group", "301"}, {"PrestigeLv", "1"}},
                                     {{"Id", "32"}, {"Hotel", "1"}, {"Group", "301"}, {"PrestigeLv", "1"}}});
    LoadRows<T::l_LoaderConfig>({{{"Id", "1"},
                                  {"Hotel", "1"},
                                  {"PrestigeLv", "1"},
                                  {"Number", "2"},
                                  {"LoaderLvlConfig", "401"},
                                  {"Type", "Loader"}}});
    LoadRows<T::l_LoaderLvlConfig>({{{"Id", "41"}, {"Hotel", "1"}, {"Group", "401"}, {"PrestigeLv", "1"}}});

    // The returned function runs later, inside the loop, so it captures the arguments by value;
    // references to them would be dangling by then.
    const auto purchased = [](EntityType type, int number, int hotel = 1) {
        return [=](GameManagerFixture& f) { f.SavePurchased(hotel, 1, type, number); };
    };
    // Saves the purchase together with the level, so these cases differ from the purchase cases by
    // the level alone.
    const auto level = [](EntityType type, int number, int lvl) {
        return [=](GameManagerFixture& f) {
            f.SavePurchased(1, 1, type, number);
            f.SaveLevel(1, 1, type, number, lvl);
        };
    };
    const auto nothing = [](GameManagerFixture&) {};
    // Two outcomes are easy to miss. An Id without a row (77, 999) counts as met, so a gap in the
    // tables does not block a purchase. Area id 1 counts as met before anything is bought.
    const std::vector<PrerequisiteCase> cases = {
        {"all seven none", [](auto&) {}, nothing, true},
        {"area id 1 before any area is bought", [](auto& m) { m._PurchPreArea = 1; }, nothing, true},
        {"area not bought", [](auto& m) { m._PurchPreArea = 5; }, nothing, false},
        {"area bought", [](auto& m) { m._PurchPreArea = 5; }, purchased(EntityType::Area, 2), true},
        {"missing area row", [](auto& m) { m._PurchPreArea = 77; }, nothing, true},
        {"room first level row, not bought", [](auto& m) { m._PurchPreRoom = 11; }, nothing, false},
        {"room first level row, bought", [](auto& m) { m._PurchPreRoom = 11; },
         purchased(EntityType::Room, 3), true},
        {"room third level row, bought at level 1", [](auto& m) { m._PurchPreRoom = 13; },
         level(EntityType::Room, 3, 1), false},
        {"room third level row, level 2", [](auto& m) { m._PurchPreRoom = 13; },
         level(EntityType::Room, 3, 2), true},
        {"missing room level row", [](auto& m) { m._PurchPreRoom = 999; }, nothing, true},
        {"rest place of the current hotel", [](auto& m) { m._PurchPreReset = 7; },
         purchased(EntityType::WC, 2), true},
        {"rest place bought only in the row's hotel", [](auto& m) { m._PurchPreReset = 7; },
         purchased(EntityType::WC, 2, 9), false},
        {"special place of the current hotel", [](auto& m) { m._PurchPreSpecial = 8; },
         purchased(EntityType::Bar, 1), true},
        {"special place not bought", [](auto& m) { m._PurchPreSpecial = 8; }, nothing, false},
        {"reception below the receptionist count", [](auto& m) { m._PurchPreReception = 21; },
         level(EntityType::Reception, 0, 2), false},
        {"reception at the receptionist count", [](auto& m) { m._PurchPreReception = 21; },
         level(EntityType::Reception, 0, 3), true},
        {"cleaner second level row at level 1", [](auto& m) { m._PurchPreCleaner = 32; },
         level(EntityType::Cleaner, 4, 1), true},
        {"cleaner second level row, only hired", [](auto& m) { m._PurchPreCleaner = 32; },
         purchased(EntityType::Cleaner, 4), false},
        {"loader first level row, hired", [](auto& m) { m._PurchPreLoader = 41; },
         purchased(EntityType::Loader, 2), true},
        {"loader first level row, not hired", [](auto& m) { m._PurchPreLoader = 41; }, nothing, false},
    };

    // One manager serves all cases although the prefs change under it, so the prerequisite checks
    // must read the saved places on each call.
    auto manager = Build();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Removes what the previous case saved; otherwise its purchases would satisfy the cases
        // that expect false.
        Engine::PlayerPrefs::DeleteAll();
        c.saved(*this);
        Level::EntityModel purchase;
        c.require(purchase);
        EXPECT_EQ(manager->IsPurchasable(purchase, EntityType::Room), c.met);

        // The upgrade prerequisites follow the same rules through their own fields.
        Level::EntityModel upgrade;
        c.require(upgrade);
        // The case wrote to the purchase field, so each swap moves its value to the upgrade field
        // and leaves the purchase field with the untouched default.
        std::swap(upgrade._PreArea, upgrade._PurchPreArea);
        std::swap(upgrade._PreRoom, upgrade._PurchPreRoom);
        std::swap(upgrade._PreReset, upgrade._PurchPreReset);
        std::swap(upgrade._PreLoader, upgrade._PurchPreLoader);
        std::swap(upgrade._PreCleaner, upgrade._PurchPreCleaner);
        std::swap(upgrade._PreReception, upgrade._PurchPreReception);
        std::swap(upgrade._PreSpecial, upgrade._PurchPreSpecial);
        EXPECT_EQ(manager->IsPreUpdatable(upgrade, EntityType::Room), c.met);
        // The same model passes the purchase check even when the upgrade check fails, so the two
        // checks read separate fields.
        EXPECT_TRUE(manager->IsPurchasable(upgrade, EntityType::Room)) << "purchase fields were left empty";
    }
}

// --- Prestige stages ---------------------------------------------------------------------

TEST_F(GameManagerRulesTest, LevelsFoldIntoTheCurrentPrestigeStage) {
    // Gives stages of ten levels that end at 11, 21 and 31.
    LoadPrestigeRows(1, 11);
    struct Case {
        int level;
        int prestige;
        int inStage;
    };
    // Within a stage, the ten levels of each earlier stage are taken off and the result is capped
    // at 11. Level 21 in stage 2 gives 21 - 10 = 11, level 25 gives 15 and is cut to 11, and level
    // 12 still in stage 1 is cut to 11 too.
    for (const Case c : {Case{11, 2, 1}, Case{21, 2, 11}, Case{25, 2, 11}, Case{5, 1, 5}, Case{12, 1, 11}}) {
        SCOPED_TRACE("level " + std::to_string(c.level) + " stage " + std::to_string(c.prestige));
        SetHotelState(1, c.level, c.prestige);
        auto manager = Build();
        // The answer follows the saved level and stage; the odd argument shows that the value
        // passed in has no effect on it.
        EXPECT_EQ(manager->LoadlvPrestige(12345), c.inStage);
        EXPECT_EQ(manager->MaxLevels(), c.prestige * 10 + 1);
        // The argument picks the stage directly, so the answer is 31 whichever stage the hotel is
        // in.
        EXPECT_EQ(manager->IndexLevels(3), 31);
        EXPECT_EQ(manager->IsMaxWang(), false);
    }
}

TEST_F(GameManagerRulesTest, AreaLevelsFoldIntoOneStage) {
    LoadPrestigeRows(1, 11);
    auto manager = Build();
    struct Case {
        int lv;
        int area;
    };
    // With a stage length of 10 this is the remainder, except that a remainder of 0 becomes 10: 13
    // gives 3, while 0, 10 and 20 all give 10.
    for (const Case c : {Case{10, 10}, Case{13, 3}, Case{0, 10}, Case{20, 10}, Case{1, 1}}) {
        SCOPED_TRACE(c.lv);
        EXPECT_EQ(manager->AreaLvToPrestigeArea(c.lv), c.area);
    }
    // A stage of length 0 (stage-1 level 1) folds nothing.
    LoadPrestigeRows(1, 1);
    // A remainder by 0 is undefined in C++, so this length has to be handled before dividing; the
    // level then comes back unchanged.
    EXPECT_EQ(manager->AreaLvToPrestigeArea(7), 7);
}

TEST_F(GameManagerRulesTest, WithoutAPrestigeRowTheStageRulesAnswerZeroInsteadOfFailing) {
    auto manager = Build();
    // No prestige rows are loaded in this test, so there is no current row to find, and the other
    // two rules have to check for that null before using it.
    EXPECT_EQ(manager->Wang(), nullptr);
    EXPECT_EQ(manager->MaxLevels(), 0);
    EXPECT_EQ(manager->AreaLvToPrestigeArea(4), 4);
}

// --- Progress maxima -----------------------------------------------------------------------

class GameManagerProgressTest : public GameManagerRulesTest {
protected:
    void SetUp() override {
        // Must run before the tables are loaded, so that the base setup cannot undo what follows.
        GameManagerRulesTest::SetUp();
        LoadPrestigeRows(1, 4); // stage 1 ends at level 4, stage 2 at 7
        // Rooms: area 1 with levels worth 1 + 1, area 2 with 3, and a stage-2 room in area 1.
        LoadRows<T::l_RoomConfig>({{{"Id", "1"},
                                    {"Hotel", "1"},
                                    {"Area", "1"},
                                    {"PrestigeLv", "1"},
                                    {"Number", "1"},
                                    {"RoomLvlConfig", "101"}},
                                   {{"Id", "2"},
                                    {"Hotel", "1"},
                                    {"Area", "2"},
                                    {"PrestigeLv", "1"},
                                    {"Number", "2"},
                                    {"RoomLvlConfig", "102"}},
                                   {{"Id", "3"},
                                    {"Hotel", "1"},
                                    {"Area", "1"},
                                    {"PrestigeLv", "2"},
                                    {"Number", "1"},
                                    {"RoomLvlConfig", "101"}},
                                   {{"Id", "4"},
                                    {"Hotel", "2"},
                                    {"Area", "1"},
                                    {"PrestigeLv", "1"},
                                    {"Number", "1"},
                                    {"RoomLvlConfig", "103"}}});
        // Group 101 has rewards in both stages: 1 + 1 in stage 1 and 100 in stage 2. The sums must
        // therefore match the stage as well as the group. The 1000 belongs to hotel 2 and is large
        // enough to stand out if it leaked in.
        LoadRows<T::l_RoomLvlConfig>(
            {{{"Id", "1"}, {"Hotel", "1"}, {"Group", "101"}, {"PrestigeLv", "1"}, {"PurchaseReward", "1"}},
             {{"Id", "2"}, {"Hotel", "1"}, {"Group", "101"}, {"PrestigeLv", "1"}, {"PurchaseReward", "1"}},
             {{"Id", "3"}, {"Hotel", "1"}, {"Group", "102"}, {"PrestigeLv", "1"}, {"PurchaseReward", "3"}},
             {{"Id", "4"}, {"Hotel", "1"}, {"Group", "101"}, {"PrestigeLv", "2"}, {"PurchaseReward", "100"}},
             {{"Id", "5"},
              {"Hotel", "2"},
              {"Group", "103"},
              {"PrestigeLv", "1"},
              {"PurchaseReward", "1000"}}});
        // The only source of stars for area 3, so losing this table would flatten the step from
        // level 2 to level 3.
        LoadRows<T::l_SpecialConfig>(
            {{{"Id", "1"}, {"Hotel", "1"}, {"Area", "3"}, {"PrestigeLv", "1"}, {"PurchaseReward", "5"}}});
        // Adds 2 to area 2 on top of its room's 3, so one area is fed from two tables.
        LoadRows<T::l_RestConfig>(
            {{{"Id", "1"}, {"Hotel", "1"}, {"Area", "2"}, {"PrestigeLv", "1"}, {"PurchaseReward", "2"}}});
    }
};

TEST_F(GameManagerProgressTest, SumsTheStarsOfEveryAreaUpToTheLevelCappedBelowTheStageEnd) {
    SetHotelState(1, 1, 1);
    auto manager = Build();
    // Keys: 1 -> 2, 2 -> 3 + 2, 3 -> 5, 4 (stage 2, area 1) -> 100.
    struct Case {
        int level;
        int stars;
    };
    // The sum runs over the areas up to the level: 2, then 2 + 5 = 7, then 7 + 5 = 12. Stage 1
    // ends at level 4 and the cap lies one below, at 3, so levels 4 and 9 stay at 12 and never
    // reach the 100 of stage 2.
    for (const Case c : {Case{0, 0}, Case{1, 2}, Case{2, 7}, Case{3, 12}, Case{4, 12}, Case{9, 12}}) {
        SCOPED_TRACE(c.level);
        EXPECT_EQ(manager->MaxProgress(c.level), c.stars);
    }
}

TEST_F(GameManagerProgressTest, LaterStagesContinueTheAreaNumbering) {
    // Stage 2 ends at level 7, so the cap moves up to 6 and key 4 comes into range.
    SetHotelState(1, 5, 2);
    auto manager = Build();
    EXPECT_EQ(manager->MaxLevels(), 7);
    EXPECT_EQ(manager->MaxProgress(3), 12);
    // Area 1 of stage 2 becomes key 4, the three levels of stage 1 plus 1, and adds its 100 to the
    // 12 from before.
    EXPECT_EQ(manager->MaxProgress(4), 112);
    // No area has key 5 or 6, so the total stays at 112 up to the end of the stage.
    EXPECT_EQ(manager->MaxProgress(7), 112);
}

TEST_F(GameManagerProgressTest, NoMaximaWhenAProgressTableIsNotLoaded) {
    // Clears one of the tables after SetUp has loaded them all. The other rows alone would still
    // give 10 stars at level 3, but the answer must be 0 and not a partial sum.
    T::l_RestConfig::Clear();
    auto manager = Build();
    EXPECT_EQ(manager->MaxProgress(3), 0);
}

// --- Unlock limits ------------------------------------------------------------------------

TEST_F(GameManagerRulesTest, UnlockLimitsFollowHotelsOwnedAndTheLevelOfTheLimitHotel) {
    // The cases follow from these two limits. With two hotels owned, equal to the limit, hotel 2
    // must be past level 5, so 5 fails and 6 passes. Owning three unlocks without looking at the
    // level; owning one fails even at level 9.
    config.limitPetHotel = 2;
    config.limitPetLevel = 5;
    struct Case {
        const char* name;
        int hotel;
        int prestige;
        // Written into the model directly, so it need not agree with the current hotel.
        std::vector<int> owned;
        int levelOfHotel2;
        bool unlocked;
    };
    const std::vector<Case> cases = {
        {"current hotel below the limit hotel", 1, 1, {1, 2}, 9, false},
        {"later prestige stage", 1, 2, {1}, 0, true},
        {"more hotels owned than the limit", 2, 1, {1, 2, 3}, 0, true},
        {"fewer hotels owned", 2, 1, {2}, 9, false},
        {"limit hotel at its level", 2, 1, {1, 2}, 5, false},
        {"limit hotel past its level", 2, 1, {1, 2}, 6, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::PlayerPrefs::DeleteAll();
        SetHotelState(c.hotel, 1, c.prestige);
        // Has to follow SetHotelState, which saves level 1 for the current hotel and would
        // overwrite this value whenever that is hotel 2.
        Engine::PlayerPrefs::SetInt(account + "_HotelLvl2", c.levelOfHotel2);
        auto manager = Build();
        // Replaces the list after Build, because construction adds the current hotel to it and
        // would change the number owned.
        manager->Model->HotelList() = c.owned;
        EXPECT_EQ(manager->IslimitPet(), c.unlocked);
    }
}

TEST_F(GameManagerRulesTest, CourierNeedsTheStoreroomAndBoosterNeedsABoughtCleaner) {
    // With limit hotel 1 and two hotels owned, the general limit is already passed, so the answers
    // below depend on the storeroom and the cleaner alone.
    config.limitRunBrotherHotel = 1;
    config.limitChickBloodHotel = 1;
    auto manager = Build();
    manager->Model->HotelList() = {1, 2};

    EXPECT_FALSE(manager->IslimitRunBrother()) << "no storeroom";
    Level::UtilityController storeroom;
    manager->Utility = &storeroom;
    EXPECT_FALSE(manager->IslimitRunBrother()) << "storeroom not bought";
    storeroom.Model->IsPurchased = true;
    EXPECT_TRUE(manager->IslimitRunBrother());

    Level::CleanerController cleaner;
    manager->Cleaners.push_back(&cleaner);
    // Having a cleaner in the list is not enough; it must be bought.
    EXPECT_FALSE(manager->IslimitChickBlood()) << "no cleaner bought";
    cleaner.Model->IsPurchased = true;
    EXPECT_TRUE(manager->IslimitChickBlood());
    // Once seen, the bought cleaner counts for the rest of the level.
    manager->Cleaners.clear();
    // The list is empty now, so the answer can come only from what the manager remembered at the
    // previous call.
    EXPECT_TRUE(manager->IslimitChickBlood());
}

// --- Room-upgrade picks -------------------------------------------------------------------

TEST_F(GameManagerRulesTest, UpgradePicksPadPerHotelAndAreSavedAtOnce) {
    // Hotel 3 is chosen so that two hotels before it have no entry in the list.
    SetHotelState(3, 1, 1);
    {
        auto manager = Build();
        // A missing entry reads as 1, which is different from a stored 0.
        EXPECT_EQ(manager->LoadUpGrades(), 1) << "no entry for hotel 3 yet";
        manager->SaveUpGrades();
        // Entries are indexed by hotel number minus 1. Saving for hotel 3 fills the places of
        // hotels 1 and 2 with 0 and stores 1 in its own.
        EXPECT_EQ(manager->Model->UpGradesList(), (std::vector<int>{0, 0, 1}));
        EXPECT_EQ(manager->LoadUpGrades(), 1);
        manager->SaveUpGrades();
        // Saving on an existing entry raises it by one, from 1 to 2.
        EXPECT_EQ(manager->LoadUpGrades(), 2);
    }
    // A new level (the app killed and started again) reads the picks back.
    auto manager = Build();
    // The block never calls Model->Save(), so reading 2 here shows that SaveUpGrades writes to the
    // prefs itself.
    EXPECT_EQ(manager->LoadUpGrades(), 2);
    manager->UpGradesClear(3);
    // Clearing sets the entry to 0 and keeps it. Removing it would make this read 1, the answer
    // for a missing entry.
    EXPECT_EQ(manager->LoadUpGrades(), 0);
    manager->UpGradesClear(7); // no entry: nothing happens
    EXPECT_EQ(manager->Model->UpGradesList().size(), 3u);
}

// --- Special need -------------------------------------------------------------------------

class GameManagerSpecialNeedTest : public GameManagerRulesTest {
protected:
    // Builds the manager directly, because its hooks differ from the fixture's, and meets the
    // conditions for a special need: a bought storeroom, no need running and no guide showing.
    std::unique_ptr<GameManager> BuildReady() {
        GameManagerHooks hooks = Hooks();
        hooks.IsHasGuid = [](int step) { return step == 23; };
        // Captures the fixture and not the value, so a test can flip needRunning or guideShowing
        // after the manager is built.
        hooks.IsSpecialNeedRunning = [this] { return needRunning; };
        hooks.IsNeedComplete = [] { return true; };
        hooks.IsIngGuid = [this] { return guideShowing; };
        auto manager = std::make_unique<GameManager>(config, hooks);
        storeroom.Model->IsPurchased = true;
        manager->Utility = &storeroom;
        return manager;
    }
    Level::UtilityController storeroom;
    bool needRunning = false;
    bool guideShowing = false;
};

TEST_F(GameManagerSpecialNeedTest, ThresholdsTenAndFifteenWithAFiftyPercentDrawBetween) {
    auto manager = BuildReady();
    // Drops whatever was drawn before the guests arrive, so the checks below see their draws
    // alone.
    rollRanges.clear();
    // Guests 1 to 10 never ask and draw nothing.
    for (int guest = 1; guest <= 10; ++guest)
        EXPECT_FALSE(manager->IsSpecialNeed()) << guest;
    EXPECT_TRUE(rollRanges.empty());
    // Guests 11 to 15 ask when the percent roll is below 50.
    rolls = {50, 99, 50, 50};
    // The scripted rolls are 50 and above, and 50 itself fails because the roll must be below 50.
    for (int guest = 11; guest <= 14; ++guest)
        EXPECT_FALSE(manager->IsSpecialNeed()) << guest;
    // One draw for each of the four guests, from 0 up to but not including 100.
    ASSERT_EQ(rollRanges.size(), 4u);
    EXPECT_EQ(rollRanges[0], std::make_pair(0, 100));
    rolls = {99};
    EXPECT_FALSE(manager->IsSpecialNeed()) << "guest 15 with a failed roll";
    // The highest possible roll, which would fail any draw, so the need comes from passing the
    // threshold of 15.
    rolls = {99};
    EXPECT_TRUE(manager->IsSpecialNeed()) << "guest 16 always asks";
    // A special need restarts the count.
    for (int guest = 1; guest <= 10; ++guest)
        EXPECT_FALSE(manager->IsSpecialNeed()) << guest;
    // Ten plain guests and then a draw show that the count began again at zero; 49 is the highest
    // roll that succeeds.
    rolls = {49};
    EXPECT_TRUE(manager->IsSpecialNeed()) << "guest 11 with a successful roll";
}

TEST_F(GameManagerSpecialNeedTest, ABoughtCourierOrHighProbabilityUsesTwoAndFive) {
    auto manager = BuildReady();
    Level::RunBrotherController courier;
    courier.IsPurchased = true;
    manager->RunBrother = &courier;
    // Each roll would fail, so the need of the sixth guest can come only from passing the upper
    // threshold of 5. The first two guests are at or below the lower one, 2.
    rolls = {99, 99, 99, 99, 99, 99};
    EXPECT_FALSE(manager->IsSpecialNeed());
    EXPECT_FALSE(manager->IsSpecialNeed());
    EXPECT_FALSE(manager->IsSpecialNeed()) << "third guest, failed roll";
    EXPECT_FALSE(manager->IsSpecialNeed());
    EXPECT_FALSE(manager->IsSpecialNeed());
    EXPECT_TRUE(manager->IsSpecialNeed()) << "sixth guest always";

    // Takes the courier away, so the low thresholds that follow are due to the flag alone.
    manager->RunBrother = nullptr;
    manager->SetIsSpecialNeedhighProbability(true);
    // One roll is scripted for three guests. It is meant for the third, since the first two are
    // not past the threshold of 2 and draw nothing.
    rolls = {10};
    for (int guest = 1; guest <= 2; ++guest)
        EXPECT_FALSE(manager->IsSpecialNeed());
    EXPECT_TRUE(manager->IsSpecialNeed()) << "third guest, successful roll";
}

TEST_F(GameManagerSpecialNeedTest, MustFlagAndTheConditionsBeforeAnyCount) {
    auto manager = BuildReady();
    manager->SetIsSpecialNeedMust(true);
    EXPECT_TRUE(manager->IsSpecialNeedMust());
    // The very first guest asks, long before the threshold, and the flag is used up by it.
    EXPECT_TRUE(manager->IsSpecialNeed()) << "the must flag gives the next guest a need";
    EXPECT_FALSE(manager->IsSpecialNeedMust());

    needRunning = true;
    manager->SetIsSpecialNeedMust(true);
    EXPECT_FALSE(manager->IsSpecialNeedMust()) << "not stored while a need runs";
    // Twenty guests go past the upper threshold of 15, so it is the running need that holds them
    // back and not a low count.
    for (int guest = 1; guest <= 20; ++guest)
        EXPECT_FALSE(manager->IsSpecialNeed());
    needRunning = false;

    // In hotel 1 a showing guide step keeps guests plain but still counts them.
    guideShowing = true;
    // Again enough guests to pass 15, which sets up the check after the guide is gone.
    for (int guest = 1; guest <= 20; ++guest)
        EXPECT_FALSE(manager->IsSpecialNeed());
    guideShowing = false;
    // A failing roll, so the guest asks only because the count is already beyond the upper
    // threshold.
    rolls = {99};
    EXPECT_TRUE(manager->IsSpecialNeed()) << "the count went on while the guide showed";

    // The must flag set on the next line does not help: a bought storeroom is required before the
    // flag is considered.
    storeroom.Model->IsPurchased = false;
    manager->SetIsSpecialNeedMust(true);
    EXPECT_FALSE(manager->IsSpecialNeed()) << "no storeroom bought";
}

// --- Sharing ---------------------------------------------------------------------------------

TEST_F(GameManagerRulesTest, ShareIndexIsClampedBetweenMinusTenAndFive) {
    auto manager = Build();
    // One call more than it takes to reach the lower bound, so the last one runs into the clamp.
    for (int i = 0; i < 11; ++i)
        manager->SetShareProbability(true);
    EXPECT_EQ(manager->RandomShareIndex(), -10);
    // Each share is reported, including the last, which no longer moves the index.
    EXPECT_EQ(shareClicks, 11);
    // The chance behaves as 10 plus the index, so -10 gives 0 percent and even the lowest roll
    // fails.
    rolls = {0};
    EXPECT_FALSE(manager->GetShareProbability()) << "a chance of 0 percent";

    // More than enough calls to climb from -10 to the upper bound and stay there.
    for (int i = 0; i < 30; ++i)
        manager->SetShareProbability(false);
    EXPECT_EQ(manager->RandomShareIndex(), 5);
    // At index 5 the chance is 15 percent and the roll must be below it: 14 passes and 15 does
    // not.
    rolls = {14};
    EXPECT_TRUE(manager->GetShareProbability()) << "15 percent at most";
    rolls = {15};
    EXPECT_FALSE(manager->GetShareProbability());

    auto fresh = Build();
    for (int i = 0; i < 8; ++i)
        fresh->SetShareProbability(false);
    EXPECT_EQ(fresh->RandomShareIndex(), 5);
}

TEST_F(GameManagerRulesTest, SharingIsOfferedOnlyOnItsChannel) {
    auto manager = Build();
    // The lowest roll passes any chance above zero, so the channel alone explains the different
    // answers.
    rolls = {0};
    EXPECT_TRUE(manager->GetShareProbability());
    // Changed after Build, so the manager has to ask for the channel on each call and not remember
    // it.
    channel = "other";
    rolls = {0};
    EXPECT_FALSE(manager->GetShareProbability());
}

} // namespace
} // namespace Game::Testing
