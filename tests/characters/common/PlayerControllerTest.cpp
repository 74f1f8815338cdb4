/*
 * Drives a PlayerController through mounting, stacking goods, state switches and notifications,
 * inside a real engine world. The fixture builds a figure and a game view with ride templates,
 * installs the managers in an injection context, and hands figure and context to the controller.
 * Tests then read the outcome from the view, from the transforms and from the list that
 * RIDE_SWITCH fills. The ride in use is a static id shared by the whole process, so it is set
 * together with a mount and cleared at teardown. Two tests at the end borrow the world for the
 * courier and the flying sword and leave the controller alone.
 */
#include <any>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "characters/common/PlayerController.h"
#include "characters/common/RunBrotherUnitView.h"
#include "characters/common/UnitViewComponents.h"
#include "characters/goods/InventoryController.h"
#include "characters/player/PlayerState.h"
#include "data/config/ConstConfig.h"
#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/Template.h"
#include "framework/core/Timer.h"
#include "framework/ui/HudManager.h"
#include "framework/core/Context.h"
#include "framework/core/EventManager.h"
#include "flow/GameView.h"
#include "services/LoadResourceController.h"
#include "tests/support/GameManagerFixture.h"

namespace {

using Engine::Vector3;
using Game::Config::InventoryType;
using Game::Config::RideType;
using Game::Level::InventoryController;
using Game::Level::PlayerController;
using Game::Level::PlayerView;
using Game::Level::RideView;

// Both states are empty because the controller is judged by their type: the state test expects the
// view to report the bare class name, and the broom to follow it. Renaming either class breaks
// those expectations.
class PlayerCleaningState : public Game::Level::Player::PlayerState {
public:
    void Initialize() override {}
    void Dispose() override {}
};
class PlayerIdleState : public Game::Level::Player::PlayerState {
public:
    void Initialize() override {}
    void Dispose() override {}
};

// A ride template: the mount with its offsets.
Engine::Template RideTemplate(const char* kind) {
    // The kind is spliced between two raw strings, so it must be a plain word without quotes:
    // "Wolf" gives the field "rideType": "Wolf" and the path "Rides/Wolf". The offsets are the
    // same for each kind, and the mounting test expects them back on the mount and on the rider.
    return Engine::Template::FromJson(
        nlohmann::ordered_json::parse(std::string(R"({"name": "Ride", "components": [
        {"type": "RideView", "fields": {"OffSet": [0, 0.2, 0], "OwnerOffSet": [0, 0.8, -0.1],
                                        "OwnerOffSetRotate": [10, 0, 0], "rideType": ")") +
                                      kind + R"("}}]})"),
        std::string("Rides/") + kind);
}

// A built player on a figure with both holders, a broom and a cleaning effect, in a level
// whose game view has every ride but the last.
class PlayerControllerTest : public Game::Testing::GameManagerFixture {
protected:
    void SetUp() override {
        GameManagerFixture::SetUp();
        // With a virtual clock, time moves by the steps given to RunFrame and not by how long the
        // test really takes.
        Engine::Clock::UseVirtual(true);
        world = std::make_unique<Engine::World>();
        // The ride templates name their component only by the string "RideView", so the component
        // types are registered before any template is parsed.
        Game::Level::RegisterUnitViewComponents();
        manager = Build();
        // Subscribed before the controller exists, so no announcement can be missed. TearDown
        // removes the same pair while the manager is still alive.
        manager->RIDE_SWITCH += {this, &PlayerControllerTest::OnRideSwitch};

        gameView = Engine::GameObject::Create("GameView")->AddComponent<Game::UI::GameView>();
        // Jian is left out on purpose: the missing-template test mounts it and expects an error.
        for (const char* kind : {"JiaoTaChe", "SuanPan", "WoodHorse", "Wolf", "Ox", "Gazelle"})
            gameView->Ride.push_back(RideTemplate(kind));
        // The player's real states take the window manager and the timer from the context.
        hudManager = std::make_unique<Game::Managers::HudManager>();
        timer = std::make_unique<Game::Core::Timer>();
        // The controller receives this context in its constructor, so everything must be installed
        // before the player is built below.
        context.Install(*gameView, *manager, config, *hudManager, *timer);

        Engine::Ref<Engine::GameObject> figure = Engine::GameObject::Create("Player");
        Engine::Ref<Engine::GameObject> model = Engine::GameObject::Create("Model");
        // The animated model is a child of the figure. Mounting shifts this child by the owner
        // offset, while the figure's own transform stays the parent of the mount.
        model->transform().SetParent(&figure->transform());
        model->AddComponent<Engine::Animator>();
        view = figure->AddComponent<PlayerView>();
        // The two holders sit at different heights, 1.5 and 1, so a position shows which of them
        // was used.
        view->InventoryHolder = Child("Holder", figure->transform(), {0, 1.5f, 0});
        view->RideInventoryHolder = Child("RideHolder", figure->transform(), {0, 1, 0});
        view->broom = Engine::GameObject::Create("Broom");
        view->broom->transform().SetParent(&figure->transform());
        Engine::Ref<Engine::GameObject> effects = Engine::GameObject::Create("Vfx");
        view->ViewVfx = effects->AddComponent<Game::Level::PlayerViewVfx>();
        view->ViewVfx->cleanVfx = effects->AddComponent<Engine::ParticleSystem>();
        view->ViewVfx->cashVfx = Engine::GameObject::Create("Cash")->AddComponent<Engine::ParticleSystem>();
        // A plain pointer into the model, valid only as long as the figure is. It must not be read
        // after the controller has been disposed and a frame has run.
        rider = &model->transform();
        player = std::make_unique<PlayerController>(view, context);
    }
    // Takes things down from user to used: the controller first, then the listener, then the
    // managers, and the world with its objects after them. The static ride id is put back to 0, or
    // the next test would start as if mounted.
    void TearDown() override {
        player.reset();
        manager->RIDE_SWITCH -= {this, &PlayerControllerTest::OnRideSwitch};
        manager.reset();
        hudManager.reset();
        timer.reset();
        world.reset();
        Game::LoadResourceController::RideId_using = 0;
        GameManagerFixture::TearDown();
    }

    // The local position is set after the parent, so it is the final offset from that parent
    // whatever reparenting does to the child.
    static Engine::Ref<Engine::Transform> Child(const char* name, Engine::Transform& parent, Vector3 at) {
        Engine::Ref<Engine::GameObject> child = Engine::GameObject::Create(name);
        child->transform().SetParent(&parent);
        child->transform().SetLocalPosition(at);
        return &child->transform();
    }

    void OnRideSwitch(bool onMount) { switches.push_back(onMount); }

    // Keeps the static ride id and the created view in step. The id is written first, so it
    // already names the new ride while the controller builds the mount.
    void Mount(RideType ride) {
        Game::LoadResourceController::RideId_using = static_cast<int>(ride);
        player->CreateRideView(ride);
    }

    std::unique_ptr<Engine::World> world;
    std::unique_ptr<Game::GameManager> manager;
    std::unique_ptr<Game::Managers::HudManager> hudManager;
    std::unique_ptr<Game::Core::Timer> timer;
    Engine::Ref<Game::UI::GameView> gameView;
    Injection::Context context;
    // This reference turns null once the figure is destroyed, which the dispose test uses as its
    // proof.
    Engine::Ref<PlayerView> view;
    Engine::Transform* rider = nullptr;
    std::unique_ptr<PlayerController> player;
    // Holds the announcements in the order they came, so tests can compare the whole history and
    // not just the last value.
    std::vector<bool> switches;
};

TEST_F(PlayerControllerTest, StartsOnFootWithTheTunedModel) {
    EXPECT_EQ(player->View.Get(), view.Get());
    // The configured value is cast the same way on this side, which is why an exact float
    // comparison is enough.
    EXPECT_EQ(player->Model->RotateSpeed, static_cast<float>(config.PlayerRotationSpeed));
    EXPECT_EQ(player->Model->WalkSpeed,
              Game::LoadResourceController::GetInstance().GetAdditionSpeed(RideType::None));
    EXPECT_EQ(player->InventoryMax(), Game::LoadResourceController::GetInstance().GetPlayerInventoriesMax());
    EXPECT_EQ(player->Area(), -1);
    EXPECT_EQ(player->TargetInventory(), InventoryType::None);
    EXPECT_TRUE(player->IsAtHome);
    EXPECT_TRUE(player->InventoryControllers.empty());
    EXPECT_EQ(player->Ride_View(), nullptr);
}

TEST_F(PlayerControllerTest, GoodsStackWithTheirKindsShift) {
    auto good = [](InventoryType type, float height) {
        Engine::Ref<Game::Level::InventoryView> itemView =
            Engine::GameObject::Create("Good")->AddComponent<Game::Level::InventoryView>();
        itemView->InventoryHeight = height;
        return std::make_unique<InventoryController>(type, itemView);
    };
    auto fan = good(InventoryType::Fan, 0.3f);
    auto water = good(InventoryType::HotWater, 0.25f);
    // Each call returns a slot and also grows the stack, so the order counts. The fan goes in at y
    // 0 and raises the total to 0.3; the water goes in at 0.3 and raises it to 0.55. The previous
    // height is then the water's own 0.25. The x shift depends on the kind alone.
    EXPECT_EQ(player->GetInventoryLocalPosition(*fan), Vector3(-0.15f, 0, 0));
    EXPECT_EQ(player->GetInventoryLocalPosition(*water), Vector3(0.1f, 0.3f, 0));
    EXPECT_FLOAT_EQ(player->totalPositionY, 0.55f);
    EXPECT_FLOAT_EQ(player->prevPositionY, 0.25f);

    // The list holds the goods that stay, bottom first, and they are restacked from zero. The
    // water drops to y 0 and the fan lands on top at 0.25, the water's height; both keep their x
    // shift. An empty list resets both running heights.
    player->RemoveInventoryLocalPosition({water.get(), fan.get()});
    EXPECT_EQ(water->View->transform().localPosition(), Vector3(0.1f, 0, 0));
    EXPECT_EQ(fan->View->transform().localPosition(), Vector3(-0.15f, 0.25f, 0));
    player->RemoveInventoryLocalPosition({});
    EXPECT_EQ(player->totalPositionY, 0.0f);
    EXPECT_EQ(player->prevPositionY, 0.0f);

    // The figure stands at the origin, so the expected y is the holder's 1.5 plus the count times
    // the fan's height of 0.3: 0.6 for two goods and 0.3 for one.
    const Vector3 landing = player->GetStaffInventoryPosition(*fan, 2);
    EXPECT_NEAR(landing.y, 1.5f + 0.6f, 1e-5f) << "the figure's holder plus two goods up";
    EXPECT_NEAR(player->GetInventoryPosition(*fan, 1).y, 1.5f + 0.3f, 1e-5f) << "on foot: the own holder";
}

TEST_F(PlayerControllerTest, MountingPosesTheRideHolderAndAnnouncesTheSwitch) {
    Mount(RideType::Ox);
    ASSERT_NE(player->Ride_View(), nullptr);
    EXPECT_EQ(switches, std::vector<bool>{true});
    EXPECT_EQ(player->Ride_View()->transform().localPosition(), Vector3(0, 0.2f, 0));
    EXPECT_EQ(player->Ride_View()->transform().parent().Get(), &view->transform());
    EXPECT_EQ(rider->localPosition(), Vector3(0, 0.8f, -0.1f));
    // This pose comes neither from the template's offsets nor from the (0, 1, 0) given in SetUp:
    // the holder is moved for the ride.
    EXPECT_EQ(view->RideInventoryHolder->localPosition(), Vector3(0, 0.3f, 1.55f));
    EXPECT_EQ(player->Model->WalkSpeed,
              Game::LoadResourceController::GetInstance().GetAdditionSpeed(RideType::Ox));
    EXPECT_EQ(player->GetInventoryHolder().Get(), view->RideInventoryHolder.Get());

    // Mounting again replaces the mount without a dismount.
    const Engine::Ref<RideView> first = player->Ride_View();
    Mount(RideType::SuanPan);
    // The old mount is gone for good only after a frame has run, so the reference is checked after
    // it.
    world->RunFrame(1.0f / 60.0f);
    EXPECT_EQ(first, nullptr);
    // A dismount in between would have added a third entry; the single new one belongs to the
    // second mount.
    EXPECT_EQ(switches, (std::vector<bool>{true, false}))
        << "the abacus carries nothing: the switch says false";
    EXPECT_EQ(player->GetInventoryHolder().Get(), view->InventoryHolder.Get());

    // The id is cleared before the mount is destroyed, and the walking speed is then expected to
    // be the one for no ride.
    Game::LoadResourceController::RideId_using = 0;
    player->DestroyRideView(false);
    world->RunFrame(1.0f / 60.0f);
    EXPECT_EQ(player->Ride_View(), nullptr);
    EXPECT_EQ(switches.back(), false);
    EXPECT_EQ(rider->localPosition(), Vector3::zero());
    EXPECT_EQ(player->Model->WalkSpeed,
              Game::LoadResourceController::GetInstance().GetAdditionSpeed(RideType::None));
    // The count adds up as one entry for the ox, one for the abacus and one for each of the two
    // dismounts, which makes four.
    player->DestroyRideView(false);
    EXPECT_EQ(switches.size(), 4u) << "dismounting on foot still announces it";
}

TEST_F(PlayerControllerTest, ARideWithoutATemplateIsLoggedAndNothingIsMounted) {
    // The capture must exist before the mount is tried, or the error would be logged unheard.
    Engine::LogCapture log;
    Mount(RideType::Jian);
    EXPECT_EQ(player->Ride_View(), nullptr);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "no template"));
    EXPECT_TRUE(switches.empty());
}

TEST_F(PlayerControllerTest, StateSwitchesNameTheStateAndShowTheBroomOnlyWhileCleaning) {
    player->SwitchToState(std::make_unique<PlayerCleaningState>());
    EXPECT_EQ(view->CurrentState(), "PlayerCleaningState");
    EXPECT_TRUE(view->broom->activeSelf());
    EXPECT_TRUE(view->ViewVfx->cleanVfx->isPlaying());
    // The second switch covers the way out: leaving the cleaning state must both hide the broom
    // and stop the effect.
    player->SwitchToState(std::make_unique<PlayerIdleState>());
    EXPECT_EQ(view->CurrentState(), "PlayerIdleState");
    EXPECT_FALSE(view->broom->activeSelf());
    EXPECT_FALSE(view->ViewVfx->cleanVfx->isPlaying());
    EXPECT_NE(dynamic_cast<PlayerIdleState*>(player->CurrentState()), nullptr);
}

TEST_F(PlayerControllerTest, IdleAndWalkNotificationsAlwaysCarryTrue) {
    std::vector<std::any> heard;
    auto& bus = Events::EventManager::Instance();
    for (auto name : {Game::Config::ConstConfig::Player_ON_IDLE, Game::Config::ConstConfig::Player_ON_WALK})
        bus.onEvent(name, this, [&](const std::any& payload) { heard.push_back(payload); });
    player->FireIdle();
    player->FireWalk();
    bus.offEvent(Game::Config::ConstConfig::Player_ON_IDLE, this);
    bus.offEvent(Game::Config::ConstConfig::Player_ON_WALK, this);
    ASSERT_EQ(heard.size(), 2u);
    for (const std::any& payload : heard)
        EXPECT_TRUE(std::any_cast<bool>(payload));
}

TEST_F(PlayerControllerTest, DisposeDestroysTheMountAndTheFigure) {
    Mount(RideType::Wolf);
    const Engine::Ref<RideView> mount = player->Ride_View();
    // TearDown still destroys the controller afterwards, so a disposed controller must survive its
    // own destructor.
    player->Dispose();
    world->RunFrame(1.0f / 60.0f);
    EXPECT_EQ(mount, nullptr);
    EXPECT_EQ(view, nullptr);
}

TEST_F(PlayerControllerTest, TheCourierStopsAtAWaitingGuestsMarker) {
    // The manager has to be in place before the frame below, because the courier picks it up on
    // starting. The pointer is cleared again at the end, since the singleton outlives the
    // fixture's manager.
    Game::LoadResourceController::GetInstance().mGameManager = manager.get();
    Engine::Ref<Game::Level::RunBrotherUnitView> courier =
        Engine::GameObject::Create("Courier")->AddComponent<Game::Level::RunBrotherUnitView>();
    world->RunFrame(1.0f / 60.0f); // it takes the game manager when it starts
    Engine::Ref<Engine::GameObject> marker = Engine::GameObject::Create("Need");
    Engine::Ref<Engine::BoxCollider> touch = marker->AddComponent<Engine::BoxCollider>();
    // The same collider is used twice and only the tag changes, so the flag can only have been
    // raised by the "Need" tag.
    marker->tag = "Customer";
    courier->OnTriggerEnter(*touch);
    EXPECT_FALSE(manager->IsRunSpecial);
    marker->tag = "Need";
    courier->OnTriggerEnter(*touch);
    EXPECT_TRUE(manager->IsRunSpecial);
    Game::LoadResourceController::GetInstance().mGameManager = nullptr;
}

TEST_F(PlayerControllerTest, TheFlyingSwordLiftsWhileRiding) {
    // The sword is put together by hand because the fixture has no template for it.
    Engine::Ref<RideView> sword = Engine::GameObject::Create("Sword")->AddComponent<RideView>();
    sword->rideType = RideType::Jian;
    sword->animator = Engine::GameObject::Create("Anim")->AddComponent<Engine::Animator>();
    sword->Ride();
    EXPECT_EQ(sword->animator->speed, 1.0f);
    EXPECT_EQ(sword->transform().localPosition(), Vector3(0, 0.45f, 0));
    sword->Idle();
    // Speed 0 freezes the animation where it is, and the lift of 0.45 is taken back to zero with
    // it.
    EXPECT_EQ(sword->animator->speed, 0.0f);
    EXPECT_EQ(sword->transform().localPosition(), Vector3::zero());
}

} // namespace
