/*
 * Checks how stick input becomes heading and speed, and how the player's state machine picks,
 * works and leaves the pads around it. The steering tests call static functions with plain
 * numbers. The others build a level with a player controller, feed it through the joystick and the
 * level's item list, advance it frame by frame, and read back the current state, the pad's events
 * and the open windows. The order of switching state, adding a pad and running a frame matters,
 * because some pads are taken on entering the idle state and others only on a later frame. The
 * window tests also set the process-wide LoadResourceController, which the fixture clears again.
 */
#include <cmath>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include <gtest/gtest.h>

#include "characters/common/PlayerController.h"
#include "characters/player/Joystick.h"
#include "characters/player/PlayerBartenderState.h"
#include "characters/player/PlayerCleanPlaceState.h"
#include "characters/player/PlayerCleaningState.h"
#include "characters/player/PlayerElevatorState.h"
#include "characters/player/PlayerFeedHorseState.h"
#include "characters/player/PlayerIdleState.h"
#include "characters/player/PlayerOnItemState.h"
#include "characters/player/PlayerParkingState.h"
#include "characters/player/PlayerPauseState.h"
#include "characters/player/PlayerShowAdsBoxState.h"
#include "characters/player/PlayerView.h"
#include "characters/player/PlayerWalkState.h"
#include "data/config/ConstConfig.h"
#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/input/ScriptedInputSource.h"
#include "framework/core/EventManager.h"
#include "places/common/ItemAdsBoxController.h"
#include "places/common/ItemController.h"
#include "places/common/ItemHorseMewsController.h"
#include "places/common/ItemModel.h"
#include "progression/map/HotelsHudMediator.h"
#include "services/LoadResourceController.h"
#include "services/hud/AdsCashPropMediator.h"
#include "tests/support/LevelFixture.h"

namespace Game::Testing {
namespace {

using Engine::Vector2;
using Engine::Vector3;
using Level::ItemController;
using Level::ItemType;
using Level::Player::PlayerWalkState;

// One frame of steering: the figure starts at figureYaw, and yaw is the heading expected after the
// frame. Angles are in degrees, and speedFactor is the expected share of the walking speed, not a
// speed.
struct SteerCase {
    const char* name;
    float figureYaw;
    Vector2 stick;
    float yaw, speedFactor;
};

// The expected speeds fall linearly with the heading difference d, as 1 - |d| / 90 and not below
// zero, times the stick's length: 45 degrees off at full stick gives 0.5, where a cosine would
// give 0.71. The difference is the one before the turn: in the first case the figure ends the
// frame facing the stick and still has speed 0.
TEST(PlayerSteeringTest, TurnAndSpeedFollowTheStickSeenFromTheCamera) {
    // dt * turnRate is 100 / 60, about 1.67. That is above 1, so a full stick completes even a
    // half turn within one frame, without overshooting it.
    const float dt = 1.0f / 60.0f, turnRate = 100.0f, walk = 4.0f;
    // Gives the diagonal stick a length of 1, so it counts as a full push and not as a longer one.
    const float diagonal = std::sqrt(0.5f);
    const SteerCase cases[] = {
        {"full right from ahead: turns fully, 90 off walks not", 0.0f, {1, 0}, 90.0f, 0.0f},
        {"full ahead: full speed", 0.0f, {0, 1}, 0.0f, 1.0f},
        {"half ahead: half speed", 0.0f, {0, 0.5f}, 0.0f, 0.5f},
        {"opposite: d = 180, turns fully, does not move", 0.0f, {0, -1}, 180.0f, 0.0f},
        {"45 off at full: a further half", 45.0f, {0, 1}, 0.0f, 0.5f},
        {"a resting stick: no turn, no step", 30.0f, {0, 0}, 30.0f, 0.0f},
        {"diagonal on heading", 45.0f, {diagonal, diagonal}, 45.0f, 1.0f},
    };
    for (const SteerCase& c : cases) {
        SCOPED_TRACE(c.name);
        const auto step = PlayerWalkState::Steer(0.0f, c.figureYaw, c.stick, dt, turnRate, walk);
        EXPECT_NEAR(step.yaw, c.yaw, 1e-3f);
        EXPECT_NEAR(step.speed, c.speedFactor * walk, 1e-3f);
    }
    // A light touch turns only part of the way in one frame.
    const auto light = PlayerWalkState::Steer(0.0f, 0.0f, {0.1f, 0.0f}, dt, turnRate, walk);
    // The share of the turn made in a frame grows with the square of the stick's length: 0.1
    // squared is 0.01, times 100 / 60, times the 90 degrees to go, which makes 1.5 degrees.
    EXPECT_NEAR(light.yaw, 90.0f * 0.01f * dt * turnRate, 1e-3f);
    // The camera's yaw is the stick's "up".
    EXPECT_NEAR(PlayerWalkState::Steer(30.0f, 30.0f, {0, 1}, dt, turnRate, walk).speed, walk, 1e-3f);
}

// The result is the shortest way from the first heading to the second, above -180 and up to +180.
// An exact half turn comes out positive, 190 wraps to -170, and inputs outside 0..360 are
// accepted: from 10 to -350 is a full circle, so 0.
TEST(PlayerSteeringTest, TheHeadingDifferenceIsSignedWithinAHalfTurn) {
    EXPECT_FLOAT_EQ(PlayerWalkState::SignedAngle(0.0f, 180.0f), 180.0f);
    EXPECT_FLOAT_EQ(PlayerWalkState::SignedAngle(0.0f, 190.0f), -170.0f);
    EXPECT_FLOAT_EQ(PlayerWalkState::SignedAngle(350.0f, 10.0f), 20.0f);
    EXPECT_FLOAT_EQ(PlayerWalkState::SignedAngle(10.0f, -350.0f), 0.0f);
}

// A level with the player's figure at the origin, the start scene's joystick and the player in
// its first state.
class PlayerStatesTest : public LevelFixture {
protected:
    // The level has to be started first, since the player is built from its context. The joystick
    // is put into the game view before the player exists, so it is in place for whatever state the
    // player begins in.
    void SetUp() override {
        LevelFixture::SetUp();
        StartLevel();
        joystick = Engine::GameObject::Create("Joystick")->AddComponent<::Joystick>();
        gameView->Joystick = joystick;
        figure = Engine::GameObject::Create("Player")->AddComponent<Level::PlayerView>();
        player = std::make_unique<Level::PlayerController>(figure, *context);
        // The manager only borrows the player; the fixture owns it, so TearDown has to clear this
        // pointer before the player is destroyed.
        manager->Player = player.get();
    }
    // Undoes the set-up from the outside in: first the pointers that the singleton and the manager
    // hold, then the player, then the pads, and the level last. The player goes before the pads
    // because its current state may still refer to one of them.
    void TearDown() override {
        LoadResourceController::GetInstance().mHudManager = nullptr;
        manager->Player = nullptr;
        player.reset();
        pads.clear();
        LevelFixture::TearDown();
    }
    // Places a pad of radius 1 in the level and returns a reference to it. The reference stays
    // valid when more pads are added, since the vector moves only the owning pointers and not the
    // pads themselves.
    ItemController& AddPad(ItemType type, Vector3 at, float duration = 0.0f) {
        auto object = Engine::GameObject::Create("pad");
        object->transform().SetPosition(at);
        pads.push_back(std::make_unique<ItemController>(Engine::Ref<Engine::Transform>(&object->transform()),
                                                        1.0f, type));
        ItemController& pad = *pads.back();
        // The remaining and the full time start equal, so the pad counts as untouched.
        pad.Model().Duration = pad.Model().DurationNominal = duration;
        manager->AddItem(&pad, false);
        return pad;
    }
    // Writes the joystick's fields directly instead of sending pointer events. Both calls are
    // needed: the visible sprites stand for the finger being down, the vector for where it pushes,
    // and a finger resting in the middle is a touch with a zero vector.
    void Touch(Vector2 stick) {
        joystick->SpritesVisibility(true);
        joystick->inputVector = stick;
    }
    void Release() {
        joystick->inputVector = {};
        joystick->SpritesVisibility(false);
    }
    // Also accepts a class derived from T; the pad table below compares typeid where the exact
    // state matters.
    template <class T> bool In() const { return dynamic_cast<T*>(player->CurrentState()) != nullptr; }
    // Puts a window's view into the start scene's list, so its mediator opens.
    template <class View> void AddWindowView() {
        // The view is added before the injection, and the singleton is set last, because the
        // states have no other handle on this HUD manager from the test. TearDown resets the
        // singleton's pointer, so it does not outlast the test.
        gameView->Huds.push_back(Engine::GameObject::Create("Window")->AddComponent<View>());
        injector->Inject(*hudManager);
        LoadResourceController::GetInstance().mHudManager = hudManager.get();
    }
    // Counts the open windows of one mediator type, so a window opened twice shows as 2 and
    // windows of other types do not disturb the count.
    template <class Mediator> int OpenWindows() const {
        int open = 0;
        for (int i = 0; i < hudManager->AdditionalCount(); ++i)
            open += dynamic_cast<const Mediator*>(hudManager->AdditionalAt(i)) != nullptr;
        return open;
    }

    Engine::Ref<::Joystick> joystick;
    Engine::Ref<Level::PlayerView> figure;
    std::unique_ptr<Level::PlayerController> player;
    // Members are destroyed in reverse order, which would free the pads before the player;
    // TearDown therefore releases the player explicitly first.
    std::vector<std::unique_ptr<ItemController>> pads;
};

TEST_F(PlayerStatesTest, TheJoystickWalksThePlayerAndReleasingItStandsThePlayer) {
    player->SwitchToState(std::make_unique<Level::Player::PlayerIdleState>());
    RunFrames(2);
    EXPECT_TRUE(In<Level::Player::PlayerIdleState>());
    Touch({0.0f, 1.0f});
    // Half a second of walking is 30 frames at 60 a second, and one more leaves room for the
    // change from idle to walking. The 0.2 tolerance below absorbs a frame or two of difference.
    RunFrames(31);
    EXPECT_TRUE(In<PlayerWalkState>());
    EXPECT_NEAR(figure->Position().z, player->Model->WalkSpeed * 0.5f, 0.2f);
    EXPECT_NEAR(figure->Position().x, 0.0f, 1e-3f);
    Release();
    RunFrames(2);
    EXPECT_TRUE(In<Level::Player::PlayerIdleState>());
    const Vector3 stood = figure->Position();
    RunFrames(10);
    // Compared exactly: a standing player must not drift at all, not even by a rounding step.
    EXPECT_EQ(figure->Position(), stood);
}

TEST_F(PlayerStatesTest, ADoorStopBlocksOnlyWalkingTowardMinusZ) {
    // The figure already faces along the stick, so it walks at full speed from the first frame and
    // no turn mixes into the measured way.
    figure->transform().SetLocalEulerAngles({0.0f, -135.0f, 0.0f}); // facing -x, -z
    manager->IsPlayerStop = true;
    player->SwitchToState(std::make_unique<PlayerWalkState>());
    Touch({-std::sqrt(0.5f), -std::sqrt(0.5f)});
    RunFrames(30);
    EXPECT_LT(figure->Position().x, -0.5f);
    // The stop removes just the z part of the step, so the player slides along x while z stays
    // exactly where it was. Once the flag is cleared, the same held stick carries it toward -z.
    EXPECT_FLOAT_EQ(figure->Position().z, 0.0f);
    manager->IsPlayerStop = false;
    RunFrames(10);
    EXPECT_LT(figure->Position().z, -0.1f);
}

// The pad selection of the standing player, by the pad's kind (the desk asks the reception
// first; advert boxes and the elevator are looked at only when the player stops).
TEST_F(PlayerStatesTest, TheStandingPlayerWorksEachKindOfPadInItsOwnState) {
    struct Case {
        ItemType type;
        // A reference, because type_info cannot be copied; typeid objects live as long as the
        // program, so it stays valid.
        const std::type_info& state;
    };
    namespace P = Level::Player;
    const Case cases[] = {
        {ItemType::Clean, typeid(P::PlayerCleaningState)},
        {ItemType::CashPile, typeid(P::PlayerOnItemState)},
        {ItemType::BuyUpdate, typeid(P::PlayerOnItemState)},
        {ItemType::ShowHud, typeid(P::PlayerElevatorState)},
        {ItemType::Bartender, typeid(P::PlayerBartenderState)},
        {ItemType::Parking, typeid(P::PlayerParkingState)},
        {ItemType::HorseMews, typeid(P::PlayerFeedHorseState)},
        {ItemType::BonfirePlace, typeid(P::PlayerCleanPlaceState)},
        {ItemType::None, typeid(P::PlayerIdleState)},
        {ItemType::DropInventory, typeid(P::PlayerIdleState)},
        {ItemType::GetInventory, typeid(P::PlayerIdleState)},
        {ItemType::Ads, typeid(P::PlayerIdleState)},
        {ItemType::Elevator, typeid(P::PlayerIdleState)},
    };
    for (const Case& c : cases) {
        // Entering idle before the pad exists separates the two ways of picking: the idle state's
        // look on arrival finds nothing, and the frame run below tests only its repeated look.
        // That is why Ads and Elevator are expected to leave the player idle here.
        player->SwitchToState(std::make_unique<P::PlayerIdleState>()); // stops with no pad around
        ItemController& pad = AddPad(c.type, {0.3f, 0.0f, 0.0f}, 1.0f);
        RunFrames(1);
        EXPECT_EQ(typeid(*player->CurrentState()), c.state) << "pad kind " << static_cast<int>(c.type);
        // Takes the pad off the level's list so the next round starts with none in reach. The
        // fixture keeps the object itself alive, as the current state may hold it until the next
        // switch.
        manager->RemoveItem(&pad);
    }
}

TEST_F(PlayerStatesTest, OnACashPileThePlaceIsCalledEveryFifthFrame) {
    ItemController& pile = AddPad(ItemType::CashPile, {0.0f, 0.0f, 0.2f});
    std::vector<int> calls;
    // The handler reads this by reference, so each call is recorded with the frame it came in. It
    // is still 0 while the idle state picks the pad, and a call in that frame would show as a 0 in
    // the list.
    int frame = 0;
    pile.PLAYER_ON_ITEM += {this, [&](ItemController*) { calls.push_back(frame); }};
    player->SwitchToState(std::make_unique<Level::Player::PlayerIdleState>());
    RunFrames(1); // the idle state picks the pad
    ASSERT_TRUE(In<Level::Player::PlayerOnItemState>());
    for (frame = 1; frame <= 15; ++frame)
        RunFrames(1);
    EXPECT_EQ(calls, (std::vector<int>{5, 10, 15}));
}

TEST_F(PlayerStatesTest, ABedIsCleanedInThePlayersTimeFinishedOnceAndAnInterruptionKeepsItsProgress) {
    // The 99 seconds are a deliberately wrong time: the nominal duration checked below shows that
    // the player's own cleaning time from the config replaces it.
    ItemController& bed = AddPad(ItemType::Clean, {0.0f, 0.0f, 0.0f}, 99.0f);
    int finished = 0;
    bed.ITEM_FINISHED += {this, [&](ItemController*) { ++finished; }};
    player->SwitchToState(std::make_unique<Level::Player::PlayerIdleState>());
    RunFrames(1);
    ASSERT_TRUE(In<Level::Player::PlayerCleaningState>());
    EXPECT_TRUE(bed.IsPlayerClean);
    EXPECT_FALSE(manager->ContainsItem(&bed)) << "no cleaner takes the bed meanwhile";
    const float cleaning = config.GetPlayerCleaningTime(0.0f);
    EXPECT_FLOAT_EQ(bed.Model().DurationNominal, cleaning);

    RunFrames(20);
    Touch({0.0f, 1.0f});
    RunFrames(1);
    EXPECT_TRUE(In<PlayerWalkState>());
    EXPECT_TRUE(manager->ContainsItem(&bed)) << "an unfinished bed goes back to the used pads";
    const float left = bed.Model().Duration;
    EXPECT_LT(left, cleaning);
    EXPECT_GT(left, 0.0f);

    Release();
    figure->SetPosition({0.0f, 0.0f, 0.0f});
    // Two frames, one to leave walking and one to pick the bed again. Some cleaning may already
    // have happened by then, hence "at most what was left" below and not an exact match.
    RunFrames(2);
    ASSERT_TRUE(In<Level::Player::PlayerCleaningState>());
    EXPECT_LE(bed.Model().Duration, left) << "the next stop continues, not from the full time";
    // Converts the seconds left into frames at 60 a second, with 10 spare: 1.5 s left would allow
    // 100 frames. Had the bed started over from its full time, the budget could run out first.
    const int budget = static_cast<int>(left * 60.0f) + 10;
    ASSERT_TRUE(RunUntil(budget, [&] { return finished > 0; }));
    // Runs on past the finish, so a second ITEM_FINISHED in a later frame would be counted.
    RunFrames(5);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(manager->ContainsItem(&bed));
    EXPECT_TRUE(In<Level::Player::PlayerIdleState>());
}

TEST_F(PlayerStatesTest, APadFinishedBySomeoneElseIsNotFinishedAgain) {
    ItemController& bed = AddPad(ItemType::Clean, {0.0f, 0.0f, 0.0f}, 99.0f);
    int finished = 0;
    bed.ITEM_FINISHED += {this, [&](ItemController*) { ++finished; }};
    manager->RemoveItem(&bed); // the player holds it, as the idle state hands it over
    // Enters the cleaning state directly, so the test has to do the idle state's part itself and
    // take the bed off the list first.
    player->SwitchToState(std::make_unique<Level::Player::PlayerCleaningState>(bed));
    RunFrames(2);
    bed.Model().Duration = 0.0f; // a cleaner finished it between two frames
    RunFrames(2);
    EXPECT_EQ(finished, 0);
    EXPECT_TRUE(In<Level::Player::PlayerIdleState>());
}

TEST_F(PlayerStatesTest, AtTheDeskWithoutAGuestThePlayerStaysIdleAndAsksEveryFrame) {
    AddPad(ItemType::ReceptionDesk, {0.0f, 0.0f, 0.0f}, 2.0f);
    int asked = 0;
    bool answer = false;
    // Replies within the call and reads answer by reference, so changing the variable later
    // changes what the next frame is told.
    manager->ISCUSTOMERTOPLACE += {this, [&](const std::function<void(bool)>& reply) {
                                       ++asked;
                                       reply(answer);
                                   }};
    player->SwitchToState(std::make_unique<Level::Player::PlayerIdleState>());
    RunFrames(10);
    // Exactly one question a frame, and none extra from entering the idle state.
    EXPECT_EQ(asked, 10);
    EXPECT_TRUE(In<Level::Player::PlayerIdleState>());
    answer = true;
    RunFrames(1);
    EXPECT_FALSE(In<Level::Player::PlayerIdleState>()) << "a guest to serve: the player serves";
}

TEST_F(PlayerStatesTest, AnAdvertBoxOpensItsOfferOnceAndAGrantedAdvertFinishesItAndStandsThePlayer) {
    AddWindowView<UI::Hud::AdsCashPropView>();
    auto object = Engine::GameObject::Create("AdsBox");
    Engine::Ref<Level::ItemAdsBoxView> boxView = object->AddComponent<Level::ItemAdsBoxView>();
    boxView->adsType = Config::AdsType::Pet;
    Level::ItemAdsBoxController box(Engine::Ref<Engine::Transform>(&object->transform()), 1.0f, ItemType::Ads,
                                    boxView, 1);
    manager->AddItem(&box, false);
    int finished = 0;
    // Removing the box here matters for the end of the test: the idle state looks for advert boxes
    // on entry, so the box must be off the list for the player to remain standing.
    box.ITEM_FINISHED += {this, [&](ItemController* item) {
                              ++finished;
                              manager->RemoveItem(item); // its area takes the box away
                          }};
    // Any value other than 0 would do; it shows that the state really writes the field and that
    // the 0 below is not just left over.
    LoadResourceController::RideId_checke = 7;
    // No frame is run before the check: the idle state finds the box while being entered, so the
    // switch has already led on to the advert state when it returns.
    player->SwitchToState(std::make_unique<Level::Player::PlayerIdleState>());
    ASSERT_TRUE(In<Level::Player::PlayerShowAdsBoxState>());
    EXPECT_EQ(LoadResourceController::RideId_checke, 0) << "the box's ride kind (none for a pet box)";
    ASSERT_EQ(OpenWindows<UI::Hud::AdsCashPropMediator>(), 1);
    EXPECT_EQ(static_cast<const UI::Hud::AdsCashPropMediator*>(hudManager->AdditionalAt(0))->Type,
              Config::AdsType::Pet);
    RunFrames(10);
    EXPECT_EQ(OpenWindows<UI::Hud::AdsCashPropMediator>(), 1) << "opened once";
    EXPECT_TRUE(In<Level::Player::PlayerShowAdsBoxState>()) << "no tick: the player waits";

    // The event is delivered within the call, so the finished count and the new state can be
    // checked without running a frame.
    Events::EventManager::Instance().dispacthEvent(Config::ConstConfig::Event_AdsFireItemFinished,
                                                   std::string());
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(In<Level::Player::PlayerIdleState>());
    Events::EventManager::Instance().dispacthEvent(Config::ConstConfig::Event_AdsFireItemFinished,
                                                   std::string());
    EXPECT_EQ(finished, 1) << "the state stopped listening";
    // The box is a local variable, so the level must not keep a pointer to it after the test, even
    // if the handler above never ran.
    manager->RemoveItem(&box);
}

TEST_F(PlayerStatesTest, TheHotelWindowPadOpensTheHotelSwitchOncePerArrivalAndNeverEnds) {
    AddWindowView<UI::Hud::HotelsHudView>();
    AddPad(ItemType::ShowHud, {0.0f, 0.0f, 0.0f}, 0.5f);
    player->SwitchToState(std::make_unique<Level::Player::PlayerIdleState>());
    RunFrames(1);
    ASSERT_TRUE(In<Level::Player::PlayerElevatorState>());
    // The pad's progress takes 0.5 s, which is 30 frames; 120 frames are four times that, so a
    // window reopened on each completion would be counted.
    RunFrames(120); // long past its progress
    EXPECT_TRUE(In<Level::Player::PlayerElevatorState>());
    EXPECT_EQ(OpenWindows<UI::Hud::HotelsHudMediator>(), 1);

    // Closes the first window, so the 1 counted at the end can only be a newly opened one.
    hudManager->HideAdditional<UI::Hud::HotelsHudMediator>();
    Touch({1.0f, 0.0f});
    RunFrames(1);
    Release();
    figure->SetPosition({0.0f, 0.0f, 0.0f});
    RunFrames(3);
    ASSERT_TRUE(In<Level::Player::PlayerElevatorState>());
    EXPECT_EQ(OpenWindows<UI::Hud::HotelsHudMediator>(), 1) << "a new arrival opens it again";
}

TEST_F(PlayerStatesTest, WithoutItsViewTheHotelSwitchWindowIsRequestedAndSaysItCannotOpen) {
    injector->Inject(*hudManager);
    LoadResourceController::GetInstance().mHudManager = hudManager.get();
    // Has to exist before the switch below, because the window is requested while the state is
    // being entered and the warning is logged then.
    Engine::LogCapture log;
    ItemController& pad = AddPad(ItemType::ShowHud, {0.0f, 0.0f, 0.0f}, 0.5f);
    player->SwitchToState(std::make_unique<Level::Player::PlayerElevatorState>(pad));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "HotelsHudMediator")) << "the request is made";
    EXPECT_EQ(hudManager->AdditionalCount(), 0);
}

TEST_F(PlayerStatesTest, FeedingAtAHorseStallMakesTheStallsHorseEat) {
    auto stallObject = Engine::GameObject::Create("Stall");
    Engine::Ref<Level::ItemHorseMewsView> stallView = stallObject->AddComponent<Level::ItemHorseMewsView>();
    auto horse = Engine::GameObject::Create("Horse");
    horse->AddComponent<Engine::Animator>()->controller = "Animators/Unit";
    // The horse is reached through the stall's view, so this link is what lets the feeding state
    // find the figure to animate.
    stallView->_horseUnitView = horse->AddComponent<Level::UnitView>();
    Level::ItemHorseMewsController stall(Engine::Ref<Engine::Transform>(&stallObject->transform()), 1.0f,
                                         ItemType::HorseMews, stallView, 1, 1);
    stall.Model().Duration = stall.Model().DurationNominal = 1.0f;
    player->SwitchToState(std::make_unique<Level::Player::PlayerFeedHorseState>(stall));
    // Checked without running a frame: the horse starts eating as the state is entered.
    EXPECT_EQ(stallView->HorseUnitView()->currentAnimation(), Level::AnimationType::Eat);
    // The stall lives on this test's stack: the player leaves it before it goes.
    player->SwitchToState(std::make_unique<Level::Player::PlayerPauseState>());
}

TEST_F(PlayerStatesTest, ThePausedPlayerWaitsForTheJoystick) {
    player->SwitchToState(std::make_unique<Level::Player::PlayerPauseState>());
    // The pile lies right under the player, where an idle player would pick it within a frame; the
    // paused one must ignore it for all five.
    AddPad(ItemType::CashPile, {0.0f, 0.0f, 0.0f});
    RunFrames(5);
    EXPECT_TRUE(In<Level::Player::PlayerPauseState>());
    Touch({1.0f, 0.0f});
    RunFrames(1);
    EXPECT_TRUE(In<PlayerWalkState>());
}

TEST_F(PlayerStatesTest, ADisabledJoystickGivesNoInputAndAHeldScriptedStickCountsAsATouch) {
    Touch({0.5f, 0.5f});
    EXPECT_EQ(joystick->GetInputVector(), (Vector2{0.5f, 0.5f}));
    joystick->SetEnabled(false);
    EXPECT_EQ(joystick->GetInputVector(), (Vector2{0.0f, 0.0f}));
    EXPECT_TRUE(joystick->IsTouched()) << "a finger still down";
    // Lifts the finger, so that the touch seen below can come from the scripted stick alone.
    Release();
    joystick->SetEnabled(true);

    auto script = Engine::ScriptedInput::Parse("0 stick 1 0\n");
    ASSERT_TRUE(script.ok()) << script.error;
    Engine::Input::SetSource(std::make_unique<Engine::ScriptedInputSource>(std::move(script.events)));
    // The script's stick event is due at time 0, and one frame lets the input source deliver it.
    RunFrames(1);
    EXPECT_TRUE(joystick->IsTouched());
    EXPECT_EQ(joystick->GetInputVector(), (Vector2{1.0f, 0.0f}));
    joystick->SetEnabled(false);
    EXPECT_FALSE(joystick->IsTouched()) << "a disabled joystick ignores the scripted stick";
    // The input source is shared by the whole process, so the held stick would otherwise steer
    // whatever runs next.
    Engine::Input::Reset();
}

} // namespace
} // namespace Game::Testing
