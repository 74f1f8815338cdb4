// The advert growth fund on its shipped template: floor(rows / 3) level rows, the first reward
// free of prerequisites, the PreId chains (either prerequisite or the reward above unlocks), the
// neighbouring rows redrawn after a claim, advert claims, cells without arrows and bad rows.
#include "progression/levelprogress/AdsVerLevelProgressHudMediator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/config/ButtonType.h"
#include "data/tables/progression/l_ADLevelProConfig.h"
#include "data/tables/progression/l_FundLevelConfig.h"
#include "engine/core/Log.h"
#include "tests/progression/levelprogress/FundWindowFixture.h"

namespace Game::Testing {
namespace {

using Config::AwardType;
using UI::Hud::AdsVerLevelProgressHudMediator;
using UI::Hud::AdsVerLevelProgressHudView;
using UI::Hud::AdsVerLevelProgressItemItemView;

// Builds one reward as a table row of field names and text, the form LoadRows takes. Numbers are
// turned into text here, while `preId` goes in untouched, so two prerequisites must already be
// joined by the `{comma}` token, as in "103{comma}102". An empty `preId` means the reward waits
// for nothing. In the data below `group` is the row of the window and `level` the place within
// that row.
Row Reward(int id, int group, int level, AwardType code, int count, const char* method, const char* preId) {
    return {{"Id", std::to_string(id)},
            {"Group", std::to_string(group)},
            {"Hotel", "1"},
            {"Level", std::to_string(level)},
            {"AwardCode", std::string(Config::EnumName(code))},
            {"AwardCount", std::to_string(count)},
            {"Method", method},
            {"PreId", preId}};
}

// Ten rewards of hotel 1: three rows of three (ids 101-109) and a tenth (110, level 4) that
// makes no row. Each reward names the one before it; a row's first names the two last of the
// row above. The third of each row is claimed after an advert.
class AdsVerLevelProgressHudTest : public FundWindowFixture {
protected:
    AdsVerLevelProgressHudTest() {
        view = AddWindow<AdsVerLevelProgressHudView>("AdsVerLevelProgressHud");
        // The fund's records take their first open track from the growth fund's rows.
        LoadRows<Config::l_FundLevelConfig>({{{"Id", "1"}, {"Type", "Free"}, {"Hotel", "1"}}});
        LoadRows<Config::l_ADLevelProConfig>({
            Reward(101, 1, 1, AwardType::Cash, 100, "None", ""),
            Reward(102, 1, 2, AwardType::Pearl, 2, "None", "101"),
            Reward(103, 1, 3, AwardType::Pearl, 5, "Adv", "102"),
            Reward(104, 2, 1, AwardType::Cash, 200, "None", "103{comma}102"),
            Reward(105, 2, 2, AwardType::FamePlate, 3, "None", "104"),
            Reward(106, 2, 3, AwardType::Pearl, 10, "Adv", "105"),
            Reward(107, 3, 1, AwardType::Cash, 300, "None", "106{comma}105"),
            Reward(108, 3, 2, AwardType::FamePlate, 4, "None", "107"),
            Reward(109, 3, 3, AwardType::Pearl, 15, "Adv", "108"),
            Reward(110, 4, 1, AwardType::Cash, 400, "None", "109"),
        });
    }
    // The flag is static and outlives a test. Resetting it here also covers a test that stops
    // early on a failed ASSERT; otherwise the next test would start with adverts still waiting for
    // an answer.
    ~AdsVerLevelProgressHudTest() override { LoadResourceController::IsCloseAds = false; }

    AdsVerLevelProgressHudMediator* Open() {
        return hudManager.ShowAdditional<AdsVerLevelProgressHudMediator>();
    }
    // `level` counts from 1 and `index` from 0, so level 2, index 0 is Rows().at(1)->Cell(0),
    // reward 104. A level outside the rows, 0 included, makes at() throw. The cell pointer itself
    // is dereferenced unchecked.
    AdsVerLevelProgressItemItemView& Cell(const AdsVerLevelProgressHudMediator& window, int level,
                                          int index) {
        return *window.Rows().at(static_cast<size_t>(level - 1))->Cell(index);
    }
    // Three signs must agree: the cell's own flag, a button that can be pressed and a hidden lock.
    // A false result therefore does not tell a claimed reward from a locked one; tests that care
    // also look at `_yet` or at the claim buttons.
    static bool Claimable(const AdsVerLevelProgressItemItemView& cell) {
        return cell.isCanGet && cell._showbutton->IsInteractable() && !cell._suo->activeSelf();
    }
    // Has the hub work out the fund button again before reading it, so a change made straight to
    // the record is seen. The last ProgressBar entry is the one read, and no entry at all counts
    // as no dot.
    bool RedDot() {
        Hub().RefActionBtn_Jijin();
        const auto modes = Buttons(Config::ButtonType::ProgressBar);
        return !modes.empty() && modes.back().award;
    }

    Engine::Ref<AdsVerLevelProgressHudView> view;
};

// At level 1 just the first row is reached, so its first cell is free, its second waits for 101,
// and row 2 stays shut whatever its prerequisites are.
TEST_F(AdsVerLevelProgressHudTest, ThreeRewardsARowAndOnlyTheFirstRewardNeedsNoPrerequisite) {
    Listen(std::string(Config::ConstConfig::Event_BtnHudButton));
    AtLevel(1);
    StartLevel();
    AdsVerLevelProgressHudMediator* window = Open();
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(window->Rows().size(), 3u) << "floor(10 / 3) rows; the tenth reward is not shown";
    EXPECT_EQ(view->_content->transform().childCount(), 4) << "three rows and the lock bar";
    EXPECT_FLOAT_EQ(view->_progressLock->rect().height, 70.0f);
    // Sibling indexes start at 0: the first row holds 0 and the lock bar 1.
    EXPECT_EQ(view->_progressLock->transform().GetSiblingIndex(), 1) << "after the first row";

    EXPECT_TRUE(Claimable(Cell(*window, 1, 0)));
    EXPECT_FALSE(Claimable(Cell(*window, 1, 1))) << "waits for its prerequisite";
    EXPECT_FALSE(Cell(*window, 2, 0).isCanGet) << "an unreached row";
    EXPECT_TRUE(Shown(Cell(*window, 1, 0)._buttonGet));
    EXPECT_FALSE(Shown(Cell(*window, 1, 2)._buttonGet));
    EXPECT_TRUE(Shown(Cell(*window, 1, 2)._buttonAdsGet)) << "the third is claimed after an advert";
    EXPECT_TRUE(RedDot()) << "an unclaimed reward of a reached level, also one still waiting";
    // Writes the claims directly, without tapping a cell. That empties row 1 of unclaimed rewards,
    // while 104 to 109 remain unclaimed in rows that level 1 has not reached.
    Record().HasReceiveData = {101, 102, 103};
    EXPECT_FALSE(RedDot()) << "the rewards of unreached levels do not count";
}

TEST_F(AdsVerLevelProgressHudTest, AClaimIsSavedWithItsRewardAndUnlocksTheRewardsAroundIt) {
    // Level 3 reaches all three rows, so from here on a locked cell can be put down to its
    // prerequisites alone.
    AtLevel(3);
    StartLevel();
    AdsVerLevelProgressHudMediator* window = Open();
    ASSERT_NE(window, nullptr);
    const int cash = Model().Cash();
    ASSERT_FALSE(Claimable(Cell(*window, 2, 0)));

    // Claims 101, worth 100 cash. Reward 102 names 101 as its prerequisite. Reward 104 names 103
    // and 102, both still unclaimed, so it can open just because 101 sits directly above it.
    ASSERT_TRUE(Tap(Cell(*window, 1, 0)));
    EXPECT_EQ(Model().Cash(), cash + 100);
    EXPECT_EQ(Saved()->LevelProgressStorageList().at(0).HasReceiveData, (std::vector<int>{101}))
        << "on disk with the reward before it has flown in";
    EXPECT_EQ(Saved()->Cash(), cash + 100);
    EXPECT_TRUE(Shown(Cell(*window, 1, 0)._yet));
    EXPECT_FALSE(Tap(Cell(*window, 1, 0))) << "claimed for good";
    EXPECT_TRUE(Claimable(Cell(*window, 1, 1))) << "the next of its row";
    EXPECT_TRUE(Claimable(Cell(*window, 2, 0))) << "and the one below it, in the next row at once";
    EXPECT_TRUE(Cell(*window, 1, 0).arrowRightPulses) << "towards the reward it unlocked";
    EXPECT_TRUE(Cell(*window, 1, 0).arrowDownPulses);
    // Reward 105 stays locked: neither 104, its prerequisite, nor 102, the reward above it, is
    // claimed yet.
    EXPECT_FALSE(Claimable(Cell(*window, 2, 1)));

    ASSERT_TRUE(Tap(Cell(*window, 1, 1)));
    EXPECT_FALSE(Cell(*window, 1, 0).arrowRightPulses) << "its next reward is claimed";
    // Adverts are off in this game: an advert reward is granted at once.
    const int pearls = Model().Pearl();
    // Reward 103 became claimable through the claim of 102 just above; without that step this tap
    // would fail.
    ASSERT_TRUE(Tap(Cell(*window, 1, 2)));
    EXPECT_EQ(Model().Pearl(), pearls + 5);
    EXPECT_FALSE(Shown(Cell(*window, 1, 2)._buttonAdsGet));
}

struct ChainCase {
    const char* name;
    // Reward ids put into the record before the window is opened.
    std::vector<int> claimed;
    bool claimable; // reward 104 (PreId 103, 102; above it 101)
};

void PrintTo(const ChainCase& c, std::ostream* out) {
    *out << c.name;
}

class AdsVerChainTest : public AdsVerLevelProgressHudTest, public testing::WithParamInterface<ChainCase> {};

TEST_P(AdsVerChainTest, EitherPrerequisiteOrTheRewardAboveUnlocks) {
    const ChainCase& c = GetParam();
    AtLevel(2);
    StartLevel();
    // This call is more than a check: the first look at the fund data makes the record. Record()
    // reads element 0 of the list with at(), which throws while the list is empty.
    ASSERT_NE(Hub().GetLevelProgressData(), nullptr);
    // Set before Open(), so the cells are first drawn from these claims and no tap or redraw takes
    // part in the result.
    Record().HasReceiveData = c.claimed;
    AdsVerLevelProgressHudMediator* window = Open();
    ASSERT_NE(window, nullptr);
    // Level 2 reaches the row of reward 104, which leaves the chain as the one thing that decides.
    EXPECT_EQ(Claimable(Cell(*window, 2, 0)), c.claimable);
}

// Each unlocking case claims a single id, which shows that one is enough: {102} opens 104 although
// 103 is missing. Reward 105 comes after 104 in the chain, so having it claimed opens nothing
// backwards.
const ChainCase kChainCases[] = {
    {"NothingClaimed", {}, false},   {"FirstPrerequisite", {103}, true},  {"SecondPrerequisite", {102}, true},
    {"TheRewardAbove", {101}, true}, {"AnUnrelatedReward", {105}, false},
};

// The case name becomes part of the test name, so it must be unique and hold no spaces or
// punctuation.
INSTANTIATE_TEST_SUITE_P(Chains, AdsVerChainTest, testing::ValuesIn(kChainCases),
                         [](const testing::TestParamInfo<ChainCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(AdsVerLevelProgressHudTest, AnAdvertThatFailsOrIsPendingClaimsNothing) {
    AtLevel(1);
    StartLevel();
    ASSERT_NE(Hub().GetLevelProgressData(), nullptr);
    // 102 is the prerequisite of 103, so the advert cell starts out claimable and the advert alone
    // stands between the tap and the reward.
    Record().HasReceiveData = {101, 102};
    AdsVerLevelProgressHudMediator* window = Open();
    ASSERT_NE(window, nullptr);
    // With the flag true a claim has to wait for the advert's answer; with false, as in the claim
    // test above, it is granted within the tap.
    LoadResourceController::IsCloseAds = true;
    const int pearls = Model().Pearl();
    // The tap itself goes through, since the button can be pressed. What must not happen yet is
    // the payment of the 5 pearls.
    ASSERT_TRUE(Tap(Cell(*window, 1, 2)));
    EXPECT_EQ(Model().Pearl(), pearls) << "the advert has not answered";
    Hub().AdsFailed();
    EXPECT_EQ(Model().Pearl(), pearls);
    EXPECT_TRUE(Claimable(Cell(*window, 1, 2))) << "the cell keeps its state";
}

TEST_F(AdsVerLevelProgressHudTest, ACellWithoutArrowsIsClaimableOnceItsRowIsReached) {
    AtLevel(2);
    StartLevel();
    AdsVerLevelProgressHudMediator* window = Open();
    ASSERT_NE(window, nullptr);
    AdsVerLevelProgressItemItemView& direct = Cell(*window, 2, 1);
    AdsVerLevelProgressItemItemView& advert = Cell(*window, 2, 2);
    // Takes the arrows from rewards 105 and 106. Nothing is claimed in this test, so with their
    // arrows both would still wait for a prerequisite.
    for (AdsVerLevelProgressItemItemView* cell : {&direct, &advert}) {
        cell->_arrow_r = nullptr;
        cell->_arrow_d = nullptr;
    }
    // Redraws the second row. The cells were last drawn in Open(), when they still had their
    // arrows, and removing those does not change `isCanGet` by itself.
    window->Rows()[1]->UnLockClick();
    ASSERT_TRUE(direct.isCanGet) << "no prerequisite claimed, yet claimable";
    ASSERT_TRUE(Tap(direct));
    EXPECT_TRUE(Shown(direct._buttonGet)) << "the direct claim button stays, dimmed";
    EXPECT_FALSE(direct._showbutton->IsInteractable());
    ASSERT_TRUE(Tap(advert));
    EXPECT_FALSE(Shown(advert._buttonAdsGet)) << "the advert claim button goes";
}

TEST_F(AdsVerLevelProgressHudTest, ALevelWithFewerThanThreeRewardsIsLoggedAndLeftEmpty) {
    // Six rewards give floor(6 / 3) = 2 rows. Group 2 has two rewards instead of three and is the
    // bad row; group 3, with its single reward, lies beyond the row count.
    LoadRows<Config::l_ADLevelProConfig>({
        Reward(101, 1, 1, AwardType::Cash, 100, "None", ""),
        Reward(102, 1, 2, AwardType::Pearl, 2, "None", "101"),
        Reward(103, 1, 3, AwardType::Pearl, 5, "None", "102"),
        Reward(104, 2, 1, AwardType::Cash, 200, "None", "103"),
        Reward(105, 2, 2, AwardType::Cash, 200, "None", "104"),
        Reward(107, 3, 1, AwardType::Cash, 300, "None", "105"),
    });
    AtLevel(2);
    StartLevel();
    // Must exist before Open(), because the rows are filled, and the error logged, while the
    // window opens.
    Engine::LogCapture log;
    AdsVerLevelProgressHudMediator* window = Open();
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(window->Rows().size(), 2u);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "数据有问题"));
    EXPECT_EQ(window->Rows()[0]->_lvText->text, "1");
    EXPECT_EQ(window->Rows()[1]->_lvText->text, "") << "the row keeps its template state";
}

} // namespace
} // namespace Game::Testing
