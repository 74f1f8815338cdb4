// The pass card on its shipped template: the rows and the marker, claims saved with their
// reward, the high-track unlock, the level-up for pearls and its animation, the season
// countdown and the window's closing.
#include "progression/passcard/PassCardHudMediator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "data/tables/progression/l_PersonPifuConfig.h"
#include "framework/core/TimeUtil.h"
#include "progression/shop/ShopWindows.h"
#include "progression/shop/ShoppingHudMediator.h"
#include "progression/shop/ShoppingHudView.h"
#include "services/hud/ComAwardHudMediator.h"
#include "services/hud/ComAwardHudView.h"
#include "tests/progression/passcard/PassCardWindowFixture.h"

namespace Game::Testing {
namespace {

using UI::Hud::PassCardHudMediator;
using UI::Hud::PassCardHudView;

// Drives the standard pass card over the fixture's five levels of 100 points. Tests prepare the
// stored card before opening, since the window draws from it, then press buttons through the
// fixture's Press, which refuses a hidden or disabled one. Results are read from the view, the
// model and, where saving matters, the file on disk.
class PassCardHudTest : public PassCardWindowFixture {
protected:
    PassCardHudTest() { view = AddWindow<PassCardHudView>("PassCardHud"); }

    PassCardHudMediator& Open() { return *hudManager.ShowAdditional<PassCardHudMediator>(); }
    bool IsOpen() const { return hudManager.IsAdditionalHud<PassCardHudMediator>(); }
    // Where the marker stands among the list's children; -1 when hidden or outside the list.
    int MarkerAt() const {
        const Engine::Transform& marker = view->_progressLock->transform();
        // Rows run from level 5 at index 0 down to level 1, and the marker is a child among them,
        // directly above the row of the current level. Its index is therefore Levels minus the
        // level: at level 2 the children are 5, 4, 3, marker, 2, 1, which gives 3.
        if (!view->_progressLock->activeSelf() || marker.parent().Get() != &view->_content->transform()) return -1;
        return marker.GetSiblingIndex();
    }

    Engine::Ref<PassCardHudView> view;
};

TEST_F(PassCardHudTest, ANewRecordOpensAtLevelOneWithItsFreeRewardClaimableAndTheHighOneLocked) {
    PassCardHudMediator& window = Open();
    const UI::Hud::PassCardList& list = window.List();
    ASSERT_EQ(list.Slots().size(), static_cast<size_t>(Levels));
    EXPECT_EQ(list.Slots().front()->_lvText->text, "5") << "the highest level at the top";
    EXPECT_EQ(list.Slots().back()->_lvText->text, "1");
    EXPECT_EQ(MarkerAt(), Levels - 1) << "between level 2 above and level 1 below";
    EXPECT_EQ(TextAt(*view, "Header/FreeName"), "免费版");
    EXPECT_EQ(TextAt(*view, "Header/HighName"), "至尊版");
    EXPECT_EQ(TextAt(*view, "Header/Next"), "2");
    EXPECT_EQ(TextAt(*view, "Header/Progress"), "0/100");

    EXPECT_TRUE(Claimable(list, 1, false));
    EXPECT_FALSE(Claimable(list, 1, true)) << "the high track is locked";
    EXPECT_TRUE(ItemOf(list, 1, true)._suo->activeSelf());
    EXPECT_FALSE(Claimable(list, 2, false)) << "level 2 is not reached";
    // Only the row of the current level carries the fire, and a level not yet reached has its
    // toggle off.
    EXPECT_EQ(RowOf(list, 1)._lvView->_fire->activeSelf(), true) << "the current level";
    EXPECT_FALSE(RowOf(list, 2)._lvView->_statetog->isOn());
}

TEST_F(PassCardHudTest, AClaimedRewardIsOnDiskWithItsClaimBeforeItsFlightLandsAndCannotBeClaimedAgain) {
    AtLevel(2);
    const int cash = Model().Cash();
    PassCardHudMediator& window = Open();
    UI::Hud::PassCardItemItemView& item = ItemOf(window.List(), 2, false);
    ASSERT_TRUE(Press(item._buttonGet));
    EXPECT_EQ(Model().Cash(), cash + 200);
    // StoredCash opens the file afresh, so it sees the reward only if the press has already
    // flushed it. The flight has not landed at this point.
    EXPECT_EQ(StoredCash(), cash + 200) << "granted and flushed at the press";
    // Reward and claim have to reach the disk together. With only the cash stored, a restart would
    // offer the reward again; with only the claim stored, the reward would be lost.
    EXPECT_NE(StoredModel().find("\"freeCards\":[2]"), std::string::npos) << "the claim went with it";
    EXPECT_TRUE(item._yet->activeSelf());
    EXPECT_FALSE(Press(item._buttonGet));
    // Calls the handler directly, past the button that Press has just found closed, so the
    // window's own check has to refuse the second claim.
    window.OnGetAwardBackClick(&item, false); // a press that reached the window anyway
    EXPECT_EQ(Model().Cash(), cash + 200);
    EXPECT_EQ(Card().freeCards, std::vector<int>{2});
    // Sends the event that ends the coin flights. The balance stays as it was, because the landing
    // is only for show.
    FlightsLanded();
    EXPECT_EQ(StoredCash(), cash + 200);
}

TEST_F(PassCardHudTest, ASkinRewardIsGrantedAtTheClaimAndOnlyShownByTheAwardWindow) {
    // Leaves a table of one level. RowOf and ItemOf count from five levels and would look for
    // level 1 at index 4, so this test takes the row from Slots directly.
    LoadRows<Config::l_PassCardConfig>({{{"Id", "1"}, {"Level", "1"}, {"Period", "1"}, {"AwardCode1", "Skin"},
                                         {"AwardCount1", "4"}, {"LevelPrice", "100"}}});
    AddWindow<UI::Hud::ComAwardHudView>("ComAwardHud");
    PassCardHudMediator& window = Open();
    ASSERT_EQ(window.List().Slots().size(), 1u);
    ASSERT_TRUE(Press(window.List().Slots().front()->_itemView1->_buttonGet));
    const auto& owned = Model().PersonPowerAndPifuStorage().PersonPifuList;
    // For a skin the award count is the skin's id and not a quantity: the 4 in the table means
    // that skin 4 is now owned.
    EXPECT_NE(std::find(owned.begin(), owned.end(), 4), owned.end());
    ASSERT_TRUE(hudManager.IsAdditionalHud<UI::Hud::ComAwardHudMediator>());
    // Index 0 is the pass card itself, and the award window opened by the claim comes after it at
    // index 1.
    const auto* award = dynamic_cast<const UI::Hud::ComAwardHudMediator*>(hudManager.AdditionalAt(1));
    ASSERT_NE(award, nullptr);
    // The skin is already in the owned list by now, so the award window must not be opened in a
    // mode that grants it again.
    EXPECT_EQ(award->Mode, UI::Hud::ComAwardMode::ShowOnly);
}

TEST_F(PassCardHudTest, UnlockingTheHighTrackOpensTheHighRewardsOfEveryReachedLevelAtOnce) {
    AtLevel(3);
    PassCardHudMediator& window = Open();
    // Makes sure the high rewards are closed before the unlock, so that the checks after it show a
    // change.
    ASSERT_FALSE(Claimable(window.List(), 2, true));
    ASSERT_TRUE(Press(view->_buyHighButton));
    EXPECT_TRUE(Card().isGetHigh);
    EXPECT_NE(StoredModel().find("\"isGetHigh\":true"), std::string::npos);
    EXPECT_TRUE(view->_highUnLock->activeSelf());
    EXPECT_FALSE(view->_buyHighButton->gameObject().activeSelf());
    // Unlike the advert pass card, the standard one has no chain: levels 1 to 3 all open together,
    // without waiting for the claim of the level below.
    for (int level = 1; level <= 3; ++level) EXPECT_TRUE(Claimable(window.List(), level, true)) << level;
    EXPECT_FALSE(Claimable(window.List(), 4, true));
}

TEST_F(PassCardHudTest, ALevelBoughtForPearlsDropsThePointsAndMovesTheMarkerAfterItsAnimation) {
    // Level 2 with 2 points toward level 3. The points are there to show that a bought level
    // discards them.
    AtLevel(2, 2);
    Model().SetPearl(10);
    PassCardHudMediator& window = Open();
    ASSERT_EQ(MarkerAt(), Levels - 2);
    ASSERT_TRUE(Press(view->_buyUpButton));
    // The step costs 3 pearls: 10 become 7.
    EXPECT_EQ(Model().Pearl(), 7);
    EXPECT_EQ(Card().lvl, 3);
    EXPECT_EQ(Card().guangNow, 0) << "the 2 points toward the next level are dropped";
    EXPECT_NE(StoredModel().find("\"lvl\":3"), std::string::npos);
    // The level, the purse and the header change at the press. Only the rows and the marker wait
    // for the animation.
    EXPECT_EQ(TextAt(*view, "Header/Next"), "4");

    // The result of Press is left unchecked on purpose: whether the button is closed or the tap is
    // ignored, what counts is that neither pearls nor level move.
    Press(view->_buyUpButton);
    EXPECT_EQ(Model().Pearl(), 7) << "no second level during the animation";
    EXPECT_EQ(Card().lvl, 3);
    RunSeconds(0.5f);
    EXPECT_EQ(MarkerAt(), Levels - 2) << "the strip of level 3 still fills";
    // 1.1 seconds have now passed since the press, enough for the strip to fill and the marker to
    // move from index 3 to index 2, above the row of level 3.
    RunSeconds(0.6f);
    EXPECT_EQ(MarkerAt(), Levels - 3);
    EXPECT_FLOAT_EQ(RowOf(window.List(), 3)._lvView->_slider->value(), 1.0f);
    EXPECT_TRUE(Claimable(window.List(), 3, false));
    // A single line in the list also shows that the tap during the animation brought no toast of
    // its own.
    EXPECT_EQ(ToastLines(), std::vector<std::string>{"解锁成功!"});
}

TEST_F(PassCardHudTest, AtTheLastLevelTheLevelUpCannotBePressedAndTakesNoPearls) {
    AtLevel(Levels, 30);
    Model().SetPearl(10);
    PassCardHudMediator& window = Open();
    EXPECT_EQ(MarkerAt(), -1) << "no next level to stand below";
    EXPECT_EQ(TextAt(*view, "Header/Next"), "Max");
    EXPECT_FALSE(Press(view->_buyUpButton));
    // The handler is called without its button, so the refusal at the last level has to hold in
    // the window too.
    window.BuyUpCardClick();
    EXPECT_EQ(Model().Pearl(), 10);
    EXPECT_EQ(Card().lvl, Levels);
}

TEST_F(PassCardHudTest, AStoredLevelAboveTheTableShowsAsTheLastLevel) {
    // The stored level 9 is above the five rows. The window treats it as level 5: that row has the
    // fire, its reward is open, and there is nothing left to buy.
    AtLevel(9, 0);
    Model().SetPearl(10);
    PassCardHudMediator& window = Open();
    EXPECT_EQ(TextAt(*view, "Header/Next"), "Max");
    EXPECT_TRUE(RowOf(window.List(), Levels)._lvView->_fire->activeSelf());
    EXPECT_TRUE(Claimable(window.List(), Levels, false));
    EXPECT_FALSE(Press(view->_buyUpButton));
    EXPECT_EQ(Model().Pearl(), 10);
}

TEST_F(PassCardHudTest, ShortOfPearlsTheLevelUpOpensTheShopAtItsPearlPacksAndChangesNothing) {
    // The shop's windows and view have to be in place before the press, or the level-up would have
    // no shop to open.
    UI::Hud::RegisterShopWindows();
    AddWindow<UI::Hud::ShoppingHudView>("ShoppingHud");
    Model().SetPearl(2);
    Open();
    ASSERT_TRUE(Press(view->_buyUpButton));
    EXPECT_EQ(Model().Pearl(), 2);
    EXPECT_EQ(Card().lvl, 1);
    const auto* opened = dynamic_cast<const UI::Hud::ShoppingHudMediator*>(hudManager.AdditionalAt(1));
    ASSERT_NE(opened, nullptr);
    // The shop opens over the pass card, at index 1, and is told which tab to show, so the player
    // lands on the pearl packs.
    EXPECT_EQ(opened->WhichOne, PassCardHudMediator::ShopPearlTab);
}

TEST_F(PassCardHudTest, ALevelWithoutAPriceShowsAFullBar) {
    // With a price of 0 the bar cannot be points divided by price. It has to read full, even with
    // 0 points.
    LoadRows<Config::l_PassCardConfig>({{{"Id", "1"}, {"Level", "1"}, {"Period", "1"}, {"LevelPrice", "0"}},
                                        {{"Id", "2"}, {"Level", "2"}, {"Period", "1"}, {"LevelPrice", "0"}}});
    Open();
    EXPECT_FLOAT_EQ(view->_highProgress->fillAmount(), 1.0f);
    EXPECT_EQ(TextAt(*view, "Header/Progress"), "0/0");
}

TEST_F(PassCardHudTest, TheSeasonCountsDownEverySecondAndTheTopBarFollowsTheHotelLevel) {
    Model().TimesModel().Dur_Time_PassCard = 3700;
    Open();
    // Moves the fixture's clock on by 1000 ms and updates the timer, which makes the window write
    // the season text. The expected text is that of the model's own 3700: the window shows the
    // stored time and does not lower it.
    TickSecond();
    EXPECT_EQ(TextAt(*view, "Season/Text"), Utilities::TimeUtil::GetTimeFormat(3700));
    Model().SaveLvl(3);
    // Saving the level does not notify the window here, so the change is fired separately for the
    // top bar to take its new maximum.
    manager->FireLevelChanged(3);
    EXPECT_EQ(view->_dateMesageitem->MaxProgress(), manager->MaxProgress(3));
}

TEST_F(PassCardHudTest, TheCloseButtonClosesTheWindowAfterItsOneSecondAnimation) {
    AtLevel(3);
    Open();
    ASSERT_TRUE(Press(view->_closeButton1));
    // The window is still open at 0.8 seconds and gone at 1.2, which places the end of the
    // animation between the two.
    RunSeconds(0.8f);
    EXPECT_TRUE(IsOpen());
    RunSeconds(0.4f);
    EXPECT_FALSE(IsOpen());
    // The marker belongs to the view and not to the rows. It has to leave the list before the rows
    // are removed, or it would go with them and be missing at the next opening.
    EXPECT_EQ(view->_progressLock->transform().parent().Get(), view->_content->transform().parent().Get())
        << "the marker waits beside the list";

    PassCardHudMediator& again = Open();
    EXPECT_EQ(again.List().Slots().size(), static_cast<size_t>(Levels)) << "the rows are made afresh";
    // Five new rows and the one marker make 6 children. A higher count would mean that rows of the
    // first opening were left behind.
    EXPECT_EQ(view->_content->transform().childCount(), Levels + 1);

    Events::EventManager::Instance().dispacthEvent(Config::ConstConfig::Event_UiPanelState, true);
    RunSeconds(1.1f);
    EXPECT_FALSE(IsOpen()) << "closed by a window asking the others to close";
}

TEST_F(PassCardHudTest, TheHelpButtonTurnsTheMainPanelIntoTheHelpAndBackTurnsItBack) {
    Open();
    // A panel turns by its horizontal scale: 1 is facing the player, 0 is edge-on and so out of
    // sight.
    const auto scaleX = [](const Engine::Ref<Engine::RectTransform>& panel) {
        return panel->transform().localScale().x;
    };
    EXPECT_FLOAT_EQ(scaleX(view->_bgImg), 1.0f);
    EXPECT_FLOAT_EQ(scaleX(view->_innotationImg), 0.0f) << "the main panel shows at the opening";
    ASSERT_TRUE(Press(view->_hintButton1));
    // Waits for both halves of the turn, the main panel folding away and the help unfolding.
    RunSeconds(1.05f);
    EXPECT_FLOAT_EQ(scaleX(view->_bgImg), 0.0f);
    EXPECT_FLOAT_EQ(scaleX(view->_innotationImg), 1.0f);
    ASSERT_TRUE(Press(view->_backHintButton));
    RunSeconds(1.05f);
    EXPECT_FLOAT_EQ(scaleX(view->_bgImg), 1.0f);
    EXPECT_FLOAT_EQ(scaleX(view->_innotationImg), 0.0f);
}

} // namespace
} // namespace Game::Testing
