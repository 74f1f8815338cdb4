// The hotel card on its shipped template: the collect buttons against the stored income, the
// pearl collect, the booster cards' order and slots, the reset controls and their failure.
#include "progression/map/MapPopHudMediator.h"

#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/model/GameModel.h"
#include "data/model/MapStorage.h"
#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/WorldComponents.h"
#include "framework/core/MathUtil.h"
#include "engine/ui/RectTransform.h"
#include "flow/GameManager.h"
#include "flow/states/GameState.h"
#include "progression/ProgressionComponents.h"
#include "services/hud/AffirmHudView.h"
#include "services/hud/LaunchWindows.h"
#include "tests/services/hud/PlayWindowFixture.h"
#include "tests/support/HotelSceneFixture.h"

namespace Game::Testing {
namespace {

using UI::Hud::MapPopHudMediator;
using UI::Hud::MapPopHudView;
using UI::Hud::MapPopIncomeItemView;

// Makes the two table helpers public, so that MapPopHudTest can call them without deriving from
// the hotel scene fixture.
struct ShippedTables : HotelSceneFixture {
    using GameManagerFixture::ClearTables;
    using HotelSceneFixture::LoadShippedTables;
};

// Registered before the game view of the fixture wakes and makes the showcase stage.
struct ProgressionWindowComponents {
    ProgressionWindowComponents() {
        Engine::WorldComponents::Register();
        UI::Hud::RegisterLaunchWindows();
        UI::Hud::RegisterProgressionComponents();
    }
};

// Base classes are constructed in the order listed, so the component registration runs before
// PlayWindowFixture is built. Swapping the two bases would break that.
class MapPopHudTest : private ProgressionWindowComponents, public PlayWindowFixture {
protected:
    // Loads the tables before the windows are added and the level starts. Hotel 2 is saved last,
    // on the running model: it is the hotel whose card is opened while hotel 1 is being played.
    MapPopHudTest() {
        ShippedTables::LoadShippedTables();
        view = AddWindow<MapPopHudView>("MapPopHud");
        affirm = AddWindow<UI::Hud::AffirmHudView>("AffirmHud");
        context.Install(states);
        context.ApplyInstall();
        StartLevel();
        Model().SaveHotel(2);
    }
    ~MapPopHudTest() override {
        // The windows are closed while the tables are still loaded, and only then are the tables
        // cleared.
        hudManager.ClearAdditional();
        ShippedTables::ClearTables();
    }

    // The store holding `stored`: the played hotel at that level for five seconds of play (the
    // store grows by the level every fifth second).
    void StoreIncome(int stored) {
        Model().SaveLvl(stored);
        // Called after the level is saved, so that the store grows by the new level. With `stored`
        // at 11, the five ticks below add 11 once.
        Hub().OnSetIncomeAddition(*manager);
        for (int second = 0; second < 5; ++second) Hub().OnRefSceneIncom();
        ASSERT_EQ(Hub().StoredIncome(), stored);
    }
    MapPopHudMediator* Open(int hotel) {
        // Set before the card is shown, as a tap on the map does; from here on Cash() means this
        // hotel's purse.
        LoadResourceController::OpeningHotel = hotel;
        MapPopHudMediator* card = hudManager.ShowAdditional<MapPopHudMediator>(hotel);
        RunSeconds(0.6f); // the opening animation
        return card;
    }
    // Gives "-" for a card that is hidden or has no booster, so one comparison covers both the
    // name and the visibility.
    std::string BoosterName(const Engine::Ref<MapPopIncomeItemView>& card) const {
        return card->gameObject().activeSelf() && card->Config != nullptr ? card->Config->Name : "-";
    }
    static Engine::Vector2 Slot(const Engine::Ref<MapPopIncomeItemView>& card) {
        return card->gameObject().GetComponent<Engine::RectTransform>()->anchoredPosition;
    }

    States::GameStateManager states;
    Engine::Ref<MapPopHudView> view;
    Engine::Ref<UI::Hud::AffirmHudView> affirm;
};

struct CollectCase {
    const char* name;
    int stored;
    int pearls;
    int cardHotel;
    bool free, forPearls;
};

void PrintTo(const CollectCase& c, std::ostream* out) {
    *out << c.name;
}

class CollectButtonsTest : public MapPopHudTest, public ::testing::WithParamInterface<CollectCase> {};

// The income is stored before the card opens, and the buttons are read as the opening left them.
// AdsButon is the free collect and BuyButon the one for pearls.
TEST_P(CollectButtonsTest, CollectOnlyAboveTenStoredOnAnotherHotelsCard) {
    const CollectCase& c = GetParam();
    StoreIncome(c.stored);
    Model().SetPearl(c.pearls);
    ASSERT_NE(Open(c.cardHotel), nullptr);
    EXPECT_EQ(view->AdsButon->IsInteractable(), c.free);
    EXPECT_EQ(view->BuyButon->IsInteractable(), c.forPearls);
}

// Ten and eleven sit on either side of the income limit. Two pearls against three do the same for
// the price, which affects only the pearl button. The last case has plenty of both and is refused
// because hotel 1 is the one being played.
INSTANTIATE_TEST_SUITE_P(
    StoredIncome, CollectButtonsTest,
    ::testing::Values(CollectCase{"TenIsNotEnough", 10, 5, 2, false, false},
                      CollectCase{"ElevenIsEnough", 11, 3, 2, true, true},
                      CollectCase{"ElevenWithoutThreePearls", 11, 2, 2, true, false},
                      CollectCase{"NeverOnThePlayedHotelsCard", 1000, 5, 1, false, false}),
    [](const ::testing::TestParamInfo<CollectCase>& info) { return std::string(info.param.name); });

TEST_F(MapPopHudTest, CollectingForPearlsPaysThreeAndFillsTheCardHotelsPurse) {
    StoreIncome(1000);
    Model().SetPearl(5);
    ASSERT_NE(Open(2), nullptr);
    // Has to be read after Open: before it, Cash() would give hotel 1's purse and the difference
    // below would mean nothing.
    const int purse = Model().Cash(); // hotel 2's purse while its card is open
    ASSERT_TRUE(Press(*view, "Main/BuyButton"));
    EXPECT_EQ(Model().Pearl(), 2);
    EXPECT_EQ(Model().Cash(), purse + 1000);
    EXPECT_EQ(Hub().StoredIncome(), 0);
    // The store is empty again, so both buttons go off without the card being reopened.
    EXPECT_FALSE(view->AdsButon->IsInteractable());
    EXPECT_FALSE(view->BuyButon->IsInteractable());
    // Closing the card is what sets OpeningHotel back to 1.
    hudManager.HideAdditional<MapPopHudMediator>();
    EXPECT_EQ(LoadResourceController::OpeningHotel, 1) << "the purse is the played hotel's again";
}

TEST_F(MapPopHudTest, BuyingTheFirstOfThreePendingBoostersMovesTheSecondUpAndBringsTheThird) {
    // Booster 1 is owned, which leaves 2, 3 and 4 pending. The card has room for two, so it shows
    // 2 and 3 while 4 waits.
    Model().MapStorageData().AdditionList = {1};
    Model().SetFamePlate(1000);
    MapPopHudMediator* card = Open(2);
    ASSERT_NE(card, nullptr);
    // Noted before the purchase, because the two views trade places during it.
    const Engine::Vector2 slot1 = card->item1, slot2 = card->item2;
    EXPECT_EQ(BoosterName(view->Shouruupitem1), "金字牌匾");
    EXPECT_EQ(BoosterName(view->Shouruupitem2), "雕花大门");

    ASSERT_TRUE(Press(*view, "Main/Shouruupitem1/BuyButton"));
    // Stays set from the press until the slide has ended, and blocks further purchases meanwhile.
    EXPECT_TRUE(card->isIncome);
    const int windows = hudManager.AdditionalCount();
    // The press is made only for its effect on the number of windows, which must stay the same.
    Press(*view, "Main/Shouruupitem2/BuyButton");
    EXPECT_EQ(hudManager.AdditionalCount(), windows) << "one purchase at a time: no second dialog";
    // Nothing is paid until the dialog is confirmed; then the 60 plates go at once, before the
    // slide.
    affirm->AffirmButton()->onClick.Invoke();
    EXPECT_EQ(Model().FamePlate(), 1000 - 60);
    RunSeconds(1.2f);
    EXPECT_EQ(Model().MapStorageData().AdditionList, (std::vector<int>{1, 2}));
    EXPECT_FALSE(card->isIncome);
    EXPECT_EQ(BoosterName(view->Shouruupitem1), "锦绣屏风");
    // The second view has moved up to the first slot with its booster. The view of the bought one
    // is reused: it now carries booster 4 and stands in the second slot.
    EXPECT_EQ(Slot(view->Shouruupitem1), slot2);
    EXPECT_EQ(Slot(view->Shouruupitem2), slot1);
}

TEST_F(MapPopHudTest, TheLastPendingBoosterSlidesAwayAndStaysHidden) {
    // Only booster 4 is left, so the second view is hidden from the start.
    Model().MapStorageData().AdditionList = {1, 2, 3};
    Model().SetFamePlate(1000);
    ASSERT_NE(Open(2), nullptr);
    EXPECT_EQ(BoosterName(view->Shouruupitem1), "锦绣屏风");
    EXPECT_EQ(BoosterName(view->Shouruupitem2), "-");
    ASSERT_TRUE(Press(*view, "Main/Shouruupitem1/BuyButton"));
    affirm->AffirmButton()->onClick.Invoke();
    RunSeconds(1.2f);
    EXPECT_EQ(BoosterName(view->Shouruupitem1), "-");
    EXPECT_EQ(Model().MapStorageData().AdditionList.size(), 4u);
}

TEST_F(MapPopHudTest, ABoosterThePlayerCannotPayShowsTheToastAndStaysBuyable) {
    Model().SetFamePlate(5);
    MapPopHudMediator* card = Open(2);
    ASSERT_NE(card, nullptr);
    ASSERT_TRUE(Press(*view, "Main/Shouruupitem1/BuyButton"));
    // The purchase is refused at the press itself, without a dialog, and leaves the flag clear, so
    // the next press is taken.
    EXPECT_FALSE(card->isIncome);
    EXPECT_EQ(ToastLines(), std::vector<std::string>{"声誉牌不足!"});
    EXPECT_TRUE(Model().MapStorageData().AdditionList.empty());
}

TEST_F(MapPopHudTest, TheResetControlsShowFromGuideStep29UpToStageTwoAndNeedTheStagesLevel) {
    struct Case {
        bool guideSettled;
        int stage, level;
        bool shown, enabled;
    };
    // Visibility and enabling are decided separately. Without the guide step the controls are
    // hidden though level 8 is enough; at stage 3 they are hidden though level 22 is. At stage 1,
    // level 7 shows the button disabled and level 8 enables it.
    const Case cases[] = {{false, 1, 8, false, true}, {true, 1, 7, true, false}, {true, 1, 8, true, true},
                          {true, 2, 15, true, true},  {true, 3, 22, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.stage) + "/" + std::to_string(c.level));
        LoadResourceController::IsGuidPattern = true;
        Model().GuideModeList.clear();
        if (c.guideSettled) Model().GuideModeList.push_back({"", 29, 1, true});
        // Writes the stage straight into the store, under the key of the account and hotel 1, so
        // no reset has to be played.
        Engine::PlayerPrefs::SetInt(account + "_HotelPrestigeLvl1", c.stage);
        Model().SaveLvl(c.level);
        ASSERT_NE(Open(1), nullptr);
        EXPECT_EQ(view->WangGroup->activeSelf(), c.shown);
        // Reads the button's own flag, which can be checked even in the rows where its group is
        // hidden.
        EXPECT_EQ(view->WangButon->interactable, c.enabled);
        // Closes the card so that the next row opens it anew with its own values.
        hudManager.ClearAdditional();
    }
}

TEST_F(MapPopHudTest, AMissingPrestigeRowIsLoggedAndHidesTheReset) {
    // Stage 7 has no row in the table for hotel 2. The card must still open, with only the reset
    // left out.
    Engine::PlayerPrefs::SetInt(account + "_HotelPrestigeLvl2", 7);
    Engine::LogCapture log;
    ASSERT_NE(Open(2), nullptr);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "hotel card: no prestige row for hotel 2 stage 7"));
    EXPECT_FALSE(view->WangGroup->activeSelf());
    EXPECT_FALSE(view->WangButon->interactable);
}

TEST_F(MapPopHudTest, TheCardShowsLevelIncomePerHourAndTheUnlockLevel) {
    Model().SaveLvl(12);
    Model().MapStorageData().AdditionList = {1, 2};
    // Refreshes the income after both the level and the boosters have changed; the card's figure
    // depends on the two.
    Hub().OnSetIncomeAddition(*manager);
    ASSERT_NE(Open(1), nullptr);
    EXPECT_EQ(TextAt(*view, "Header/Level"), "12");
    EXPECT_EQ(TextAt(*view, "Header/Name"), "福来客栈");
    // With level 12 and two boosters the amount is 12 * 3 * 360 = 12960, before NiceCash formats
    // it.
    EXPECT_EQ(TextAt(*view, "Main/Income"), Utilities::MathUtil::NiceCash(12 * 3 * 360) + "/时");
    EXPECT_EQ(TextAt(*view, "Main/WangGroup/Unlock"), "升至8级可解锁");
    // Level 12 of 24 fills half the bar.
    EXPECT_FLOAT_EQ(view->_fillBarImage->fillAmount(), 12.0f / 24.0f);
}

} // namespace
} // namespace Game::Testing
