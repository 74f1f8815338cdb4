// The growth fund and its track pop-up on their shipped templates: the records made on the first
// look, the reached rows and the lock bar, the claims (once, saved with the reward), the closed
// tracks that route to the pop-up, and opening a track there.
#include "progression/levelprogress/LevelProgressHudMediator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "data/config/ConstConfig.h"
#include "data/tables/progression/l_AwardConfig.h"
#include "data/tables/progression/l_FundLevelConfig.h"
#include "data/tables/progression/l_ShopConfig.h"
#include "flow/states/GameState.h"
#include "progression/ProgressionComponents.h"
#include "progression/levelprogress/LevelProgressPopMediator.h"
#include "progression/map/MapHudMediator.h"
#include "progression/map/MapPopHudMediator.h"
#include "tests/progression/levelprogress/FundWindowFixture.h"

namespace Game::Testing {
namespace {

using Config::AwardType;
using UI::Hud::LevelProgressHudMediator;
using UI::Hud::LevelProgressHudView;
using UI::Hud::LevelProgressItemItemView;
using UI::Hud::LevelProgressPopMediator;
using UI::Hud::LevelProgressPopView;

// Sets both the size of the reward table and the row count the tests expect. Some expectations
// hold worked-out numbers, such as the totals 15 and 20, and must be changed along with it.
constexpr int Levels = 5;

// Five levels per track: Free pays 100 x level cash (ids 1-5), High pearls (11-15), Special fame
// plates (21-24) and a skin at level 5 (25). Summaries: 31 (Free), 32 (High), 33 + 34 (Special).
class LevelProgressHudTest : public FundWindowFixture {
protected:
    LevelProgressHudTest() {
        view = AddWindow<LevelProgressHudView>("LevelProgressHud");
        pop = AddWindow<LevelProgressPopView>("LevelProgressPopHud");
        // Each track points to two award groups: `ItemAwardGroup` holds its rewards level by level
        // (710 to 712) and `AwardGroup` its summary (610 to 612). Both numbers must match the
        // groups passed to Award() below.
        LoadRows<Config::l_FundLevelConfig>({{{"Id", "1"},
                                              {"Type", "Free"},
                                              {"Hotel", "1"},
                                              {"ItemAwardGroup", "710"},
                                              {"AwardGroup", "610"}},
                                             {{"Id", "2"},
                                              {"Type", "High"},
                                              {"Hotel", "1"},
                                              {"ItemAwardGroup", "711"},
                                              {"AwardGroup", "611"},
                                              {"CommodityValue", "680"}},
                                             {{"Id", "3"},
                                              {"Type", "Special"},
                                              {"Hotel", "1"},
                                              {"ItemAwardGroup", "712"},
                                              {"AwardGroup", "612"},
                                              {"CommodityValue", "1980"}}});
        std::vector<Row> awards;
        for (int level = 1; level <= Levels; ++level) {
            awards.push_back(Award(level, 710, AwardType::Cash, 100 * level));
            awards.push_back(Award(10 + level, 711, AwardType::Pearl, level));
            // The Special track switches at the last level: levels 1 to 4 pay 2, 4, 6 and 8
            // plates, and level 5 pays the skin with id 25.
            awards.push_back(level < Levels ? Award(20 + level, 712, AwardType::FamePlate, 2 * level)
                                            : Award(25, 712, AwardType::Skin, 2));
        }
        // The summaries are written by hand and agree with the rewards above: 100+200+300+400+500
        // = 1500 cash, 1+2+3+4+5 = 15 pearls and 2+4+6+8 = 20 plates. Change them together.
        awards.push_back(Award(31, 610, AwardType::Cash, 1500));
        awards.push_back(Award(32, 611, AwardType::Pearl, 15));
        awards.push_back(Award(33, 612, AwardType::FamePlate, 20));
        awards.push_back(Award(34, 612, AwardType::Skin, 2));
        LoadRows<Config::l_AwardConfig>(awards);
        // Two prices stand under the same shop code. The pop-up test expects the High track to
        // show the first, 12.
        LoadRows<Config::l_ShopConfig>(
            {{{"Id", "14"}, {"ShopCode", "Hotel1Fund"}, {"CurrencyCode", "Yuan"}, {"Price", "12"}},
             {{"Id", "15"}, {"ShopCode", "Hotel1Fund"}, {"CurrencyCode", "Yuan"}, {"Price", "30"}}});
    }

    static Row Award(int id, int group, AwardType code, int count) {
        return {{"Id", std::to_string(id)},
                {"Group", std::to_string(group)},
                {"AwardCode", std::string(Config::EnumName(code))},
                {"AwardCount", std::to_string(count)}};
    }

    LevelProgressHudMediator* Open() { return hudManager.ShowAdditional<LevelProgressHudMediator>(); }
    // The cell of `track` (0 Free, 1 High, 2 Special) at `level` of the open window.
    LevelProgressItemItemView& Cell(const LevelProgressHudMediator& window, int level, int track) {
        return *window.Rows().at(static_cast<size_t>(level - 1))->Cell(track);
    }
    bool PopOpen() const { return hudManager.IsAdditionalHud<LevelProgressPopMediator>(); }

    Engine::Ref<LevelProgressHudView> view;
    Engine::Ref<LevelProgressPopView> pop;
    States::GameStateManager states; // the hotel card travels through it
};

TEST_F(LevelProgressHudTest, TheFirstLookMakesARecordForEveryHotelUpToTheCurrentOneWithTheFreeTrackOpen) {
    // No track row exists for hotel 2, yet it must get a record too: the count of three below
    // stands for hotels 1, 2 and 3.
    LoadRows<Config::l_FundLevelConfig>({{{"Id", "7"}, {"Type", "Free"}, {"Hotel", "3"}},
                                         {{"Id", "8"}, {"Type", "High"}, {"Hotel", "3"}},
                                         {{"Id", "9"}, {"Type", "Special"}, {"Hotel", "3"}}});
    // The current hotel is written before StartLevel(), while the stored state can still shape the
    // level.
    Engine::PlayerPrefs::SetInt(account + "_Hotel", 3);
    StartLevel();
    // The records are made by this very call, so the list may be read only after it.
    ASSERT_NE(Hub().GetLevelProgressData(), nullptr);
    const auto& records = Model().LevelProgressStorageList();
    ASSERT_EQ(records.size(), 3u);
    for (const Config::LevelProgressStorage& record : records) {
        EXPECT_EQ(record.HasReceiveVersion, (std::vector<std::string>{"Free"}));
        EXPECT_TRUE(record.HasReceiveData.empty());
        EXPECT_EQ(record.jijinAdvNums, (std::vector<int>{0, 0}));
    }
}

struct LockCase {
    const char* name;
    int level;
    int stage;
    // The lower of the level, the cap of the stage and the number of rows: level 4 in stage 1 (cap
    // 3) reaches 3 rows, and level 6 in stage 3 (cap 7) reaches all 5.
    int reachedRows; // rows 1 to this are reached
    int lockAfter;   // 0: no lock bar
    float lockHeight;
    // Whether the bar also shows its cap hint. In the cases below this goes with the taller bar,
    // 200 instead of 100.
    bool capHint;
};

void PrintTo(const LockCase& c, std::ostream* out) {
    *out << c.name;
}

class LevelProgressLockTest : public LevelProgressHudTest, public testing::WithParamInterface<LockCase> {};

// Runs one window through a whole opening: rows, lock bar, scroll position, then closing. The
// level and stage must be stored before StartLevel().
TEST_P(LevelProgressLockTest, TheLockBarFollowsTheLastReachedRowAndTheListBringsTheLevelIntoView) {
    const LockCase& c = GetParam();
    AtLevel(c.level, c.stage);
    StartLevel();
    LevelProgressHudMediator* window = Open();
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(window->Rows().size(), static_cast<size_t>(Levels));
    for (int level = 1; level <= Levels; ++level)
        EXPECT_EQ(window->Rows()[static_cast<size_t>(level - 1)]->_unlock, level <= c.reachedRows)
            << "row " << level;

    // The bar belongs to the view and is moved into the list while the window is open, so this
    // reference still serves after the close further down.
    Engine::RectTransform& lock = *view->_progressLock;
    if (c.lockAfter == 0) {
        EXPECT_FALSE(lock.gameObject().activeSelf());
    } else {
        ASSERT_TRUE(lock.gameObject().activeSelf());
        EXPECT_EQ(lock.transform().parent().Get(), &view->_content->transform());
        // Rows and bar share one parent and indexes start at 0. After three reached rows, at 0 to
        // 2, the bar takes index 3 and pushes the unreached rows down.
        EXPECT_EQ(lock.transform().GetSiblingIndex(), c.lockAfter) << "after row " << c.lockAfter;
        EXPECT_FLOAT_EQ(lock.rect().height, c.lockHeight);
        EXPECT_EQ(lock.transform().GetChild(1).gameObject().activeSelf(), c.capHint);
    }
    // Two parents up from the content is the list itself (List/Viewport/Content), whose height is
    // the part of the rows that can be seen.
    const float visible = view->_content->transform()
                              .parent()
                              ->parent()
                              ->gameObject()
                              .GetComponent<Engine::RectTransform>()
                              ->rect()
                              .height;
    // The position follows the level, not the last reached row, and is not clamped to the list.
    // Level 4 in stage 1 gives 1200 - visible / 2 - 200 = 1000 - visible / 2 although three rows
    // are reached, and level 6 still counts as 6 with five rows.
    EXPECT_FLOAT_EQ(view->_content->transform().localPosition().y, 300.0f * c.level - visible / 2 - 200.0f);

    // The window keeps its rows and the lock bar for this opening only.
    window->OnCloseClick();
    // Closing is not finished when OnCloseClick() returns; time has to run before the window is
    // gone and the bar is back outside the content.
    RunSeconds(1.0f);
    ASSERT_FALSE(hudManager.IsAdditionalHud<LevelProgressHudMediator>());
    EXPECT_FALSE(lock.gameObject().activeSelf());
    EXPECT_NE(lock.transform().parent().Get(), &view->_content->transform());
}

// A level equal to the cap already counts as capped: level 3 in stage 1 gets the tall bar with the
// hint, level 2 the low one. With level 6 over five rows nothing is left to lock, so there is no
// bar and its height goes unchecked.
const LockCase kLockCases[] = {
    {"FirstLevel", 1, 1, 1, 1, 100.0f, false},
    {"BelowTheCap", 2, 1, 2, 2, 100.0f, false},
    {"AtTheCap", 3, 1, 3, 3, 200.0f, true},
    {"AboveTheCapOfItsStage", 4, 1, 3, 3, 200.0f, true},
    {"FewerRowsThanReachedLevels", 6, 3, Levels, 0, 0.0f, false},
};

// `Levels` is just the suite's name prefix here; the macro does not read the constant of that
// name.
INSTANTIATE_TEST_SUITE_P(Levels, LevelProgressLockTest, testing::ValuesIn(kLockCases),
                         [](const testing::TestParamInfo<LockCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(LevelProgressHudTest, AReachedRewardOfAnOpenTrackIsPaidOnceAndSavedWithTheClaim) {
    AtLevel(2);
    StartLevel();
    LevelProgressHudMediator* window = Open();
    ASSERT_NE(window, nullptr);
    const int cash = Model().Cash();

    // Row 2 of the Free track is reward 2 and pays 100 x 2 = 200 cash.
    LevelProgressItemItemView& second = Cell(*window, 2, 0);
    ASSERT_TRUE(Shown(second._buttonGet));
    ASSERT_TRUE(Tap(second));
    EXPECT_EQ(Model().Cash(), cash + 200);
    EXPECT_TRUE(Shown(second._yet));
    EXPECT_FALSE(Shown(second._buttonGet));
    // On disk before the reward has flown in: a kill now loses neither.
    const auto saved = Saved();
    // Loaded anew from storage rather than read from the live model, so the claim must have been
    // written out during the tap.
    EXPECT_EQ(saved->LevelProgressStorageList().at(0).HasReceiveData, (std::vector<int>{2}));

    // The result of this tap is left unchecked: whether the button can still be pressed is open,
    // and what counts is that the cash does not move.
    Tap(second);
    EXPECT_EQ(Model().Cash(), cash + 200) << "a claimed reward pays nothing more";
    // Takes the window away, so `window` and `second` must not be used after this line. The new
    // window has to draw the claim from the record.
    hudManager.ClearAdditional();
    window = Open();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(Shown(Cell(*window, 2, 0)._yet)) << "claimed for good";
    // Unlike a locked cell of the advert fund, this cell can be pressed. The tap reaches the click
    // handler, which must neither pay nor, as the Free track is open, offer a track.
    ASSERT_TRUE(Tap(Cell(*window, 3, 0)));
    EXPECT_EQ(Model().Cash(), cash + 200) << "an unreached row pays nothing";
    EXPECT_FALSE(PopOpen());
}

TEST_F(LevelProgressHudTest, AClosedTracksRewardOffersTheTrackAndTheChosenTrackOpensForGood) {
    AtLevel(2);
    StartLevel();
    LevelProgressHudMediator* window = Open();
    ASSERT_NE(window, nullptr);
    // Level 1 of the High track: the row is reached, so the closed track is the one thing that
    // holds back its single pearl.
    LevelProgressItemItemView& high = Cell(*window, 1, 1);
    EXPECT_FALSE(Shown(high._buttonGet));
    EXPECT_TRUE(Shown(high._suo)) << "the closed track's lock";
    const int pearls = Model().Pearl();
    ASSERT_TRUE(Tap(high));
    EXPECT_EQ(Model().Pearl(), pearls) << "nothing paid";
    ASSERT_TRUE(PopOpen());

    // The Special item counts both tracks: High 1+2+3+4+5 pearls; Special adds 2+4+6+8 plates.
    EXPECT_EQ(TextAt(*pop, "High/HighItem/Totals/Pearl/Text"), "15");
    EXPECT_EQ(TextAt(*pop, "Special/SpecialItem/Totals/Pearl/Text"), "15");
    EXPECT_EQ(TextAt(*pop, "High/HighItem/Totals/FamePlate/Text"), "0");
    EXPECT_EQ(TextAt(*pop, "Special/SpecialItem/Totals/FamePlate/Text"), "20");
    EXPECT_EQ(TextAt(*pop, "Special/SpecialItem/Value"), "1980");
    EXPECT_EQ(TextAt(*pop, "High/HighItem/ChooseButton/Label"), "¥12");

    // The purchase completes within the press: the record and the saved copy are checked right
    // after it, with no time run in between.
    ASSERT_TRUE(Press(*pop, "High/HighItem/ChooseButton"));
    EXPECT_EQ(Record().HasReceiveVersion, (std::vector<std::string>{"Free", "High"}));
    EXPECT_EQ(Saved()->LevelProgressStorageList().at(0).HasReceiveVersion,
              (std::vector<std::string>{"Free", "High"}));
    const std::vector<std::string> toasts = ToastLines();
    EXPECT_NE(std::find(toasts.begin(), toasts.end(), LevelProgressPopMediator::BoughtHint), toasts.end());
    // Gives the pop-up time to close. The fund window stays open underneath, and its cells must
    // have been redrawn without being opened again.
    RunSeconds(1.0f);
    EXPECT_FALSE(PopOpen());
    EXPECT_TRUE(Shown(Cell(*window, 1, 1)._buttonGet)) << "the track's reached rewards are claimable";
    EXPECT_FALSE(Shown(Cell(*window, 3, 1)._buttonGet)) << "but not those of unreached rows";
    // The track heads use the same order as the cells, so index 1 is High.
    EXPECT_TRUE(Shown(view->_versionArray[1]->_ishave));
    ASSERT_TRUE(Tap(Cell(*window, 1, 1)));
    EXPECT_EQ(Model().Pearl(), pearls + 1);

    // The open track is no choice any more; the pop-up's other track still is.
    window->OnBuyButtonClick();
    ASSERT_TRUE(PopOpen());
    EXPECT_EQ(TextAt(*pop, "High/HighItem/ChooseButton/Label"), "已拥有");
    EXPECT_FALSE(Press(*pop, "High/HighItem/ChooseButton"));
    // Sends the choice past the disabled button. "1" names High, which is open already, so the
    // handler itself has to refuse a second entry.
    Events::EventManager::Instance().dispacthEvent(Config::ConstConfig::Event_LevelProgressVersionPopBuy,
                                                   std::string("1"));
    EXPECT_EQ(Record().HasReceiveVersion.size(), 2u) << "a track is opened once";
    // Special is still closed, so a handler that took the track's type name would add a third
    // entry here.
    Events::EventManager::Instance().dispacthEvent(Config::ConstConfig::Event_LevelProgressVersionPopBuy,
                                                   std::string("Special"));
    EXPECT_EQ(Record().HasReceiveVersion.size(), 2u) << "only \"1\" and \"2\" name a track";
}

TEST_F(LevelProgressHudTest, ASkinRewardShowsItsOwnPictureWithoutAnAmount) {
    // Stage 3 has its cap at 7, so level 5 and the skin in the last row are reached.
    AtLevel(5, 3);
    StartLevel();
    LevelProgressHudMediator* window = Open();
    ASSERT_NE(window, nullptr);
    const LevelProgressItemItemView& skin = Cell(*window, 5, 2);
    const LevelProgressItemItemView& plates = Cell(*window, 4, 2);
    // The skin's table row does carry a count of 2, but the cell must leave it out. The plates of
    // level 4 show theirs, 2 x 4 = 8.
    EXPECT_EQ(skin._priceTypeText->text, "");
    EXPECT_EQ(plates._priceTypeText->text, "8");
    EXPECT_NE(skin._priceType->sprite, plates._priceType->sprite);
}

TEST_F(LevelProgressHudTest, TheLanternsAndTheFillFollowTheStageCaps) {
    AtLevel(5, 2);
    StartLevel();
    ASSERT_NE(Open(), nullptr);
    EXPECT_EQ(view->_fundNameText->text, "成长基金");
    // The fill is the level over the last cap, 5 / 7, not over the cap of the current stage, which
    // is 5.
    EXPECT_FLOAT_EQ(view->_sliderBanner->fillAmount(), 5.0f / 7.0f);
    // The caps are 3, 5 and 7. Level 5 has reached the first two, equality included, so these show
    // the plain `lantern` pictures and the third the `lanternan` one.
    EXPECT_EQ(view->_sliderlv[0]->sprite, "UITexture/Lantern/lantern1");
    EXPECT_EQ(view->_sliderlv[1]->sprite, "UITexture/Lantern/lantern2");
    EXPECT_EQ(view->_sliderlv[2]->sprite, "UITexture/Lantern/lanternan3");
    EXPECT_EQ(TextAt(*view, "Banner/Lantern3/Cap"), "7");
    EXPECT_FALSE(Shown(view->_wanghint)) << "one hotel unlocked";
}

TEST_F(LevelProgressHudTest, TheLockAndBannerButtonsOpenTheMapAndTheCardOnlyAtTheCapWithAnotherHotel) {
    UI::Hud::RegisterProgressionComponents();
    AddWindow<UI::Hud::MapHudView>("MapHud");
    AddWindow<UI::Hud::MapPopHudView>("MapPopHud");
    // The state manager has to be installed before the level starts, as the hotel card is passed
    // through it.
    context.Install(states);
    context.ApplyInstall();
    StartLevel();
    LoadResourceController::OpeningHotel = 1;
    struct Case {
        int level;
        bool secondHotel;
        bool opens;
    };
    // The cap here is 3. Both conditions are needed: level 2 with two hotels and level 3 with one
    // open nothing, while level 3 or 4 with two hotels opens both windows.
    const Case cases[] = {{2, true, false}, {3, false, false}, {3, true, true}, {4, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level) + (c.secondHotel ? ", two hotels" : ", one hotel"));
        // The level is already running, so the model is changed directly instead of through
        // AtLevel(). Each Open() below then draws from the new values.
        Model().SaveLvl(c.level);
        Model().HotelList() = c.secondHotel ? std::vector<int>{1, 2} : std::vector<int>{1};
        for (const char* button : {"List/Viewport/Content/Lock", "Banner/Picture"}) {
            ASSERT_NE(Open(), nullptr);
            EXPECT_EQ(Shown(view->_wanghint), c.opens);
            // The press must succeed in every case: the buttons stay pressable and it is the click
            // that decides whether something opens.
            ASSERT_TRUE(Press(*view, button)) << button;
            EXPECT_EQ(hudManager.IsAdditionalHud<UI::Hud::MapHudMediator>(), c.opens) << button;
            EXPECT_EQ(hudManager.IsAdditionalHud<UI::Hud::MapPopHudMediator>(), c.opens) << button;
            // Clears the fund together with the map and card. Left open, they would be counted as
            // opened by the next button or case.
            hudManager.ClearAdditional();
        }
    }
}

} // namespace
} // namespace Game::Testing
