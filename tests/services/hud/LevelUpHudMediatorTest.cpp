/*
 * Plays the level-up window against small hand-written tables and follows the rewards into the
 * award window that comes after it. A test sets the player's pearls or rides, calls ReachLevel to
 * store a level and open the window, then presses a button by its path and reads the model, the
 * widgets and the two windows' open states. The fixture also counts the level and progress events,
 * which tell whether the game was told to redraw. Time moves only when a test runs it, so the
 * award window's delays can be checked from both sides.
 */
#include "services/hud/LevelUpHudMediator.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "data/model/GameModel.h"
#include "data/tables/progression/l_AwardConfig.h"
#include "data/tables/progression/l_LevelUpConfig.h"
#include "services/hud/ComAwardHudMediator.h"
#include "tests/services/hud/PlayWindowFixture.h"

namespace Game::Testing {
namespace {

using Config::AwardType;
using Config::l_AwardConfig;
using UI::Hud::ComAwardHudMediator;
using UI::Hud::ComAwardHudView;
using UI::Hud::LevelUpHudMediator;
using UI::Hud::LevelUpHudView;

// Paths of the buttons below a window's root, as Press expects them. The first three belong to the
// level-up window and the last one to the award window.
constexpr const char* kGet = "Panel/GetButton";
constexpr const char* kDiaGet = "Panel/DiaGetButton";
constexpr const char* kVideoGet = "Panel/VideoGetButton";
constexpr const char* kSure = "Panel/SureButton";

// Hotel 1: level 2 gives 3 pearls and 1 fame plate (group 102) and wall 1; level 3 shares the
// group; level 4 gives only ride 5 (group 104) and a wall without a picture; level 5 gives nothing.
class LevelUpHudTest : public PlayWindowFixture {
protected:
    LevelUpHudTest() {
        LoadRows<Config::l_LevelUpConfig>({
            {{"Id", "1"}, {"Level", "2"}, {"AwardGroup", "102"}, {"UnlockWall", "1"}, {"Hotel", "1"}},
            {{"Id", "2"}, {"Level", "3"}, {"AwardGroup", "102"}, {"UnlockWall", "2"}, {"Hotel", "1"}},
            {{"Id", "3"}, {"Level", "4"}, {"AwardGroup", "104"}, {"UnlockWall", "99"}, {"Hotel", "1"}},
            {{"Id", "4"}, {"Level", "5"}, {"AwardGroup", "105"}, {"UnlockWall", "4"}, {"Hotel", "1"}},
        });
        LoadRows<l_AwardConfig>({
            {{"Id", "1"}, {"Group", "102"}, {"AwardCode", "Pearl"}, {"AwardCount", "3"}},
            {{"Id", "2"}, {"Group", "102"}, {"AwardCode", "FamePlate"}, {"AwardCount", "1"}},
            {{"Id", "3"}, {"Group", "104"}, {"AwardCode", "Carrier"}, {"AwardCount", "5"}},
        });
        award = AddWindow<ComAwardHudView>("ComAwardHud");
        levelUp = AddWindow<LevelUpHudView>("LevelUpHud");
        // Three ride templates make three the full number of rides, which is the ceiling the last
        // ride test relies on.
        gameView->Ride.assign(3, Engine::Template("Prefabs/Rides/Ride"));
        StartLevel();
        // Subscribed after StartLevel, so events raised while the level starts are not counted.
        manager->LEVEL_CHANGED += {this, [this](int) { ++levelChanges; }};
        manager->PROGRESS_CHANGED += {this, [this](int) { ++progressChanges; }};
    }
    ~LevelUpHudTest() override {
        hudManager.ClearAdditional();
        // The rows live in a static table and would otherwise still be there for the next test.
        Config::l_LevelUpConfig::Clear();
    }

    // The flying stars have stored the new level and open the window.
    void ReachLevel(int level) {
        // The level is saved before the window opens, because the window reads its row for the
        // level the model holds.
        Model().SaveLvl(level);
        hudManager.ShowAdditional<LevelUpHudMediator>();
    }
    bool LevelUpOpen() const { return hudManager.IsAdditionalHud<LevelUpHudMediator>(); }
    bool AwardOpen() const { return hudManager.IsAdditionalHud<ComAwardHudMediator>(); }
    const ComAwardHudMediator* AwardWindow() const {
        for (int i = 0; i < hudManager.AdditionalCount(); ++i)
            if (auto* window = dynamic_cast<const ComAwardHudMediator*>(hudManager.AdditionalAt(i)))
                return window;
        // Null while no award window is open, so callers make sure of that first.
        return nullptr;
    }
    // Adds up the rows of one type in the open award window. The sum is the same whether a doubled
    // reward has a higher count or appears twice: 3 pearls doubled give 6 either way.
    int Count(AwardType type) const {
        int total = 0;
        for (const l_AwardConfig& reward : AwardWindow()->Awards)
            if (reward.AwardCode == type) total += reward.AwardCount;
        return total;
    }

    Engine::Ref<ComAwardHudView> award;
    Engine::Ref<LevelUpHudView> levelUp;
    int levelChanges = 0;
    int progressChanges = 0;
};

TEST_F(LevelUpHudTest, ThreePearlsDoubleTheRewardsAndTheAwardWindowGrantsThemAfterItsDelay) {
    // Exactly the price, the boundary at which the purchase still goes through and leaves 0
    // pearls.
    Model().SetPearl(3);
    ReachLevel(2);
    EXPECT_TRUE(manager->IsPanelHoldProgress);
    EXPECT_EQ(TextAt(*levelUp, "Panel/Level"), "2");
    EXPECT_EQ(TextAt(*levelUp, "Panel/DiaGetButton/Price"), "3");
    EXPECT_EQ(levelUp->_doublePriceText->color, Engine::Color(1, 1, 1, 1)) << "exactly enough pearls: white";
    EXPECT_TRUE(Shown(*levelUp, "Panel/Wall"));
    // The picture's name joins the row's hotel 1 and its UnlockWall 1.
    EXPECT_EQ(levelUp->_itemWallSprite->sprite, "UITexture/wall/hotel1wall1");
    // Group 102 holds no Carrier row, so there is no ride to show.
    EXPECT_FALSE(Shown(*levelUp, "Panel/Ride"));

    ASSERT_TRUE(Press(*levelUp, kDiaGet));
    EXPECT_EQ(Model().Pearl(), 0);
    EXPECT_FALSE(LevelUpOpen());
    ASSERT_TRUE(AwardOpen());
    EXPECT_EQ(Count(AwardType::Pearl), 6);
    EXPECT_EQ(Count(AwardType::FamePlate), 2);
    // The window doubled copies, so a later window for the same group starts from 3 again.
    EXPECT_EQ(l_AwardConfig::FindGroup(102)[0]->AwardCount, 3) << "the table keeps its values";

    // The button refuses a press after 1.0 s and accepts one after 1.0 + 0.6 = 1.6 s, which places
    // the end of the delay between the two.
    RunSeconds(1.0f);
    EXPECT_FALSE(Press(*award, kSure));
    RunSeconds(0.6f);
    // Read before the press, so the check below measures the gain of 2 whatever number the player
    // started with.
    const int plates = Model().FamePlate();
    ASSERT_TRUE(Press(*award, kSure));
    EXPECT_EQ(Model().Pearl(), 6);
    EXPECT_EQ(Domain::GameModel::Load(config)->Pearl(), 6) << "a reload shows the grant";
    EXPECT_EQ(Domain::GameModel::Load(config)->FamePlate(), plates + 2);

    // Reset after the grant, so the two counts below cover just the closing of the award window.
    levelChanges = progressChanges = 0;
    RunSeconds(0.55f);
    EXPECT_FALSE(AwardOpen());
    EXPECT_FALSE(manager->IsPanelHoldProgress) << "the pads take cash again";
    EXPECT_EQ(levelChanges, 1);
    EXPECT_EQ(progressChanges, 1);
}

TEST_F(LevelUpHudTest, TooFewPearlsShowRedAndAToastAndKeepTheWindowOpen) {
    // One pearl below the price of 3, the nearest amount that has to be refused.
    Model().SetPearl(2);
    ReachLevel(2);
    EXPECT_EQ(levelUp->_doublePriceText->color, Engine::Color(1, 0, 0, 1));
    ASSERT_TRUE(Press(*levelUp, kDiaGet));
    EXPECT_EQ(Model().Pearl(), 2);
    EXPECT_TRUE(LevelUpOpen());
    EXPECT_FALSE(AwardOpen());
    EXPECT_EQ(ToastLines(), std::vector<std::string>{"珍珠不足!"});
}

// Two levels that share a reward group, one taken plainly, one doubled by an advert: each
// window multiplies only its own copies.
TEST_F(LevelUpHudTest, TakeAndAdvertMultiplyOnlyTheirOwnCopies) {
    ReachLevel(2);
    ASSERT_TRUE(Press(*levelUp, kGet));
    EXPECT_EQ(Count(AwardType::Pearl), 3);
    // Closed without its button, so the second half of the test finds a new award window and not
    // this one.
    hudManager.HideAdditional<ComAwardHudMediator>();

    ReachLevel(3);
    ASSERT_TRUE(Press(*levelUp, kVideoGet)) << "adverts are granted at once here";
    ASSERT_TRUE(AwardOpen());
    // Twice the table's 3, counted from the table and not from the copies the first window held.
    EXPECT_EQ(Count(AwardType::Pearl), 6);
    EXPECT_EQ(Count(AwardType::FamePlate), 2);
    EXPECT_FALSE(LevelUpOpen());
}

// A Carrier row's AwardCount is the number of the ride, not an amount: 5 picks the picture ride_5,
// while the count of unlocked rides grows by one, from 1 to 2.
TEST_F(LevelUpHudTest, ARideOnlyLevelUnlocksTheRideAtOnceAndItsAwardWindowClosesEmpty) {
    Model().SetContainer(1);
    ReachLevel(4);
    // Checked before any button is pressed, which shows that opening the window is what unlocks
    // the ride.
    EXPECT_EQ(Model().Container(), 2);
    EXPECT_EQ(Domain::GameModel::Load(config)->Container(), 2) << "saved at the opening";
    EXPECT_TRUE(Shown(*levelUp, "Panel/Ride"));
    EXPECT_EQ(levelUp->_itemRideSprite->sprite, "UITexture/ride/ride_5");
    EXPECT_FALSE(Shown(*levelUp, "Panel/Wall")) << "wall 99 has no picture";

    ASSERT_TRUE(Press(*levelUp, kGet));
    EXPECT_FALSE(AwardOpen()) << "no ride in the award list, so it is empty";
    EXPECT_FALSE(LevelUpOpen());
    EXPECT_FALSE(manager->IsPanelHoldProgress);
    EXPECT_EQ(Model().Container(), 2) << "the ride is not unlocked twice";
}

TEST_F(LevelUpHudTest, WithEveryRideUnlockedARideRewardKeepsTheCount) {
    // All three templates are already unlocked, so the reward of level 4 has nothing to add.
    Model().SetContainer(3);
    ReachLevel(4);
    EXPECT_EQ(Model().Container(), 3);
}

// A level without rewards, or without a row, closes at once and lets the pads go on.
struct NoRewardCase {
    const char* name;
    int level;
};

// Readable case names in the test list.
void PrintTo(const NoRewardCase& c, std::ostream* out) {
    *out << c.name;
}

// Runs the same checks for each NoRewardCase on the full fixture, with its tables, windows and
// event counters.
class LevelUpWithoutRewardsTest : public LevelUpHudTest, public testing::WithParamInterface<NoRewardCase> {};

// Nothing is pressed here: the one level event and the one progress event come from ReachLevel
// alone.
TEST_P(LevelUpWithoutRewardsTest, ClosesAtOnceLeavingTheHoldOffAndRedraws) {
    ReachLevel(GetParam().level);
    EXPECT_FALSE(LevelUpOpen());
    EXPECT_FALSE(AwardOpen());
    EXPECT_FALSE(manager->IsPanelHoldProgress);
    EXPECT_EQ(levelChanges, 1);
    EXPECT_EQ(progressChanges, 1);
}

// Level 5 has a row, but its group 105 has no rewards. Level 9 has no row at all. Both have to end
// the same way.
INSTANTIATE_TEST_SUITE_P(Levels, LevelUpWithoutRewardsTest,
                         testing::Values(NoRewardCase{"EmptyGroup", 5}, NoRewardCase{"NoRow", 9}),
                         [](const testing::TestParamInfo<NoRewardCase>& info) {
                             // Becomes part of the test's name, so case names have to be unique
                             // and free of spaces and punctuation.
                             return std::string(info.param.name);
                         });

} // namespace
} // namespace Game::Testing
