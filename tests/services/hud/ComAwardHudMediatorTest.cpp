/*
 * Opens the reward window over a started level and checks what reaches the player: the amounts
 * granted to the model, the fly events, the level and progress events, and the look of each item.
 * The fixture builds the view and hooks recorders up before a test opens anything, so events
 * raised while opening are caught too. Time moves only through RunSeconds, so a test steps up to a
 * moment, checks it, then steps past it. Grant mode changes the model at the confirm, while
 * ShowOnly just flies the rewards.
 */
#include "services/hud/ComAwardHudMediator.h"

#include <gtest/gtest.h>

#include <vector>

#include "data/config/CashTwenMode.h"
#include "data/config/ConstConfig.h"
#include "data/model/GameModel.h"
#include "data/tables/progression/l_PersonPifuConfig.h"
#include "framework/core/EventManager.h"
#include "tests/services/hud/PlayWindowFixture.h"

namespace Game::Testing {
namespace {

using Config::AwardType;
using Config::ConstConfig;
using Config::l_AwardConfig;
using UI::Hud::ComAwardHudMediator;
using UI::Hud::ComAwardHudView;
using UI::Hud::ComAwardItemView;
using UI::Hud::ComAwardMode;

constexpr const char* kSure = "Panel/SureButton";

// Builds a reward from its type and count. For skins and rides the tests use the count as an ID:
// Reward(Skin, 3) means skin 3, not three skins.
l_AwardConfig Reward(AwardType type, int count) {
    l_AwardConfig award;
    award.AwardCode = type;
    award.AwardCount = count;
    return award;
}

class ComAwardHudTest : public PlayWindowFixture {
protected:
    // The level is started before the handlers are added to its manager, so levels and progress
    // hold just what the window raises afterwards.
    ComAwardHudTest() {
        view = AddWindow<ComAwardHudView>("ComAwardHud");
        StartLevel();
        Listen(std::string(ConstConfig::Event_OpenCashTwen));
        manager->LEVEL_CHANGED += {this, [this](int level) { levels.push_back(level); }};
        manager->PROGRESS_CHANGED += {this, [this](int stars) { progress.push_back(stars); }};
    }
    // The windows close (and raise their events) while the recorders still exist.
    ~ComAwardHudTest() override { hudManager.ClearAdditional(); }

    ComAwardHudMediator* Open(std::vector<l_AwardConfig> awards, ComAwardMode mode = ComAwardMode::Grant) {
        return hudManager.ShowAdditional<ComAwardHudMediator>(std::move(awards), mode);
    }
    bool IsOpen() const { return hudManager.IsAdditionalHud<ComAwardHudMediator>(); }
    // Opens, waits until the confirm shows and presses it.
    void OpenAndConfirm(std::vector<l_AwardConfig> awards, ComAwardMode mode = ComAwardMode::Grant) {
        Open(std::move(awards), mode);
        RunSeconds(1.6f);
        ASSERT_TRUE(Press(*view, kSure));
    }
    // Reads the amount out of each recorded fly event in the order raised, so a reward that does
    // not fly leaves no entry. The any_cast throws if an event carries another payload type.
    std::vector<int> FlownCounts() {
        std::vector<int> counts;
        for (const std::any& data : Raised(std::string(ConstConfig::Event_OpenCashTwen)))
            counts.push_back(std::any_cast<Config::CashTwenMode>(data).progressDelta);
        return counts;
    }

    Engine::Ref<ComAwardHudView> view;
    std::vector<int> levels;
    std::vector<int> progress;
};

TEST_F(ComAwardHudTest, ConfirmWaitsOneAndAHalfSecondsThenGrantsAtOnceAndClosesAfterTheFade) {
    const int cash = Model().LoadCash();
    const int pearls = Model().Pearl();
    Open({Reward(AwardType::Cash, 1200), Reward(AwardType::Pearl, 5), Reward(AwardType::FamePlate, 2)});
    // The level's progress is held from opening until the window has closed; the end of this test
    // checks the release.
    EXPECT_TRUE(manager->IsPanelHoldProgress);

    RunSeconds(1.0f);
    EXPECT_FALSE(Press(*view, kSure)) << "the confirm is hidden for 1.5 s";
    // Brings the total to 1.6 s, just past the 1.5 s wait.
    RunSeconds(0.6f);
    ASSERT_TRUE(Press(*view, kSure));
    EXPECT_EQ(Model().LoadCash(), cash + 1200) << "granted at the press";
    EXPECT_EQ(Model().Pearl(), pearls + 5);
    EXPECT_EQ(FlownCounts(), (std::vector<int>{1200, 5, 2}));
    EXPECT_TRUE(IsOpen()) << "still fading";

    // Covers the fade that starts at the press. Closing, the release of the hold and the level and
    // progress events are checked only after it.
    RunSeconds(0.55f);
    EXPECT_FALSE(IsOpen());
    EXPECT_FALSE(manager->IsPanelHoldProgress);
    EXPECT_EQ(levels, std::vector<int>{Model().LoadLvl(0)});
    EXPECT_EQ(progress.size(), 1u);
    EXPECT_FLOAT_EQ(view->FirstGroup()->alpha, 1.0f) << "the panel is ready for the next opening";
    // Loads a second model from storage instead of reading the live one, which would show the
    // pearls even if nothing had been saved.
    EXPECT_EQ(Domain::GameModel::Load(config)->Pearl(), pearls + 5) << "the grant is saved";
}

TEST_F(ComAwardHudTest, PressingTwiceGrantsOnce) {
    const int pearls = Model().Pearl();
    OpenAndConfirm({Reward(AwardType::Pearl, 4)});
    // The result of this press is not asserted, since the button may or may not accept it during
    // the fade. What counts is that the balance rises by 4 and not by 8.
    Press(*view, kSure);
    EXPECT_EQ(Model().Pearl(), pearls + 4);
}

TEST_F(ComAwardHudTest, AnEmptyListClosesAtOnceAndLetsThePadsGoOn) {
    // The returned pointer is only compared with null and not used further, because the window has
    // already closed itself by the time the call returns.
    ComAwardHudMediator* window = Open({});
    EXPECT_NE(window, nullptr);
    EXPECT_FALSE(IsOpen());
    EXPECT_FALSE(manager->IsPanelHoldProgress);
    // Closing without any reward still raises the level event once, as a confirmed window does.
    EXPECT_EQ(levels.size(), 1u);
}

TEST_F(ComAwardHudTest, APanelStateEventNeverClosesIt) {
    // Set before opening, so the window already has this panel type when the state event arrives.
    view->_panelType = UI::Hud::PanelType::CoerceClose;
    Open({Reward(AwardType::Pearl, 1)});
    Events::EventManager::Instance().dispacthEvent(ConstConfig::Event_UiPanelState, 0);
    EXPECT_TRUE(IsOpen());
}

TEST_F(ComAwardHudTest, EachRewardSparklesThenShowsWithTheGlowOfItsKind) {
    Open({Reward(AwardType::Cash, 50000), Reward(AwardType::FamePlate, 3), Reward(AwardType::Skin, 2)});
    ASSERT_TRUE(IsOpen());
    // A const mediator is used to read the slots, which follow the order of the rewards: 0 is
    // cash, 1 fame plates, 2 the skin.
    const auto& slots = static_cast<const ComAwardHudMediator*>(hudManager.AdditionalAt(0))->Slots();
    ASSERT_EQ(slots.size(), 3u);
    EXPECT_FALSE(slots[0]->_typenumimg->gameObject().activeSelf());
    // Large amounts are shortened in units of ten thousand: 50000 / 10000 gives 5.00 with the unit
    // sign.
    EXPECT_EQ(slots[0]->_typenumtext->text, "5.00万");
    EXPECT_EQ(slots[2]->_typenumtext->text, "") << "a skin shows no amount";
    EXPECT_EQ(slots[0]->_typenumimg->sprite, LoadResourceController::GetMoneyIconPath(AwardType::Cash, 0, 1));
    // For a skin the count goes in as the icon's ID, here 2, while cash passes 0 in that place.
    EXPECT_EQ(slots[2]->_typenumimg->sprite, LoadResourceController::GetMoneyIconPath(AwardType::Skin, 2, 1));

    // At 0.55 s the first item is sparkling. At 1.05 s the sparkles have stopped and the icons are
    // shown.
    RunSeconds(0.55f);
    EXPECT_TRUE(slots[0]->_starvfx->isPlaying());
    RunSeconds(0.5f);
    for (size_t i = 0; i < slots.size(); ++i) {
        EXPECT_FALSE(slots[i]->_starvfx->isPlaying());
        EXPECT_TRUE(slots[i]->_typenumimg->gameObject().activeSelf());
    }
    // The glow index expected for each slot: cash 0, fame plates 1, skin 3. The inner loop also
    // checks that the other three glows of the slot stay off.
    const int expectedGlow[] = {0, 1, 3};
    for (size_t i = 0; i < slots.size(); ++i)
        for (int g = 0; g < 4; ++g)
            EXPECT_EQ(slots[i]->_guang[static_cast<size_t>(g)]->isPlaying(), g == expectedGlow[i])
                << "reward " << i << " glow " << g;
    EXPECT_FALSE(view->_awardItem->gameObject().activeSelf()) << "the template stays hidden";
}

// Item copies outlive an opening: the next one fills them again, from the start of their
// appearance, and shows only its own rewards, in order.
TEST_F(ComAwardHudTest, ALaterOpeningShowsOnlyItsOwnRewardsEachAppearingAnew) {
    // Collects the active item views in container order, so the template and leftover copies that
    // are hidden do not count.
    auto shownItems = [&] {
        std::vector<const ComAwardItemView*> shown;
        Engine::Transform& container = *view->_container;
        for (int i = 0; i < container.childCount(); ++i)
            if (container.GetChild(i).gameObject().activeSelf())
                shown.push_back(container.GetChild(i).gameObject().GetComponent<ComAwardItemView>().Get());
        return shown;
    };
    Open({Reward(AwardType::Cash, 10), Reward(AwardType::Pearl, 2), Reward(AwardType::FamePlate, 3)});
    RunSeconds(0.55f); // sparkling when the window goes
    hudManager.ClearAdditional();
    EXPECT_TRUE(shownItems().empty());

    // Two rewards after three, with the kinds in other places: a leftover third item, an old
    // amount or an old glow would each show up below.
    Open({Reward(AwardType::FamePlate, 7), Reward(AwardType::Cash, 40)});
    const auto& slots = static_cast<const ComAwardHudMediator*>(hudManager.AdditionalAt(0))->Slots();
    ASSERT_EQ(slots.size(), 2u);
    const std::vector<const ComAwardItemView*> shown = shownItems();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0], slots[0].Get());
    EXPECT_EQ(shown[1], slots[1].Get());
    EXPECT_EQ(slots[0]->_typenumtext->text, "7");
    EXPECT_EQ(slots[1]->_typenumtext->text, "40");
    for (const auto& item : slots) {
        EXPECT_FALSE(item->_typenumimg->gameObject().activeSelf()) << "hidden until its sparkle";
        EXPECT_FALSE(item->_starvfx->isPlaying());
    }
    RunSeconds(0.5f); // where the first opening's appearance would have ended
    for (const auto& item : slots) EXPECT_FALSE(item->_typenumimg->gameObject().activeSelf());
    // Now 1.05 s into the second opening, the time a first opening needs as well.
    RunSeconds(0.55f);
    for (const auto& item : slots) EXPECT_TRUE(item->_typenumimg->gameObject().activeSelf());
    // Slot 0 held cash before, glow 0, and now holds fame plates, glow 1.
    EXPECT_TRUE(slots[0]->_guang[1]->isPlaying()) << "the glow of its new kind";
    EXPECT_FALSE(slots[0]->_guang[0]->isPlaying());
}

TEST_F(ComAwardHudTest, ShowOnlyFliesTheRewardsWithoutGrantingThemAgain) {
    const int pearls = Model().Pearl();
    OpenAndConfirm({Reward(AwardType::Pearl, 7), Reward(AwardType::Skin, 3)}, ComAwardMode::ShowOnly);
    EXPECT_EQ(Model().Pearl(), pearls);
    // The skin adds no fly event, so the pearls' 7 is the only entry.
    EXPECT_EQ(FlownCounts(), std::vector<int>{7});
    const auto& skins = Model().PersonPowerAndPifuStorage().PersonPifuList;
    EXPECT_EQ(std::count(skins.begin(), skins.end(), 3), 0);
}

TEST_F(ComAwardHudTest, TwoRideRewardsRideTheSecondAndEachStartsItsTimeOnce) {
    OpenAndConfirm({Reward(AwardType::Carrier, 2), Reward(AwardType::Carrier, 4)});
    // Both rides are granted in order, so the later one, 4, ends up as the checked and the used
    // ride.
    EXPECT_EQ(LoadResourceController::RideId_checke, 4);
    EXPECT_EQ(LoadResourceController::RideId_using, 4);
    const Config::GameConfig& rules = *Hub().Config();
    // Each start adds RideTime + 1 and the total is capped. If two starts already reached the cap,
    // a third would leave the same total and the next check could not tell them apart.
    ASSERT_LT(2 * (rules.RideTime + 1), rules.RideMaxTime + 1) << "the cap would hide a third start";
    EXPECT_EQ(Hub().UsingTime_Ride(), 2 * (rules.RideTime + 1))
        << "one start per reward, none more at the confirm";
}

TEST_F(ComAwardHudTest, ConfirmInHotelOneAtLevelTwoOpensTheGuideStepAfterTheFirstLevel) {
    // The guide flag and level 2 must be in place before the confirm, since the step is checked
    // right after the press, without waiting for the fade.
    LoadResourceController::IsGuidPattern = true;
    Model().SaveLvl(2);
    OpenAndConfirm({Reward(AwardType::Pearl, 1)});
    EXPECT_TRUE(Hub().IngIsGuidStep(9));
}

TEST_F(ComAwardHudTest, ANewlyFreeSkinOpensASecondAwardWindowAfterTheFirstClosed) {
    // A skin unlocked by level with a threshold of 0, so the current level already meets it when
    // the first window closes.
    LoadRows<Config::l_PersonPifuConfig>(
        {{{"Id", "5"}, {"Uid", "5"}, {"Type", "Level"}, {"TypeAddition", "0"}}});
    OpenAndConfirm({Reward(AwardType::Pearl, 1)});
    // Lets the first window fade out and close; the skin's window then takes index 0 of the
    // additional list.
    RunSeconds(0.55f);
    ASSERT_TRUE(IsOpen()) << "the skin's window";
    const auto* second = static_cast<const ComAwardHudMediator*>(hudManager.AdditionalAt(0));
    ASSERT_EQ(second->Awards.size(), 1u);
    EXPECT_EQ(second->Awards[0].AwardCode, AwardType::Skin);
    // The second window takes the hold again, so the level stays held although the first one has
    // closed.
    EXPECT_TRUE(manager->IsPanelHoldProgress);
    // Both windows share one view, so an alpha left over from the first fade-out would show here.
    RunSeconds(0.55f);
    EXPECT_FLOAT_EQ(view->FirstGroup()->alpha, 1.0f) << "the second window fades in fully";
}

} // namespace
} // namespace Game::Testing
