// Play tests of the first playable frame and the main HUD: the real launch into hotel 1, the
// intro flight of its scene, the skip window clicked by a script, then the HUD as the level runs.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "characters/player/Joystick.h"
#include "data/config/ButtonType.h"
#include "data/config/ConstConfig.h"
#include "data/config/EntityType.h"
#include "data/config/HudButtonMode.h"
#include "data/model/GameModel.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneObject.h"
#include "engine/device/Application.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/SceneManager.h"
#include "framework/core/EventManager.h"
#include "framework/core/MathUtil.h"
#include "framework/core/TimeUtil.h"
#include "engine/ui/Text.h"
#include "flow/GameManager.h"
#include "flow/GameStartBehaviour.h"
#include "flow/GameView.h"
#include "flow/states/GamePlayState.h"
#include "framework/ui/HudManager.h"
#include "progression/levelprogress/AdsVerLevelProgressHudMediator.h"
#include "services/LoadResourceController.h"
#include "services/guide/EventPenetrate.h"
#include "services/guide/GuidArrowitem.h"
#include "services/guide/GuideMask.h"
#include "data/model/GuideMode.h"
#include "engine/ui/EventSystem.h"
#include "services/hud/GamePlayHudMediator.h"
#include "services/hud/JumpOverHudMediator.h"
#include "services/hud/VPopUpAwardHubMediator.h"
#include "data/config/CashTwenMode.h"
#include "services/intro/TweenCamera.h"
#include "services/intro/TweenCameraSpecial.h"
#include "tests/support/GameLaunch.h"
#include "tests/support/PlayTest.h"

namespace {

using Game::GameStartBehaviour;
using Game::LoadResourceController;
using Game::Config::ButtonType;
using Game::Config::ConstConfig;
using Game::Intro::TweenCamera;
using Game::UI::Hud::GamePlayButtonView;
using Game::UI::Hud::GamePlayHudMediator;
using Game::UI::Hud::GamePlayHudView;
using Game::UI::Hud::JumpOverHudMediator;

// Resets the hub's static state on both sides of a launch. As the first base of Launch it is
// constructed before GameLaunch and destroyed after it, so the game starts on a clean hub and is
// gone before the hub is reset again.
struct FreshHub {
    FreshHub() { LoadResourceController::ResetForTests(); }
    ~FreshHub() { LoadResourceController::ResetForTests(); }
};

// One process start into hotel 1, with what these tests read of the intro and the HUD.
class Launch : private FreshHub, public TestSupport::GameLaunch {
public:
    explicit Launch(const std::filesystem::path& dataFolder) : GameLaunch(dataFolder, {}) {}
    // Drops the source that Script may have installed. This body runs before the GameLaunch base
    // is destroyed, so the input is reset while the game still exists.
    ~Launch() { Engine::Input::Reset(); }

    // Converts seconds to frames at 60 per second and runs them all, as the condition is never
    // true. Adding 0.5 rounds to the nearest frame, so a product just under a whole number loses
    // none: 0.9 s is 54 frames and 15.2 s is 912.
    void RunSeconds(float seconds) { RunUntil([] { return false; }, static_cast<int>(seconds * 60.0f + 0.5f)); }
    static LoadResourceController& Hub() { return LoadResourceController::GetInstance(); }
    Game::GameManager& Manager() const { return *Hub().mGameManager; }
    Game::Domain::GameModel& Model() const { return *Hub().mGameManager->Model; }
    Game::Managers::HudManager& Huds() const { return *Start()->Huds(); }

    // Counts the open windows of a type instead of answering yes or no, because several tests have
    // to show that a second HUD did not open.
    template <class T> int OpenCount() const {
        int count = 0;
        for (int i = 0; i < Huds().AdditionalCount(); ++i)
            if (dynamic_cast<const T*>(Huds().AdditionalAt(i)) != nullptr) ++count;
        return count;
    }
    // Searches inactive objects too, since the intro's object is switched off once it has ended.
    // The result may be null early in a launch, so waiting conditions test it first.
    TweenCamera* Intro() const { return Engine::SceneObject::FindObjectOfType<TweenCamera>(true).Get(); }
    Joystick& Stick() const { return *Hub().mGameView->Joystick; }
    // Dereferences the search result, so the HUD's view has to exist in the loaded scene.
    GamePlayHudView& Hud() const {
        return *Engine::SceneObject::FindObjectOfType<GamePlayHudView>(true).Get();
    }
    GamePlayButtonView& Button(ButtonType type) const {
        for (const auto& button : Hud().FunctionButtons)
            if (button->_buttonType == type) return *button;
        // Returns a reference and so has no way to say that nothing was found. The exception fails
        // the test with a reason.
        throw std::logic_error("no side button of that type");
    }
    void Script(const char* text) {
        auto parse = Engine::ScriptedInput::Parse(text);
        ASSERT_TRUE(parse.ok()) << parse.error;
        // Replaces the whole input source, so each call starts a new script and drops what was
        // left of the last one.
        Engine::Input::SetSource(std::make_unique<Engine::ScriptedInputSource>(std::move(parse.events)));
    }
    static void Send(Game::Config::HudButtonMode mode) {
        // Uses the same event that the game's own code sends, so the HUD is reached through its
        // listener and not by a direct call.
        Events::EventManager::Instance().dispacthEvent(ConstConfig::Event_BtnHudButton, mode);
    }
};

// Gives each test its own data folder. Launches made one after another in a test share it, which
// lets a second launch find what the first one saved.
class MainHudPlayTest : public ::testing::Test {
protected:
    // The data path is global, so it is cleared before the folder it points to goes away with the
    // fixture.
    void TearDown() override { Engine::Application::SetPersistentDataPath({}); }

    std::unique_ptr<Launch> Play() {
        auto launch = std::make_unique<Launch>(data.path());
        // These checks do not stop the function, because it returns a value and gtest's stopping
        // assertions need a void one.
        EXPECT_TRUE(launch->loaded);
        EXPECT_TRUE(launch->RunUntil([&] { return launch->Playing(); }));
        return launch;
    }
    // A first entry into hotel 1, left once its flight has begun.
    void FlyOnce() {
        // The launch is local, so it is fully torn down on return and the next one begins like a
        // new process with the same saved data. Waiting for the flight matters, since the mark
        // that prevents a second flight is written when it begins.
        auto first = Play();
        EXPECT_TRUE(first->RunUntil([&] { return first->Intro() && first->Intro()->IsFlying(); }, 5));
    }
    // A launch whose intro has ended: the second entry into hotel 1 flies no more.
    std::unique_ptr<Launch> PlayWithHud() {
        // The first entry has to come before this launch: without it the intro would fly and the
        // HUD would not open within 5 frames.
        FlyOnce();
        auto launch = Play();
        EXPECT_TRUE(launch->RunUntil([&] { return launch->OpenCount<GamePlayHudMediator>() == 1; }, 5));
        return launch;
    }

    // Outlives every launch, as those are locals of the test body.
    TestSupport::TempDataFolder data;
};

// --- The intro ------------------------------------------------------------------------------------

TEST_F(MainHudPlayTest, FirstEntryFliesOffersTheSkipAtFiveSecondsAndTheClickedSkipOpensOneHud) {
    auto launch = Play();
    ASSERT_TRUE(launch->RunUntil([&] { return launch->Intro() && launch->Intro()->IsFlying(); }, 5));
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("TweenCamera1"), 1) << "written when the flight begins";
    EXPECT_EQ(launch->OpenCount<GamePlayHudMediator>(), 0);

    // Counts how often the condition is evaluated, which is once per frame. 5 s at 60 frames per
    // second gives 300, and the limit of 400 ends the wait if the skip never comes.
    int frames = 0;
    ASSERT_TRUE(launch->RunUntil(
        [&] {
            ++frames;
            return launch->OpenCount<JumpOverHudMediator>() == 1;
        },
        400));
    EXPECT_NEAR(frames, 300, 2) << "the skip is offered 5 s into the flight";

    // Clicks through the input system by the button's object path, so the window has to be really
    // reachable and not just open.
    launch->Script("0 click JumpOverHud/Btn_Close\n");
    ASSERT_TRUE(launch->RunUntil([&] { return launch->OpenCount<GamePlayHudMediator>() > 0; }, 10));
    EXPECT_EQ(launch->OpenCount<JumpOverHudMediator>(), 0);
    EXPECT_TRUE(launch->Stick().enabled());
    EXPECT_TRUE(launch->Hub().IngIsGuidStep(0)) << "the HUD opens the first guide step in hotel 1";

    // The flight that was cut short never completes later: still one HUD when its legs would end.
    launch->RunSeconds(15.0f);
    EXPECT_EQ(launch->OpenCount<GamePlayHudMediator>(), 1);
    EXPECT_FALSE(launch->Intro()->gameObject().activeSelf());
    EXPECT_FALSE(launch->Intro()->CameraTra->activeInHierarchy()) << "the flight camera is put away";
}

TEST_F(MainHudPlayTest, ASkipDuringTheSecondLegEndsTheIntroOnceAndTheCameraStopsThere) {
    auto launch = Play();
    ASSERT_TRUE(launch->RunUntil([&] { return launch->Intro() && launch->Intro()->IsFlying(); }, 5));
    launch->RunSeconds(10.0f); // 3 s into the second leg
    ASSERT_EQ(launch->OpenCount<JumpOverHudMediator>(), 1);
    const Game::UI::Hud::JumpOverHudView* skip =
        Engine::SceneObject::FindObjectOfType<Game::UI::Hud::JumpOverHudView>(true).Get();
    skip->Btn_Close->onClick.Invoke();
    skip->Btn_Close->onClick.Invoke(); // a second press reaches a closed window: nothing more
    // Taken directly after the skip and compared 8 s later. The second leg had 5 s left of its 8,
    // so a flight that went on would have moved the camera by then.
    const Engine::Vector3 stopped = launch->Intro()->CameraTra->transform().position();
    launch->RunSeconds(8.0f);
    EXPECT_EQ(launch->OpenCount<GamePlayHudMediator>(), 1);
    EXPECT_EQ(launch->Intro()->CameraTra->transform().position(), stopped);
    EXPECT_FALSE(launch->Intro()->CameraTra->GetComponent<Game::Intro::TweenCameraSpecial>()->IsInit);
}

TEST_F(MainHudPlayTest, AFlightLeftAloneEndsOnItsOwnAndDropsTheSkipForTheFinalMove) {
    auto launch = Play();
    ASSERT_TRUE(launch->RunUntil([&] { return launch->Intro() && launch->Intro()->IsFlying(); }, 5));
    // The legs run in a component on the camera's object, while the final move belongs to the
    // intro itself. That is why the legs can be over while the HUD is still closed.
    const auto* legs = launch->Intro()->CameraTra->GetComponent<Game::Intro::TweenCameraSpecial>().Get();
    ASSERT_NE(legs, nullptr);
    // 0.2 s more than the legs need, or 12 frames into the final move.
    launch->RunSeconds(15.2f); // both legs (7 s + 8 s): the final move has begun
    EXPECT_FALSE(legs->IsFlying());
    EXPECT_EQ(launch->OpenCount<JumpOverHudMediator>(), 0) << "the skip goes when the final move begins";
    EXPECT_EQ(launch->OpenCount<GamePlayHudMediator>(), 0);
    // Allows the final move 150 frames, which is 2.5 s.
    ASSERT_TRUE(launch->RunUntil([&] { return launch->OpenCount<GamePlayHudMediator>() == 1; }, 150));
    const Engine::Vector3 end = launch->Intro()->twenMode.Tra->position();
    const Engine::Vector3 camera = launch->Intro()->CameraTra->transform().position();
    EXPECT_NEAR((camera - end).magnitude(), 0.0f, 1e-3f) << "the flight ends on the game camera's pose";
    EXPECT_TRUE(launch->Stick().enabled());
}

TEST_F(MainHudPlayTest, ASecondEntryFliesNoMoreAndOpensTheHudOneFrameAfterTheIntroStarts) {
    FlyOnce();
    auto launch = Play();
    int frames = 0;
    ASSERT_TRUE(launch->RunUntil(
        [&] {
            ++frames;
            return launch->OpenCount<GamePlayHudMediator>() == 1;
        },
        10));
    // The count includes the frame in which the condition first holds. The limit of 10 above only
    // bounds the wait, and this is the actual requirement.
    EXPECT_LE(frames, 3);
    EXPECT_EQ(launch->OpenCount<JumpOverHudMediator>(), 0);
    EXPECT_FALSE(launch->Intro()->IsFlying());
    // Goes past the 5 s at which a flight would have offered its skip.
    launch->RunSeconds(6.0f);
    EXPECT_EQ(launch->OpenCount<JumpOverHudMediator>(), 0) << "no flight, no skip";
    EXPECT_EQ(launch->OpenCount<GamePlayHudMediator>(), 1);
}

// --- The HUD ------------------------------------------------------------------------------------------

TEST_F(MainHudPlayTest, StateMessagesShowAndHideButtonsTheirBadgesAndTimers) {
    auto launch = PlayWithHud();
    GamePlayButtonView& task = launch->Button(ButtonType::Task);
    Game::Config::HudButtonMode mode;
    mode.type = ButtonType::Task;
    mode.active = true;
    mode.award = true;
    mode.discount = true;
    mode.discountCon = "20%";
    launch->Send(mode);
    EXPECT_TRUE(task.gameObject().activeSelf());
    EXPECT_TRUE(task._awardbj->activeSelf());
    EXPECT_EQ(task._discountText->text, "20%");
    // The message left its times flag at the default, so the timer stays hidden while the badge
    // and the discount show.
    EXPECT_FALSE(task._timeobj->activeSelf());

    mode.active = false;
    launch->Send(mode);
    EXPECT_FALSE(task.gameObject().activeSelf());
    // The message object is reused, and up to here its value flag has not been set, so the add
    // button has no badge yet.
    EXPECT_FALSE(GamePlayHudView::BadgeOf(launch->Hud().CashAddButton)->activeSelf());
    // The active flag is still false from the step before, so the badges follow the value flag
    // even when the shop's own button is hidden.
    mode.type = ButtonType::Shop;
    mode.value = true;
    launch->Send(mode);
    EXPECT_TRUE(GamePlayHudView::BadgeOf(launch->Hud().CashAddButton)->activeSelf()) << "the shop's value shows the add badges";
    EXPECT_TRUE(GamePlayHudView::BadgeOf(launch->Hud().DiamondAddButton)->activeSelf());
}

TEST_F(MainHudPlayTest, OfferCountdownsDropOnceASecondAndThePassCardHidesAtZero) {
    auto launch = PlayWithHud();
    // A reference into the running model, so writes here are seen by the countdown and its drops
    // are seen by the test.
    auto& times = launch->Model().TimesModel();
    times.Dur_Time_SurpriseGift = 100;
    times.Dur_Time_ShopCash = 500;
    times.Dur_Time_PassCard = 30;
    Game::Config::HudButtonMode mode;
    mode.active = true;
    mode.times = true;
    for (ButtonType type : {ButtonType::SurpriseGift, ButtonType::CashGift, ButtonType::Shop, ButtonType::PassCard}) {
        mode.type = type;
        launch->Send(mode);
    }
    // The HUD finds these buttons by fixed positions, so the order of the list is checked before
    // the timing is.
    ASSERT_EQ(launch->Hud().FunctionButtons[0]->_buttonType, ButtonType::SurpriseGift);
    ASSERT_EQ(launch->Hud().FunctionButtons[GamePlayHudMediator::CashGiftPosition]->_buttonType, ButtonType::CashGift);
    ASSERT_EQ(launch->Hud().FunctionButtons[GamePlayHudMediator::ShopPosition]->_buttonType, ButtonType::Shop);
    // Read after the messages, so the drop is measured from whatever the counters hold at that
    // moment.
    const int surprise = times.Dur_Time_SurpriseGift;
    const int cash = times.Dur_Time_ShopCash;
    launch->RunSeconds(1.0f);
    EXPECT_EQ(times.Dur_Time_SurpriseGift, surprise - 1);
    EXPECT_EQ(times.Dur_Time_ShopCash, cash - 1) << "both cash-exchange buttons show: still one drop";
    EXPECT_EQ(launch->Button(ButtonType::Shop)._timeImagesText->text,
              Utilities::TimeUtil::GetTimeFormat(times.Dur_Time_ShopCash));
    EXPECT_TRUE(launch->Button(ButtonType::PassCard).gameObject().activeSelf());
    // Sets the end by hand instead of running the remaining seconds. The next countdown step has
    // to notice the zero and hide the button.
    times.Dur_Time_PassCard = 0;
    launch->RunSeconds(1.0f);
    EXPECT_FALSE(launch->Button(ButtonType::PassCard).gameObject().activeSelf()) << "its time ran out";
}

TEST_F(MainHudPlayTest, AGuideStepQueuedUnderAnotherWindowWaitsUntilTheHudIsAlone) {
    auto launch = PlayWithHud();
    LoadResourceController& hub = launch->Hub();
    constexpr int step = 13;
    // The step must not be done yet, or opening it later would prove nothing.
    ASSERT_FALSE(hub.IsHasGuid(step));
    hub.GuidSpecialQueue.push_back(step);
    // The toast is itself a window above the HUD, and that is enough to hold the queue back.
    hub.OnCommonHintClick("稍等");
    launch->RunSeconds(0.9f); // the toast is still up
    EXPECT_FALSE(hub.IngIsGuidStep(step));
    // Gives the toast up to 180 frames, or 3 s, to leave and the queued step to open.
    ASSERT_TRUE(launch->RunUntil([&] { return hub.IngIsGuidStep(step); }, 180));
    EXPECT_TRUE(hub.GuidSpecialQueue.empty());
}

TEST_F(MainHudPlayTest, TheTestPanelIsForDeveloperDevicesOnly) {
    auto launch = PlayWithHud();
    GamePlayHudView& hud = launch->Hud();
    // The id is built from hotel 1, its current prestige, the entity type and the number 2, the
    // same parts under which the purchase is saved.
    const std::string elevator2 = Utilities::MathUtil::GenerateEntityID(
        1, launch->Model().LoadPrestige(1), Game::Config::EntityType::Elevator, 2);
    launch->Model().SavePlaceIsPurchased(elevator2);
    // Fired by hand, because this event is what makes the HUD decide again whether to show the
    // test button.
    launch->Manager().FireElevatorPurchased();
    EXPECT_FALSE(hud.TestBtn->gameObject().activeSelf()) << "a bought second elevator shows no developer tools";
    EXPECT_FALSE(hud._testContent->activeSelf());
    // Remembers the ride before the press, as a refused tool has to leave it unchanged.
    const int ride = LoadResourceController::RideId_checke;
    hud.ButtonUseRide->onClick.Invoke();
    EXPECT_EQ(LoadResourceController::RideId_checke, ride) << "each tool checks the device again";

    LoadResourceController::IsTestPattern = true;
    launch->Manager().FireElevatorPurchased();
    EXPECT_TRUE(hud.TestBtn->gameObject().activeSelf());
    std::vector<int> rides;
    // Seven presses go once round the rides: starting from 1 they give 2 to 7, and the seventh
    // wraps back to 1.
    for (int i = 0; i < 7; ++i) {
        hud.ButtonUseRide->onClick.Invoke();
        rides.push_back(LoadResourceController::RideId_checke);
    }
    EXPECT_EQ(rides, (std::vector<int>{2, 3, 4, 5, 6, 7, 1}));
}

TEST_F(MainHudPlayTest, InformationLinesOfOneFrameAppearOnConsecutiveFramesAndLeaveOneAfterAnother) {
    auto launch = PlayWithHud();
    Engine::Transform& content = *launch->Hud().InformationView->_content;
    launch->RunSeconds(3.5f); // the welcome line has gone
    ASSERT_EQ(content.childCount(), 0);
    auto& bus = Events::EventManager::Instance();
    for (const char* line : {"一", "二", "三"})
        bus.dispacthEvent(ConstConfig::Event_GamePlayInformation, std::string(line));
    std::vector<int> shown;
    for (int frame = 0; frame < 3; ++frame) {
        // Advances a single frame, so each entry in shown is the number of lines after one more
        // frame.
        launch->RunUntil([] { return false; }, 1);
        shown.push_back(content.childCount());
    }
    EXPECT_EQ(shown, (std::vector<int>{1, 2, 3}));
    // Long enough for the first two lines to leave, but not for the third. One more second empties
    // the list.
    launch->RunSeconds(3.1f);
    EXPECT_EQ(content.childCount(), 1) << "the third line stays a second longer";
    launch->RunSeconds(1.0f);
    EXPECT_EQ(content.childCount(), 0);
}

TEST_F(MainHudPlayTest, TheHudWelcomesThePlayerAndRedrawsTheTopBarOnEveryModelChange) {
    auto launch = PlayWithHud();
    Engine::Transform& content = *launch->Hud().InformationView->_content;
    // Waits only 3 frames, so the welcome has to come with the opening of the HUD.
    ASSERT_TRUE(launch->RunUntil([&] { return content.childCount() == 1; }, 3));
    EXPECT_EQ(content.GetChild(0).gameObject().GetComponentInChildren<Engine::Text>(true)->text, "欢迎来到福来客栈！");
    launch->RunSeconds(1.0f); // the opening count-up has ended
    const int cash = launch->Model().Cash();
    launch->Model().SetCash(cash - 1);
    // Called after the new amount is stored, so the bar reads cash - 1 when it redraws.
    launch->Model().SetChanged(); // a loss shows at once
    EXPECT_EQ(launch->Hud().DateMsgitem->_cashText->text, Utilities::MathUtil::NiceCash(cash - 1));
}

// --- The advert cash award pop-up -------------------------------------------------------------------

TEST_F(MainHudPlayTest, TheAdvertPopUpOffersHalfTheMoneyBoxStopsThePlayerAndPaysOnlyAFinishedAdvert) {
    auto launch = PlayWithHud();
    LoadResourceController& hub = launch->Hub();
    auto& bus = Events::EventManager::Instance();
    std::vector<bool> previews;
    int flights = 0;
    // Only the address of this variable is used. It identifies both listeners, so the same address
    // removes them at the end.
    int token = 0;
    bus.onEvent(ConstConfig::Event_ShowRide3D, &token, [&](const std::any& p) { previews.push_back(std::any_cast<bool>(p)); });
    // Sums the amounts carried by the messages, so the total is right however the icons are
    // divided among them.
    bus.onEvent(ConstConfig::Event_OpenCashTwen, &token, [&](const std::any& p) {
        flights += std::any_cast<Game::Config::CashTwenMode>(p).progressDelta;
    });
    // Set by the test because it opens the pop-up directly. The checks below show that closing the
    // pop-up clears the flag.
    launch->Manager().IsShowAdsUI = true;
    auto* popUp = hub.OpenWindow<Game::UI::Hud::VPopUpAwardHubMediator>();
    ASSERT_NE(popUp, nullptr);
    EXPECT_EQ(popUp->AdardNum, hub.GetABoxMoney() / 2);
    EXPECT_EQ(popUp->View()->_payGemNumTest->text, Utilities::MathUtil::NiceCash(popUp->AdardNum));
    EXPECT_FALSE(launch->Stick().enabled());
    EXPECT_EQ(previews, std::vector<bool>{true});

    const int cash = launch->Model().Cash();
    // Calls the advert's completion by hand, first as unfinished and then as finished, so no real
    // advert has to run.
    popUp->CompleteMethod(false);
    EXPECT_EQ(launch->Model().Cash(), cash) << "an unfinished advert pays nothing and the pop-up stays";
    launch->RunSeconds(0.5f);
    ASSERT_EQ(launch->OpenCount<Game::UI::Hud::VPopUpAwardHubMediator>(), 1);

    // Copied before the pop-up completes, so the payment check does not depend on a window that is
    // closing.
    const int offered = popUp->AdardNum;
    popUp->CompleteMethod(true);
    EXPECT_EQ(launch->Model().Cash(), cash + offered);
    EXPECT_EQ(flights, Game::UI::Hud::VPopUpAwardHubMediator::FlyingIcons);
    launch->RunSeconds(0.5f); // the panel slides away
    EXPECT_EQ(launch->OpenCount<Game::UI::Hud::VPopUpAwardHubMediator>(), 0);
    EXPECT_FALSE(launch->Manager().IsShowAdsUI) << "the automatic advert offers may come again";
    EXPECT_TRUE(launch->Stick().enabled());
    // One true for the opening and one false for the closing: the player's preview is switched
    // exactly once each way.
    EXPECT_EQ(previews, (std::vector<bool>{true, false}));

    // Closed without an advert: the flag goes all the same.
    launch->Manager().IsShowAdsUI = true;
    hub.OpenWindow<Game::UI::Hud::VPopUpAwardHubMediator>()->OnCloseButtonClick();
    launch->RunSeconds(0.5f);
    EXPECT_EQ(launch->OpenCount<Game::UI::Hud::VPopUpAwardHubMediator>(), 0);
    EXPECT_FALSE(launch->Manager().IsShowAdsUI);
    EXPECT_EQ(launch->Model().Cash(), cash + offered);
    // Both listeners capture locals of this test by reference, and the event manager outlives
    // them, so they are removed before the test returns.
    bus.offEvent(ConstConfig::Event_ShowRide3D, &token);
    bus.offEvent(ConstConfig::Event_OpenCashTwen, &token);
}

// --- The guide mask --------------------------------------------------------------------------------

TEST_F(MainHudPlayTest, TheMaskHoldsTheInputUntilItsCircleIsInPlaceThenLetsOnlyTheControlBePressed) {
    auto launch = PlayWithHud();
    LoadResourceController& hub = launch->Hub();
    constexpr int compassStep = 15;
    ASSERT_FALSE(hub.IsHasGuid(compassStep));
    hub.OpenGuidStep(compassStep);
    EXPECT_TRUE(launch->Manager().IsPanelHoldProgress) << "the pads take no cash under the mask";
    EXPECT_TRUE(Engine::EventSystem::inputEnabled()) << "the mask comes the frame after";
    // Exactly one frame, since the mask switches the input off on the frame after the step opens.
    launch->RunUntil([] { return false; }, 1);
    ASSERT_FALSE(Engine::EventSystem::inputEnabled());
    auto* mask = Game::Guide::GuideMask::Instance();
    ASSERT_NE(mask, nullptr);
    // Checked separately from the instance, which exists without an active step and has no guide
    // then.
    ASSERT_TRUE(mask->guide);
    int frames = 0;
    ASSERT_TRUE(launch->RunUntil(
        [&] {
            ++frames;
            return Engine::EventSystem::inputEnabled();
        },
        60));
    // The input returns once the circle is within CloseEnough of its final size, not at exact
    // equality.
    EXPECT_LE(mask->Origin().z, mask->CurRadNum + Game::Guide::GuideMask::CloseEnough);
    EXPECT_GT(frames, 5) << "the circle closes in from far out";

    // Measured after the circle has closed, from the live layout, so the taps below do not depend
    // on fixed coordinates.
    const Engine::Rect compass = launch->Hud().R_CompassButton->GetComponent<Engine::RectTransform>()->WorldRect();
    // Builds a one-line script from a screen position, then runs 3 frames so the tap is read and
    // passed on before the checks.
    const auto tap = [&](float x, float y) {
        launch->Script(("0 tap 0 " + std::to_string(x) + " " + std::to_string(y) + "\n").c_str());
        launch->RunUntil([] { return false; }, 3);
    };
    // Level with the middle of the button but one pixel left of its edge, so only the horizontal
    // limit is tested.
    tap(compass.x - 1.0f, compass.center().y);
    EXPECT_FALSE(hub.IsHasGuid(compassStep)) << "one pixel outside the control: swallowed";
    tap(compass.center().x, compass.center().y);
    EXPECT_TRUE(hub.IsHasGuid(compassStep)) << "inside: the compass is pressed and closes its step";
    EXPECT_FALSE(mask->guide);
    EXPECT_FALSE(launch->Manager().IsPanelHoldProgress);
}

TEST_F(MainHudPlayTest, AMaskClosedEarlyOrAGoneControlNeverLeavesTheInputOff) {
    auto launch = PlayWithHud();
    LoadResourceController& hub = launch->Hub();
    auto* mask = Game::Guide::GuideMask::Instance();
    ASSERT_NE(mask, nullptr);

    // Closed while the circle still closes in: the input comes back on the next frame.
    hub.OpenGuidStep(15);
    // Two frames bring up the mask but leave the circle far from done, as the previous test
    // expects more than 5 frames for it.
    launch->RunUntil([] { return false; }, 2);
    ASSERT_FALSE(Engine::EventSystem::inputEnabled());
    hub.CloseGuidStep(15);
    launch->RunUntil([] { return false; }, 1);
    EXPECT_TRUE(Engine::EventSystem::inputEnabled());

    // Closed in the frame it opened, before any mask exists: the pads hold no more.
    hub.OpenGuidStep(13);
    hub.CloseGuidStep(13);
    // No frame has run since the step opened, so the hold has to be released by the closing call
    // itself.
    EXPECT_FALSE(launch->Manager().IsPanelHoldProgress);
    launch->RunUntil([] { return false; }, 2);
    EXPECT_TRUE(Engine::EventSystem::inputEnabled());

    // A control destroyed before the mask comes: no mask, the input stays on.
    hub.OpenGuidStep(23);
    // Removes the object at once, between opening the step and the frame in which the mask would
    // look for it.
    Engine::SceneObject::DestroyImmediate(launch->Button(ButtonType::Vip).gameObject());
    launch->RunUntil([] { return false; }, 3);
    EXPECT_TRUE(Engine::EventSystem::inputEnabled());
    EXPECT_FALSE(mask->guide);
}

TEST_F(MainHudPlayTest, StepTenPointsAtTheGreatGrandchildAndArrowsFollowTheirSteps) {
    auto launch = PlayWithHud();
    auto* mask = Game::Guide::GuideMask::Instance();
    ASSERT_NE(mask, nullptr);
    // Step 10's object is the advert growth fund's list: its great-grandchild is the claim button
    // of the first row's first cell.
    ASSERT_NE(launch->Hub().OpenWindow<Game::UI::Hud::AdsVerLevelProgressHudMediator>(), nullptr);
    launch->Hub().OpenGuidStep(10);
    launch->RunUntil([] { return false; }, 2);
    // The two assertions go from the outside in, because the lines below read through both
    // references.
    ASSERT_TRUE(mask->ev);
    ASSERT_TRUE(mask->ev->target);
    EXPECT_EQ(mask->ev->target->name, "GetButton");
    // The button's name alone could belong to any row or cell, so its parent is checked as well.
    EXPECT_EQ(mask->ev->target->transform().parent()->gameObject().name, "Cell1");
    EXPECT_TRUE(mask->StepList[10]->gameObject().activeSelf()) << "its hint panel shows";

    // An arrow listens only to its own steps.
    Game::Config::HudButtonMode mode;
    mode.type = ButtonType::Shop;
    mode.active = true;
    // Shows the shop's button first, as its arrow can listen only while the button is in use.
    launch->Send(mode);
    auto& bus = Events::EventManager::Instance();
    Game::Config::GuideMode group;
    group.id = 12;
    group.value = true;
    const auto arrow = launch->Button(ButtonType::Shop).GetComponent<Game::Guide::GuidArrowitem>();
    ASSERT_TRUE(arrow);
    bus.dispacthEvent(ConstConfig::Event_GuidItemGroup, group);
    EXPECT_TRUE(arrow->item->activeSelf());
    // An off message for step 13 would hide the arrow if the arrow did not compare the step's
    // number.
    group.id = 13;
    group.value = false;
    bus.dispacthEvent(ConstConfig::Event_GuidItemGroup, group);
    EXPECT_TRUE(arrow->item->activeSelf()) << "another step's news";
    // The value is still false from the message before, so this one switches the arrow off. Step
    // 12 turned it on and step 11 turns it off, so one arrow serves both.
    group.id = 11;
    bus.dispacthEvent(ConstConfig::Event_GuidItemGroup, group);
    EXPECT_FALSE(arrow->item->activeSelf());
}

} // namespace
