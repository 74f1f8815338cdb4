// The advert pass card on its shipped template: its high track open to every player, high
// rewards chained in level order by their arrows, the advert claim, and the level-up's refusals.
#include "progression/passcard/AdsVerPassCardHudMediator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "progression/passcard/AdsVerPassCardItemItemView.h"
#include "progression/passcard/PassCardHudMediator.h"
#include "progression/passcard/PassCardHudView.h"
#include "progression/shop/ShoppingHudMediator.h"
#include "tests/progression/passcard/PassCardWindowFixture.h"

namespace Game::Testing {
namespace {

using UI::Hud::AdsVerPassCardHudMediator;
using UI::Hud::AdsVerPassCardHudView;
using UI::Hud::AdsVerPassCardItemItemView;

// Drives the advert pass card over the fixture's five levels, where level n's high reward is n
// pearls and level 3's is taken by an advert. A test first sets the stored card or the purse, then
// opens the window, presses its buttons and reads the results back from the model and the view.
class AdsVerPassCardHudTest : public PassCardWindowFixture {
protected:
    AdsVerPassCardHudTest() { view = AddWindow<AdsVerPassCardHudView>("AdsVerPassCardHud"); }
    // The flag is static and outlives the fixture. Cleared here, it is reset even when a test that
    // turned it on stops early at a failed ASSERT.
    ~AdsVerPassCardHudTest() override { LoadResourceController::IsCloseAds = false; }

    AdsVerPassCardHudMediator& Open() { return *hudManager.ShowAdditional<AdsVerPassCardHudMediator>(); }
    // The cast is to a reference, so a row built with another item type throws std::bad_cast
    // instead of handing the test a null pointer.
    static AdsVerPassCardItemItemView& High(const UI::Hud::PassCardList& list, int level) {
        return dynamic_cast<AdsVerPassCardItemItemView&>(ItemOf(list, level, true));
    }

    Engine::Ref<AdsVerPassCardHudView> view;
};

TEST_F(AdsVerPassCardHudTest, TheFirstOpeningOpensTheHighTrackForThePassCardToo) {
    ASSERT_FALSE(Card().isGetHigh);
    Open();
    EXPECT_TRUE(Card().isGetHigh);
    // The advert window has to be gone before the standard one opens: what that one shows can then
    // come only from the stored card.
    hudManager.ClearAdditional();

    Engine::Ref<UI::Hud::PassCardHudView> standard = AddWindow<UI::Hud::PassCardHudView>("PassCardHud");
    UI::Hud::PassCardHudMediator& window = *hudManager.ShowAdditional<UI::Hud::PassCardHudMediator>();
    EXPECT_TRUE(standard->_highUnLock->activeSelf());
    EXPECT_FALSE(standard->_buyHighButton->gameObject().activeSelf());
    EXPECT_TRUE(Claimable(window.List(), 1, true));
}

TEST_F(AdsVerPassCardHudTest, HighRewardsOpenInLevelOrderAndAClaimOpensTheNextOneAtOnce) {
    AtLevel(4);
    AdsVerPassCardHudMediator& window = Open();
    const UI::Hud::PassCardList& list = window.List();
    EXPECT_TRUE(Claimable(list, 1, true));
    EXPECT_FALSE(Claimable(list, 2, true)) << "level 1's high reward comes first";
    EXPECT_TRUE(High(list, 2)._suo->activeSelf());
    EXPECT_FALSE(High(list, 1)._arrow->gameObject().activeSelf()) << "level 1 has no arrow";
    EXPECT_TRUE(High(list, 2)._arrow->gameObject().activeSelf());
    EXPECT_EQ(High(list, 2)._arrow->color, High(list, 2)._color_an);
    EXPECT_FALSE(High(list, 5)._arrow->gameObject().activeSelf()) << "beyond the next level";
    // Free rewards do not wait for one another. All four reached levels are open while the high
    // track offers only level 1.
    for (int level = 1; level <= 4; ++level) EXPECT_TRUE(Claimable(list, level, false)) << "free " << level;

    const int pearls = Model().Pearl();
    ASSERT_TRUE(Press(High(list, 1)._buttonGet));
    EXPECT_EQ(Model().Pearl(), pearls + 1);
    // The same list is read again without reopening, so the claim of level 1 must itself have
    // redrawn the row of level 2 and turned its arrow white.
    EXPECT_TRUE(Claimable(list, 2, true)) << "opened in the same window";
    EXPECT_EQ(High(list, 2)._arrow->color, Engine::Color::white());
    EXPECT_FALSE(Claimable(list, 3, true));
}

TEST_F(AdsVerPassCardHudTest, AnAdvertRewardShowsOnlyItsAdvertButtonAndIsClaimedOnlyByAWatchedAdvert) {
    AtLevel(3);
    // With levels 1 and 2 already claimed, the chain has reached level 3, the one whose high
    // reward needs an advert.
    Card().highCards = {1, 2};
    LoadResourceController::IsCloseAds = true; // real adverts: the answer comes from the channel
    AdsVerPassCardHudMediator& window = Open();
    AdsVerPassCardItemItemView& item = High(window.List(), 3);
    EXPECT_FALSE(item._buttonGet->gameObject().activeSelf());
    ASSERT_TRUE(CanPress(item._buttonAdsGet));
    // Read once and compared after each answer: an advert closed early and a failed one both leave
    // this figure, and only the completed one adds level 3's 3 pearls.
    const int pearls = Model().Pearl();

    ASSERT_TRUE(Press(item._buttonAdsGet));
    Hub().AdsClose(); // closed before its end
    EXPECT_EQ(Model().Pearl(), pearls);
    // This second press also shows that an advert closed early leaves the button usable.
    ASSERT_TRUE(Press(item._buttonAdsGet));
    Hub().AdsFailed();
    EXPECT_EQ(Model().Pearl(), pearls);
    EXPECT_TRUE(CanPress(item._buttonAdsGet)) << "still waiting";

    ASSERT_TRUE(Press(item._buttonAdsGet));
    Hub().AdsComplete();
    Hub().AdsClose();
    EXPECT_EQ(Model().Pearl(), pearls + 3);
    EXPECT_EQ(Card().highCards, (std::vector<int>{1, 2, 3}));
    EXPECT_FALSE(item._buttonAdsGet->gameObject().activeSelf());
    EXPECT_TRUE(item._yet->activeSelf());
}

TEST_F(AdsVerPassCardHudTest, AnAdvertAnsweredAfterTheWindowClosedClaimsNothing) {
    AtLevel(3);
    Card().highCards = {1, 2};
    LoadResourceController::IsCloseAds = true;
    AdsVerPassCardHudMediator& window = Open();
    ASSERT_TRUE(Press(High(window.List(), 3)._buttonAdsGet));
    // The window closes while its advert is still pending, so the answer below arrives when there
    // is no row left to claim for.
    hudManager.ClearAdditional();
    RunFrames(1); // the rows are gone
    const int pearls = Model().Pearl();
    Hub().AdsComplete();
    Hub().AdsClose();
    EXPECT_EQ(Model().Pearl(), pearls);
    EXPECT_EQ(Card().highCards, (std::vector<int>{1, 2}));
}

TEST_F(AdsVerPassCardHudTest, ShortOfPearlsEachTapShowsTheToastAndDuringTheAnimationTapsAreIgnored) {
    // One step costs 3 pearls, so 2 is just short. The 6 set further down pay for exactly two
    // steps: 6 to 3, then 3 to 0.
    Model().SetPearl(2);
    Open();
    ASSERT_TRUE(Press(view->_buyUpButton));
    ASSERT_TRUE(Press(view->_buyUpButton));
    EXPECT_EQ(ToastLines(), (std::vector<std::string>{"珍珠不足!", "珍珠不足!"}));
    EXPECT_EQ(Card().lvl, 1);
    EXPECT_FALSE(hudManager.IsAdditionalHud<UI::Hud::ShoppingHudMediator>());

    Model().SetPearl(6);
    ASSERT_TRUE(Press(view->_buyUpButton));
    EXPECT_EQ(Card().lvl, 2);
    // Press still returns true, as the button stays pressable during the animation. It is the
    // window that ignores the tap, so no pearls go.
    ASSERT_TRUE(Press(view->_buyUpButton));
    EXPECT_EQ(Model().Pearl(), 3) << "the second tap fell in the row animation";
    EXPECT_EQ(Card().lvl, 2);
    // Long enough for the row animation to end, after which the next tap counts again.
    RunSeconds(1.1f);
    ASSERT_TRUE(Press(view->_buyUpButton));
    EXPECT_EQ(Model().Pearl(), 0);
    EXPECT_EQ(Card().lvl, 3);
}

} // namespace
} // namespace Game::Testing
