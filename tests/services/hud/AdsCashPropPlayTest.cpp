// Play tests of the advert boost window in the real launch with the local channel SDK.
#include <gtest/gtest.h>

#include "characters/common/PlayerController.h"
#include "characters/player/PlayerPauseState.h"
#include "data/config/AdsType.h"
#include "data/model/GameModel.h"
#include "flow/GameManager.h"
#include "places/common/ItemAdsBoxView.h"
#include "services/hud/AdsCashPropMediator.h"
#include "tests/services/hud/WindowLaunch.h"

namespace Game::Testing {
namespace {

using Config::AdsType;
using UI::Hud::AdsCashPropMediator;

// Each test sets the channel's answers, launches the game, opens the window for the money box and
// presses whichever offer button is shown. The answer comes on a later frame, so the game has to
// run on after the press before the outcome can be checked.
class AdsCashPropPlayTest : public WindowPlayTest {};

TEST_F(AdsCashPropPlayTest, ACompletedAdvertPaysTheMoneyBoxHidesItsBoxesAndPausesThePlayer) {
    // Both answers are set because chance decides which of the two buttons appears.
    UseChannel({{"advert", "complete"}, {"share", "success"}});
    auto launch = Play();
    // True goes with real adverts here, in spite of the name. The test depends on it, since the
    // outcome has to come from the channel's answer.
    ASSERT_TRUE(LoadResourceController::IsCloseAds) << "the start scene shows real adverts";
    GameManager& level = launch->Manager();
    std::vector<Level::ItemAdsBoxView*> moneyBoxes;
    for (Level::ItemAdsBoxView* box : level.AdsBoxViews)
        if (box->GetAdsType() == AdsType::Money) {
            // Shown first, so that finding the boxes inactive at the end proves that the payment
            // hid them.
            box->Show();
            moneyBoxes.push_back(box);
        }
    const int cash = level.Model->LoadCash();
    const int worth = launch->Hub().GetABoxMoney();
    ASSERT_GT(worth, 0);

    AdsCashPropMediator* window = launch->Hub().OpenWindow<AdsCashPropMediator>(AdsType::Money);
    ASSERT_NE(window, nullptr) << "the window is in the start scene";
    const auto& view = *window->View();
    // The share is drawn instead of the advert now and then; either grants on its success.
    Press(view, At(view, "Panel/Content/AdsButton")->activeSelf() ? "Panel/Content/AdsButton"
                                                                  : "Panel/Content/ShareButton");
    EXPECT_TRUE(launch->IsOpen<AdsCashPropMediator>()) << "the channel answers on a later frame";
    // Runs until the window closes by itself. The limit of 60 turns a missing answer into a
    // failure instead of an endless wait.
    ASSERT_TRUE(launch->RunUntil([&] { return !launch->IsOpen<AdsCashPropMediator>(); }, 60));
    EXPECT_EQ(level.Model->LoadCash(), cash + worth);
    for (Level::ItemAdsBoxView* box : moneyBoxes)
        EXPECT_FALSE(box->gameObject().activeSelf());
    ASSERT_NE(level.Player, nullptr);
    // The cast gives null for a state of another type and for no state at all, so this passes only
    // while the player is in the pause state.
    EXPECT_NE(dynamic_cast<Level::Player::PlayerPauseState*>(level.Player->CurrentState()), nullptr);
    EXPECT_FALSE(level.IsShowAdsUI);
}

TEST_F(AdsCashPropPlayTest, AFailedAdvertKeepsTheWindowOpenAndGrantsNothing) {
    UseChannel({{"advert", "fail"}, {"share", "fail"}});
    auto launch = Play();
    const int cash = launch->Manager().Model->LoadCash();
    AdsCashPropMediator* window = launch->Hub().OpenWindow<AdsCashPropMediator>(AdsType::Money);
    ASSERT_NE(window, nullptr);
    const auto& view = *window->View();
    Press(view, At(view, "Panel/Content/AdsButton")->activeSelf() ? "Panel/Content/AdsButton"
                                                                  : "Panel/Content/ShareButton");
    // The condition is never true, so the run goes on to its limit and the failed answer has time
    // to arrive. The result says nothing and is ignored.
    launch->RunUntil([] { return false; }, 30);
    EXPECT_TRUE(launch->IsOpen<AdsCashPropMediator>());
    EXPECT_EQ(launch->Manager().Model->LoadCash(), cash);
}

TEST_F(AdsCashPropPlayTest, AnAdvertAnsweringAfterTheWindowClosedGrantsNothing) {
    // The delay of 5 frames leaves room to close the window between the press and the answer.
    UseChannel({{"advert", "complete"}, {"share", "success"}, {"replyFrames", 5}});
    auto launch = Play();
    const int cash = launch->Manager().Model->LoadCash();
    AdsCashPropMediator* window = launch->Hub().OpenWindow<AdsCashPropMediator>(AdsType::Money);
    ASSERT_NE(window, nullptr);
    const auto& view = *window->View();
    Press(view, At(view, "Panel/Content/AdsButton")->activeSelf() ? "Panel/Content/AdsButton"
                                                                    : "Panel/Content/ShareButton");
    Press(view, "Panel/CloseButton");
    // The window must be gone before the answer arrives, or the unchanged cash would say nothing
    // about a late one.
    ASSERT_FALSE(launch->IsOpen<AdsCashPropMediator>());
    launch->RunUntil([] { return false; }, 30); // the answer comes in the meantime
    EXPECT_EQ(launch->Manager().Model->LoadCash(), cash);
}

} // namespace
} // namespace Game::Testing
