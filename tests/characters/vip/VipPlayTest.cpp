// Play tests of the VIP guest in the running game, hotel 1 past its guide: it shows after its
// interval, is served in its offer window, sleeps in a bought room and drops coins on its way out
// (taken one per collection check) before it hides at the exit; and what the channel's advert
// outcomes do to an unserved VIP.
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "characters/camera/CameraController.h"
#include "characters/common/PlayerController.h"
#include "characters/player/Joystick.h"
#include "characters/player/PlayerIdleState.h"
#include "characters/vip/VipController.h"
#include "characters/vip/VipHiddenState.h"
#include "characters/vip/VipIdleState.h"
#include "characters/vip/VipInRoomState.h"
#include "characters/vip/VipWalkToRemoveState.h"
#include "characters/vip/VipWalkToRoomState.h"
#include "data/config/ButtonType.h"
#include "data/config/ConstConfig.h"
#include "data/model/GameModel.h"
#include "engine/core/Transform.h"
#include "engine/files/Files.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/core/EventManager.h"
#include "flow/GameManager.h"
#include "flow/LevelView.h"
#include "framework/ui/HudManager.h"
#include "places/common/ReplacementAlgorithm.h"
#include "places/room/RoomController.h"
#include "places/room/RoomOccupiedState.h"
#include "services/LoadResourceController.h"
#include "services/hud/CommonHintHubView.h"
#include "services/hud/GamePlayButtonView.h"
#include "services/hud/GamePlayHudView.h"
#include "services/hud/VipHubMediator.h"
#include "tests/support/GameLaunch.h"
#include "tests/support/ControlTaps.h"
#include "tests/support/PlayTest.h"

namespace Game::Testing {
namespace {

using Engine::Vector3;
using Level::VipController;
using UI::Hud::VipHubMediator;
namespace Vip = Level::Vip;

// Frame budgets below are written as seconds times this, so kFps * 30 is 1800 frames, or 30 s of
// game time.
constexpr int kFps = 60;

// The launch is not part of SetUp because a test first chooses the advert outcome. The helpers
// below read through launch without checking it, so Launch has to be a test's first call.
class VipPlayTest : public ::testing::Test {
protected:
    // Hotel 1 past its guide; the channel answers adverts as told (never drawing a share).
    void Launch(const std::string& advert = "complete") {
        // The settings go into the data folder before HotelLaunch is built on that folder, so the
        // game starts with the chosen advert outcome already in place.
        Engine::Files::WriteText(data.path() / "settings.json",
                                 nlohmann::json{{"channel", {{"advert", advert}, {"channelName", "local"}}}}.dump());
        launch = std::make_unique<TestSupport::HotelLaunch>(data.path());
        ASSERT_TRUE(launch->loaded);
        ASSERT_TRUE(launch->PlayHotelOnePastItsGuide());
        ASSERT_NE(launch->Manager().Vip, nullptr);
    }
    GameManager& Level() const { return launch->Manager(); }
    VipController& Vip() const { return *Level().Vip; }
    // Gives null when the VIP is in another state, so it serves both as a test and as access to
    // the state's own methods. SwitchToState takes over the new state as a unique_ptr, so ask
    // again after a change rather than keep an old pointer.
    template <class S> S* In() const { return dynamic_cast<S*>(Vip().CurrentState()); }
    // Returns whether the condition came true within the frame budget. A predicate that returns
    // false throughout makes it a plain wait of that many frames, and one with side effects serves
    // as a probe on each check.
    bool Run(int frames, const std::function<bool()>& until) { return launch->RunUntil(until, frames); }
    Managers::HudManager& Huds() const { return *launch->Hub().mHudManager; }
    bool WindowOpen() const { return Huds().IsAdditionalHud<VipHubMediator>(); }
    // Takes the first HUD of the asked type in the game view's list and gives null when there is
    // none. Press uses the result unchecked because it has asserted WindowOpen first.
    template <class TView> TView* Find() const {
        for (const auto& hud : launch->Hub().mGameView->Huds)
            if (auto* view = dynamic_cast<TView*>(hud.Get())) return view;
        return nullptr;
    }
    // The texts of the toast lines rising now.
    std::vector<std::string> Toasts() const {
        std::vector<std::string> lines;
        const UI::Hud::CommonHintHubView* toast = Find<UI::Hud::CommonHintHubView>();
        if (!toast || !toast->_container) return lines;
        for (int i = 0; i < toast->_container->childCount(); ++i) {
            Engine::GameObject& line = toast->_container->GetChild(i).gameObject();
            // The container also holds the template the lines are made from, and lines that are
            // switched off; neither counts as a toast on screen. The rest keep their child order,
            // so back() is the last child showing text.
            if (&line == toast->_Item.Get() || !line.activeSelf()) continue;
            if (auto text = line.GetComponentInChildren<Engine::Text>(true)) lines.push_back(text->text);
        }
        return lines;
    }
    // The player stops beside the VIP's marker (the VIP window opens when it is waiting).
    void StopBesideTheVip() {
        // The player is put half a unit to the side of the marker at its own height, and then made
        // idle. The tests read WindowOpen straight after this without running a frame, so the
        // window has to open within these calls.
        const Vector3 marker = Vip().View->Marker->transform().position();
        Level::PlayerController& player = *Level().Player;
        player.GetPlayerView()->SetPosition({marker.x + 0.5f, player.GetPlayerView()->Position().y, marker.z});
        player.SwitchToState(std::make_unique<Level::Player::PlayerIdleState>());
    }
    // The guide's call brings the VIP home at once.
    void BringTheVipHome() {
        // The event spares the test the 420 s show interval; the 30 s allowed here are for the
        // walk home.
        Events::EventManager::Instance().dispacthEvent(Config::ConstConfig::Event_guidvip, std::string());
        ASSERT_TRUE(Run(kFps * 30, [&] { return In<Vip::VipIdleState>() != nullptr; }));
    }
    // The path starts at the VIP window's own transform. A button that is missing, inactive or out
    // of a tap's reach fails here by its path, before a later expectation about its effect can
    // mislead.
    void Press(const char* path) {
        ASSERT_TRUE(WindowOpen());
        Engine::Ref<Engine::Transform> button = Find<UI::Hud::VipHubView>()->transform().Find(path);
        ASSERT_TRUE(button && button->gameObject().activeInHierarchy()) << path;
        ASSERT_TRUE(TestSupport::TapControl(button->gameObject())) << path << " cannot be tapped where it stands";
    }

    // Declared before launch, so it is destroyed after it: the running game goes first, and its
    // data folder is still there while it shuts down.
    TestSupport::TempDataFolder data;
    std::unique_ptr<TestSupport::HotelLaunch> launch;
};

TEST_F(VipPlayTest, ItShowsAfter420SecondsIsServedSleepsDropsCoinsTakenOnePerCheckAndHidesAtTheExit) {
    Launch();
    auto* hidden = In<Vip::VipHiddenState>();
    ASSERT_NE(hidden, nullptr);
    ASSERT_FLOAT_EQ(hidden->Interval(), 420.0f);
    // Getting past the guide may already have used up part of the interval, so the state's own
    // clock is read here and added to the frames counted below.
    const float waited = hidden->Elapsed();
    int frames = 0;
    ASSERT_TRUE(Run(kFps * 425, [&] {
        ++frames;
        return In<Vip::VipHiddenState>() == nullptr;
    }));
    // The check that finds the state gone is left out of the count. Had 1 s passed before, frames
    // - 1 should be near 419 * 60 = 25140; the tolerance of 0.1 s is six frames.
    EXPECT_NEAR(waited + (frames - 1) / static_cast<float>(kFps), 420.0f, 0.1f);
    ASSERT_TRUE(Run(kFps * 30, [&] { return In<Vip::VipIdleState>() != nullptr; }));
    EXPECT_EQ(Vip().Model->Cash, 0) << "no coins before it is served";

    // The purse holds three pearls and is expected to be empty after the press, so the gem offer
    // has to use up all of them.
    Level().Model->SetPearl(3);
    StopBesideTheVip();
    ASSERT_TRUE(WindowOpen()) << "stopping beside it offers the VIP window";
    Press("Panel/GemButton");
    EXPECT_EQ(Level().Model->Pearl(), 0);
    auto* walk = In<Vip::VipWalkToRoomState>();
    ASSERT_NE(walk, nullptr) << "served: WalkToRoom";
    Level::RoomController* room = walk->Room();
    ASSERT_NE(room, nullptr);
    EXPECT_TRUE(room->Model->IsPurchased);

    // Every coin falls while the VIP is between area doors that switched the drops on.
    int lastCash = Vip().Model->Cash;
    bool droppedOutsideDoors = false;
    // Compares the coin total with the previous check and remembers a change seen while the door
    // flag is off. Each Run along the VIP's way has to call it, or a drop in that stretch would be
    // blamed on a later moment.
    const auto watchDrops = [&] {
        if (Vip().Model->Cash != lastCash && !Level().IsVIPFlyCash) droppedOutsideDoors = true;
        lastCash = Vip().Model->Cash;
    };
    ASSERT_TRUE(Run(kFps * 40, [&] {
        watchDrops();
        return In<Vip::VipInRoomState>() != nullptr;
    }));
    EXPECT_NE(dynamic_cast<Level::Room::RoomState::RoomOccupiedState*>(room->CurrentState()), nullptr);
    EXPECT_EQ(Vip().View->UnitView->currentAnimation(), Level::AnimationType::Sleep);

    ASSERT_TRUE(Run(kFps * 120, [&] {
        watchDrops();
        return In<Vip::VipWalkToRemoveState>() != nullptr;
    }));
    // Out on the street it is held still while its coins gather, away from the player.
    ASSERT_TRUE(Run(kFps * 30, [&] {
        watchDrops();
        // Reaching the hidden state also ends the wait, so a VIP that got away is reported at once
        // by the assertion that follows instead of using up the 30 s.
        return Vip().View->UnitView->Position().z < Level().Player->GetPlayerView()->Position().z - 6.0f ||
               In<Vip::VipHiddenState>() != nullptr;
    }));
    ASSERT_NE(In<Vip::VipWalkToRemoveState>(), nullptr);
    Engine::NavMeshAgent& agent = *Vip().View->UnitView->agent();
    // With its agent off the figure stays put while its walking state goes on running, so the
    // coins pile up around one spot.
    agent.SetEnabled(false);
    // The flag is set by hand because the held VIP passes no more doors that could switch its
    // drops on.
    Level().IsVIPFlyCash = true;
    Level::ReplacementAlgorithm& coins = *Vip().View->CashPileView->Algorithm();
    // A bonus of 0 leaves the base radius, which is 1.5 in GameConfig's defaults.
    const float reach = Level().Config->GetPlayerCashPileRadius(0.0f);
    // Adds one for each filled slot strictly closer to the VIP than the player's radius. Measuring
    // from the VIP is right because the player is put on that very position afterwards.
    const auto withinReach = [&] {
        const Vector3 vip = Vip().View->UnitView->Position();
        int near = 0;
        for (const auto& coin : coins.GetVipElements())
            near += !coin.IsEmpty && Vector3::Distance(coin.Position, vip) < reach;
        return near;
    };
    // The coins the player will take from where the VIP is held: those within its reach.
    ASSERT_TRUE(Run(kFps * 5, [&] { return withinReach() >= 6; }))
        << withinReach() << " of " << coins.GetVipElements().size() << " within reach";
    EXPECT_FALSE(droppedOutsideDoors);
    Level().IsVIPFlyCash = false; // no more drops while the player collects

    const int purse = Level().Model->Cash();
    const Vector3 at = Vip().View->UnitView->Position();
    Level().Player->GetPlayerView()->SetPosition(at);
    std::vector<int> gains;
    int last = purse;
    // Records the purse's change since the previous check, one entry per check. Returning false
    // keeps the run going for the full second.
    Run(kFps, [&] {
        gains.push_back(Level().Model->Cash() - last);
        last = Level().Model->Cash();
        return false;
    });
    int taken = 0;
    // Far enough back that the first coin passes the gap check even in entry 0: 0 - (-100) is 100.
    int lastFrame = -100;
    for (int frame = 0; frame < static_cast<int>(gains.size()); ++frame) {
        if (gains[frame] == 0) continue;
        EXPECT_EQ(gains[frame], Vip().View->CashPileView->DollarsPerPack()) << "one coin at a time";
        // At 60 frames a second 0.1 s is six frames, so coins at entries 3 and 9 are six apart;
        // asking for five leaves one frame of slack.
        EXPECT_GE(frame - lastFrame, 5) << "one per collection check (0.1 s)";
        lastFrame = frame;
        ++taken;
    }
    // One second has room for about ten checks of 0.1 s, so the six coins gathered above can be
    // taken in it.
    EXPECT_GE(taken, 6);

    agent.SetEnabled(true);
    // The agent is sent to the exit anew once it is on again, and the VIP's arrival there is what
    // hides it.
    agent.SetDestination(launch->Hub().mLevelView->UnitRemovePoint()->position());
    ASSERT_TRUE(Run(kFps * 30, [&] { return In<Vip::VipHiddenState>() != nullptr; }));
    EXPECT_FALSE(Vip().View->UnitView->gameObject().activeSelf());
    EXPECT_FALSE(Vip().IsWork);
}

struct AdvertCase {
    const char* name;
    const char* advert;
    // Whether the VIP window is still up one second after the advert button was pressed.
    bool staysOpen;
};

// GoogleTest finds this by argument type and prints the case's name in failures instead of its raw
// bytes.
void PrintTo(const AdvertCase& c, std::ostream* out) {
    *out << c.name;
}

// VipPlayTest already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class VipAdvertPlayTest : public VipPlayTest, public testing::WithParamInterface<AdvertCase> {};

TEST_P(VipAdvertPlayTest, AnUnfinishedAdvertNeverServesTheVip) {
    const AdvertCase& c = GetParam();
    Launch(c.advert);
    BringTheVipHome();
    StopBesideTheVip();
    ASSERT_TRUE(WindowOpen());
    Press("Panel/AdsButton");
    EXPECT_TRUE(Vip().IsPlayAd) << "its wait stands still while the advert plays";
    Run(kFps, [] { return false; });
    EXPECT_EQ(WindowOpen(), c.staysOpen);
    EXPECT_NE(In<Vip::VipIdleState>(), nullptr) << "not served";
    // An advert closed early leaves the window up, so its own button closes it; a failed one has
    // closed it already. Both cases then have to meet the same end: no window and the wait
    // released.
    if (WindowOpen()) Press("Panel/CloseButton");
    EXPECT_FALSE(WindowOpen());
    EXPECT_FALSE(Vip().IsPlayAd) << "closed unserved, its wait runs again";
}

INSTANTIATE_TEST_SUITE_P(Outcomes, VipAdvertPlayTest,
                         testing::Values(AdvertCase{"ClosedEarly", "close", true}, AdvertCase{"Failed", "fail", false}),
                         [](const testing::TestParamInfo<AdvertCase>& info) { return std::string(info.param.name); });

TEST_F(VipPlayTest, AVipThatStartedToLeaveShowsItHasLeftAndTheWindowCloses) {
    Launch();
    BringTheVipHome();
    StopBesideTheVip();
    ASSERT_TRUE(WindowOpen());
    // One second of waiting is left, so the VIP gives up within the two seconds run below while
    // its window is open.
    Level().Model->TimesModel().Ref_Time_Vip = 1;
    ASSERT_TRUE(Run(kFps * 2, [&] { return In<Vip::VipWalkToRemoveState>() != nullptr; }));
    EXPECT_TRUE(Vip().IsLeave);
    ASSERT_TRUE(WindowOpen()) << "its window is still up";
    // Adverts are answered with "complete" here, so a VIP that could still be served would change
    // to VipWalkToRoomState; the last check shows that it does not.
    Press("Panel/AdsButton");
    EXPECT_FALSE(WindowOpen());
    ASSERT_FALSE(Toasts().empty());
    EXPECT_EQ(Toasts().back(), "财神已离开");
    EXPECT_NE(In<Vip::VipWalkToRemoveState>(), nullptr) << "it goes on leaving";
}

TEST_F(VipPlayTest, TheHudsVipButtonShowsTheWaitingVipOnCamera) {
    Launch();
    BringTheVipHome();
    const UI::Hud::GamePlayHudView* hud = Find<UI::Hud::GamePlayHudView>();
    ASSERT_NE(hud, nullptr);
    UI::Hud::GamePlayButtonView* button = nullptr;
    for (const auto& each : hud->FunctionButtons)
        if (each && each->_buttonType == Config::ButtonType::Vip) button = each.Get();
    ASSERT_NE(button, nullptr);
    launch->Hub().mGameView->Joystick->SetEnabled(true); // the guide's call had stopped the player
    // The action is invoked directly, so the button's place and visibility on screen play no part
    // in this test.
    button->ON_BUTTON_ACTION.Invoke(Config::ButtonType::Vip);
    const ::CameraController& rig = *launch->Hub().mGameView->CameraController;
    EXPECT_TRUE(Run(10, [&] { return rig.Target().Get() == &Vip().View->UnitView->transform(); }))
        << "the camera flies to the VIP";
}

} // namespace
} // namespace Game::Testing
