// The character and offer showcases on the shipped stage: what the bus events show, the rider's
// pose per ride, and the stage's drag forwarder.
#include <any>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "characters/common/UnitViewComponents.h"
#include "data/config/ConstConfig.h"
#include "data/config/GameUIConfig.h"
#include "data/model/GameModel.h"
#include "data/tables/progression/l_PersonPifuConfig.h"
#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/device/Screen.h"
#include "engine/files/Files.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Template.h"
#include "engine/scene/WorldComponents.h"
#include "engine/ui/PointerEventData.h"
#include "framework/core/EventManager.h"
#include "progression/ProgressionComponents.h"
#include "progression/showcase/Ride3DController.h"
#include "progression/showcase/Role3DController.h"
#include "progression/showcase/Show3DController.h"
#include "progression/showcase/Show3DItem.h"
#include "tests/services/HubFixture.h"

namespace Game::Testing {
namespace {

using Config::AdsType;
using Config::ConstConfig;
using UI::Hud::Ride3DController;
using UI::Hud::Role3DController;
using UI::Hud::Show3DController;
using UI::Hud::Show3DItem;

// Registered before the fixture's game view wakes and makes the showcase stage.
struct StageComponents {
    // StageComponents is listed as the first base of ShowcaseTest, and C++ constructs bases in
    // that order, so this runs before HubFixture's constructor. Putting HubFixture first would
    // wake the game view with these components still unregistered.
    StageComponents() {
        Engine::WorldComponents::Register();
        UI::Hud::RegisterProgressionComponents();
        Level::RegisterUnitViewComponents();
    }
    // A member of the first base, so it is already capturing while HubFixture is being
    // constructed. A capture declared in ShowcaseTest itself would start too late to count errors
    // from the stage's making.
    Engine::LogCapture log; // from the stage's making on
};

// The stage as the game view makes it at launch.
class ShowcaseTest : protected StageComponents, public HubFixture {
protected:
    // A constructor cannot use gtest's ASSERT macros, so a missing stage leaves the refs empty
    // here. The first test asserts both showcases, and that is the one to read first when all of
    // the stage tests fail together.
    ShowcaseTest() {
        stage = Engine::GameObject::Find("3DShow");
        roles = stage ? stage->GetComponentInChildren<Role3DController>(true) : nullptr;
        rides = stage ? stage->GetComponentInChildren<Ride3DController>(true) : nullptr;
    }

    // The payload is a std::any, and any_cast matches the exact type, so callers have to pass the
    // type the event is read with. That is why the character showcase gets std::string("True") and
    // not a bare literal, while the offer showcase gets a bool.
    static void Raise(std::string_view name, const std::any& payload) {
        Events::EventManager::Instance().dispacthEvent(name, payload);
    }
    // Gives skin ids, which count from 1, instead of array indices: model index 2 is reported as
    // 3. It returns every active model, so comparing with a one-element list also proves that the
    // others are off.
    std::vector<int> ActiveRoles() const {
        std::vector<int> active;
        for (size_t i = 0; i < roles->_showRoleArray.size(); ++i)
            if (roles->_showRoleArray[i]->activeSelf()) active.push_back(static_cast<int>(i) + 1);
        return active;
    }
    // The groups of the offer showcase that show, in kind order (1 fortune god ... 6 courier).
    std::vector<bool> Groups() const {
        // The tests compare this list by position, so a reordering here has to be repeated in each
        // expected list.
        return {rides->_rich->activeSelf(), rides->_money->activeSelf(),   rides->_ride->activeSelf(),
                rides->_pet->activeSelf(),  rides->_chicken->activeSelf(), rides->_runBrother->activeSelf()};
    }
    std::vector<Config::RideType> ShownRides() const {
        std::vector<Config::RideType> shown;
        for (const auto& ride : rides->_showRideArray)
            if (ride->gameObject().activeSelf()) shown.push_back(ride->rideType);
        return shown;
    }
    // The event carries only the kind AdsType::Ride. The ride id goes through the static, which
    // must be written before the event is raised or the showcase would pick up the previous id.
    void OfferRide(int rideType) {
        LoadResourceController::RideId_checke = rideType;
        Raise(ConstConfig::Event_ShowRide3DId, AdsType::Ride);
    }

    Engine::Ref<Engine::GameObject> stage;
    Engine::Ref<Role3DController> roles;
    Engine::Ref<Ride3DController> rides;
};

TEST_F(ShowcaseTest, TheStageHoldsAModelPerSkinAMoneyPilePerHotelAndEveryRideOnce) {
    ASSERT_TRUE(roles);
    ASSERT_TRUE(rides);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0);
    // The shipped table is loaded here just for its row count. An unreadable file becomes empty
    // text, which shows up as a size mismatch and not as a crash. The comparison has to come
    // before ClearTables.
    Config::l_PersonPifuConfig::LoadFromCSV(
        Engine::Files::ReadText("content/tables/l_PersonPifuConfig.csv").value_or(""));
    EXPECT_EQ(roles->_showRoleArray.size(), Config::l_PersonPifuConfig::List().size()) << "skin n is model n";
    ClearTables();
    for (const auto& model : roles->_showRoleArray)
        EXPECT_TRUE(model && model->GetComponent<Show3DItem>());
    EXPECT_EQ(rides->_showMoneyArray.size(), Config::GameUIConfig::Load().Hotels.size());
    std::vector<Config::RideType> types;
    for (const auto& ride : rides->_showRideArray)
        types.push_back(ride->rideType);
    // The order is checked along with the contents, because another test takes index 1 of this
    // array to be SuanPan.
    EXPECT_EQ(types, (std::vector<Config::RideType>{Config::RideType::JiaoTaChe, Config::RideType::SuanPan,
                                                    Config::RideType::WoodHorse, Config::RideType::Wolf,
                                                    Config::RideType::Ox, Config::RideType::Gazelle,
                                                    Config::RideType::Jian}));
    // Each showcase draws into a texture of its own, found under the object the windows look up.
    std::vector<std::string> textures;
    // The cameras are looked up with inactive objects included, since the showcases are still off
    // at this point.
    for (const char* name : {"3DRoleShow", "3DRideShow", "Map3D"}) {
        Engine::Ref<Engine::GameObject> show = Engine::GameObject::Find(name);
        ASSERT_TRUE(show) << name;
        Engine::Ref<Engine::Camera> camera = show->GetComponentInChildren<Engine::Camera>(true);
        ASSERT_TRUE(camera && camera->targetTexture) << name;
        textures.push_back(camera->targetTexture->name);
    }
    EXPECT_EQ(textures, (std::vector<std::string>{"RoleTexture", "RideTexture", "MapTexture"}));
    EXPECT_FALSE(roles->_build->activeSelf()) << "off until a window shows it";
    EXPECT_FALSE(rides->_build->activeSelf());
}

TEST_F(ShowcaseTest, TheCharacterShowcaseShowsTheChosenSkinWalkingAtHalfSpeedTurnedToZero) {
    ASSERT_GE(roles->_showRoleArray.size(), 5u);
    Raise(ConstConfig::Event_Show3D, std::string("True"));
    EXPECT_TRUE(roles->_build->activeSelf());
    // Skin ids count from 1, so id 3 is the model at index 2, which is the one fetched below.
    Raise(ConstConfig::Event_Show3DId, 3);
    EXPECT_EQ(ActiveRoles(), std::vector<int>{3});
    Engine::Ref<Show3DItem> third = roles->_showRoleArray[2]->GetComponent<Show3DItem>();
    ASSERT_TRUE(third->animator);
    EXPECT_TRUE(third->animator->GetBool("iswalk"));
    EXPECT_FLOAT_EQ(third->animator->speed, 0.5f);

    // The model is turned by hand, then hidden by choosing skin 1 and shown again by choosing skin
    // 3. The detour through another skin makes the last event a real change of model, and the 40
    // degrees must be gone after it.
    third->transform().Rotate({0.0f, 40.0f, 0.0f});
    Raise(ConstConfig::Event_Show3DId, 1);
    Raise(ConstConfig::Event_Show3DId, 3);
    EXPECT_NEAR(third->transform().localEulerAngles().y, 0.0f, 1e-3f)
        << "turned back to zero when shown again";

    // These are the values just outside the range on both sides plus a negative one. The valid ids
    // run from 1 to the array's size, so size + 1 is the first one too high.
    for (int outside : {0, -1, static_cast<int>(roles->_showRoleArray.size()) + 1}) {
        Raise(ConstConfig::Event_Show3DId, outside);
        EXPECT_EQ(ActiveRoles(), std::vector<int>{3}) << "skin " << outside << " keeps the model shown";
    }
    // Closing switches off the parent object only. The model's own active flag stays set, which is
    // why ActiveRoles still reports skin 3.
    Raise(ConstConfig::Event_Show3D, std::string("False"));
    EXPECT_FALSE(roles->_build->activeSelf());
    EXPECT_EQ(ActiveRoles(), std::vector<int>{3}) << "the showcase keeps its model for the next opening";
}

TEST_F(ShowcaseTest, TheOfferShowcaseShowsOnlyTheGroupOfTheKindOnOffer) {
    StartLevel();
    // Hotel ids count from 1 and the money array from 0, so hotel 2 has to light the pile at index
    // 1 and no other.
    Model().SetHotel(2);
    Raise(ConstConfig::Event_ShowRide3D, true);
    EXPECT_TRUE(rides->_build->activeSelf());

    // The kinds are offered one after another without closing the showcase in between, so each
    // comparison also proves that the group of the kind before was switched off.
    Raise(ConstConfig::Event_ShowRide3DId, AdsType::Money);
    EXPECT_EQ(Groups(), (std::vector<bool>{false, true, false, false, false, false}));
    for (size_t i = 0; i < rides->_showMoneyArray.size(); ++i)
        EXPECT_EQ(rides->_showMoneyArray[i]->activeSelf(), i == 1) << "the money of hotel 2 only";

    Raise(ConstConfig::Event_ShowRide3DId, AdsType::Rich);
    EXPECT_EQ(Groups(), (std::vector<bool>{true, false, false, false, false, false}));
    EXPECT_TRUE(rides->_richobj->GetComponent<Engine::Animator>()->GetBool("iswalk"));

    Raise(ConstConfig::Event_ShowRide3DId, AdsType::Pet);
    EXPECT_EQ(Groups(), (std::vector<bool>{false, false, false, true, false, false}));
    EXPECT_TRUE(rides->_showPetArray.front()->activeSelf());

    Raise(ConstConfig::Event_ShowRide3DId, AdsType::RunBrother);
    EXPECT_EQ(Groups(), (std::vector<bool>{false, false, false, false, false, true}));
    EXPECT_TRUE(rides->_runobj->GetComponent<Engine::Animator>()->GetBool("isrun"));

    // The showcase itself is still on here. All six groups go off through the kind alone, not
    // through the showcase being closed, which is checked separately below.
    Raise(ConstConfig::Event_ShowRide3DId, AdsType::None);
    EXPECT_EQ(Groups(), std::vector<bool>(6, false)) << "a kind off the list shows nothing";

    Raise(ConstConfig::Event_ShowRide3D, false);
    EXPECT_FALSE(rides->_build->activeSelf());
}

TEST_F(ShowcaseTest, TheRiderSitsOnTheOfferedRideInItsOwnPoseOnly) {
    Engine::Ref<Engine::Animator> rider = rides->_roleAni;
    ASSERT_TRUE(rider);
    Raise(ConstConfig::Event_ShowRide3D, true);
    OfferRide(1);
    // Layers count from 0 and ride 7 has the highest one, 2 * 7 + 1 = 15, so the animator needs at
    // least 16 layers.
    ASSERT_GE(rider->layerCount(), Ride3DController::RiderLayer(7) + 1) << "a seat layer for every ride";

    OfferRide(2); // SuanPan
    EXPECT_EQ(ShownRides(), std::vector<Config::RideType>{Config::RideType::SuanPan});
    // Ride 2 sits on layer 2 * 2 + 1 = 5.
    EXPECT_FLOAT_EQ(rider->GetLayerWeight(5), 1.0f);
    EXPECT_TRUE(rider->GetBool("iswalk"));
    // Index 1 holds SuanPan, as the order checked in the first test guarantees. The rider is
    // expected at the offset stored on the ride, so moving a seat means changing the ride's
    // OwnerOffSet and not the rider.
    const Level::RideView& abacus = *rides->_showRideArray[1];
    EXPECT_EQ(rider->transform().localPosition(), abacus.OwnerOffSet);

    OfferRide(5); // Ox
    EXPECT_EQ(ShownRides(), std::vector<Config::RideType>{Config::RideType::Ox});
    // Ox is ride 5, but it uses the shared layer 7 and not 2 * 5 + 1 = 11. Offering it must also
    // set layer 5 back to 0, because weights left over from the last ride would mix two poses.
    EXPECT_FLOAT_EQ(rider->GetLayerWeight(7), 1.0f);
    EXPECT_FLOAT_EQ(rider->GetLayerWeight(5), 0.0f) << "the abacus pose does not stay blended in";
}

TEST(RiderLayerTest, WolfOxAndGazelleShareLayerSevenTheOthersSitOnTwiceTheirTypePlusOne) {
    // The plain rule gives 1 to 3, 2 to 5, 3 to 7 and 7 to 15. Rides 4, 5 and 6 would get 9, 11
    // and 13 by it but are held at 7, the same layer that ride 3 reaches by the rule.
    const struct { int rideType, layer; } cases[] = {{1, 3}, {2, 5}, {3, 7}, {4, 7}, {5, 7}, {6, 7}, {7, 15}};
    for (const auto& c : cases)
        EXPECT_EQ(Ride3DController::RiderLayer(c.rideType), c.layer) << "ride " << c.rideType;
}

// One frame of input and what the model does with it, on a 1080 x 1920 screen: the turning area
// is y >= 1160 (origin bottom-left).
struct TurnFrame {
    Show3DItem::Pointer pointer;
    float turn;      // pixels along x the model turns by
    bool isTouching; // after the frame
};

// Only the position changes between the frames of a case and the third field of the touch stays
// empty, so Follow has to work out each turn from the positions it saw before.
Show3DItem::Pointer Finger(float x, float y, Engine::TouchPhase phase) {
    Show3DItem::Pointer pointer;
    pointer.touch = Engine::Touch{0, {x, y}, {}, phase};
    return pointer;
}

// The three flags are independent, as with a real button: the frame of a press has both down and
// held set, and the frame of a release can have held and up set together.
Show3DItem::Pointer Mouse(float x, float y, bool down, bool held, bool up) {
    Show3DItem::Pointer pointer;
    pointer.mouse = {x, y};
    pointer.mouseDown = down;
    pointer.mouseHeld = held;
    pointer.mouseUp = up;
    return pointer;
}

struct TurnCase {
    // Also becomes the suffix of the test's name, so it may hold only ASCII letters and digits and
    // has to be unique among the cases.
    const char* name;
    std::vector<TurnFrame> frames;
};

// gtest finds this through argument-dependent lookup, so it has to stay in the namespace of
// TurnCase. Without it a failure would print the raw bytes of the case.
void PrintTo(const TurnCase& c, std::ostream* out) {
    *out << c.name;
}

class Show3DItemTurnTest : public TestSupport::EngineTest, public testing::WithParamInterface<TurnCase> {};

TEST_P(Show3DItemTurnTest, FollowsTheDragFrameByFrame) {
    // The turning area depends on the screen size, so both values have to be set before the first
    // call to Follow.
    Engine::Screen::width = 1080;
    Engine::Screen::height = 1920;
    // One item follows all frames of a case, because the last position and isTouching carry over
    // from frame to frame.
    Show3DItem& item = *Engine::GameObject::Create("Role")->AddComponent<Show3DItem>();
    int frame = 0;
    for (const TurnFrame& expected : GetParam().frames) {
        // Follow updates isTouching, so it has to be called before the flag is checked, and
        // exactly once per frame.
        EXPECT_FLOAT_EQ(item.Follow(expected.pointer), expected.turn) << "frame " << frame;
        EXPECT_EQ(item.isTouching, expected.isTouching) << "frame " << frame;
        ++frame;
    }
}

using Engine::TouchPhase;
// A touch is tested against the area in each frame: started at x 500, then moved to 540 below the
// area, it turns by 0 and the 540 is not remembered, so coming back at 560 turns by 560 - 500 =
// 60. The mouse is tested only when pressed: at y 900 it still turns by 340 - 350 = -10, and the
// release frame still turns by 5 before touching ends. The area includes its edge: y 1160 starts a
// drag, 1159 does not.
INSTANTIATE_TEST_SUITE_P(
    Drags, Show3DItemTurnTest,
    testing::Values(TurnCase{"TouchInTheTopAreaTurnsByEachStep",
                             {{Finger(500, 1500, TouchPhase::Began), 0, true},
                              {Finger(530, 1500, TouchPhase::Moved), 30, true},
                              {Finger(530, 1500, TouchPhase::Stationary), 0, true},
                              {Finger(510, 1490, TouchPhase::Moved), -20, true},
                              {Finger(510, 1490, TouchPhase::Ended), 0, false}}},
                    TurnCase{"TouchBelowTheTopAreaNeverTurns",
                             {{Finger(500, 1159, TouchPhase::Began), 0, false},
                              {Finger(560, 1159, TouchPhase::Moved), 0, false},
                              {Finger(560, 1159, TouchPhase::Ended), 0, false}}},
                    TurnCase{"TouchLeavingTheAreaStopsTurningAndLiftingThereKeepsTheTurning",
                             {{Finger(500, 1160, TouchPhase::Began), 0, true},
                              {Finger(540, 1000, TouchPhase::Moved), 0, true},
                              {Finger(540, 1000, TouchPhase::Ended), 0, true},
                              {Finger(560, 1200, TouchPhase::Moved), 60, true}}},
                    TurnCase{"CanceledTouchStopsTurning",
                             {{Finger(500, 1500, TouchPhase::Began), 0, true},
                              {Finger(500, 1500, TouchPhase::Canceled), 0, false},
                              {Finger(540, 1500, TouchPhase::Moved), 0, false}}},
                    TurnCase{"MouseDragInTheTopAreaTurnsUntilReleased",
                             {{Mouse(300, 1800, true, true, false), 0, true},
                              {Mouse(350, 1800, false, true, false), 50, true},
                              {Mouse(340, 900, false, true, false), -10, true},
                              {Mouse(345, 900, false, true, true), 5, false},
                              {Mouse(400, 900, false, false, false), 0, false}}},
                    TurnCase{"MousePressedBelowTheTopAreaNeverTurns",
                             {{Mouse(300, 1000, true, true, false), 0, false},
                              {Mouse(380, 1000, false, true, false), 0, false}}},
                    TurnCase{"TouchesComeBeforeTheMouse",
                             {{[] {
                                   // Touch and mouse are both pressed inside the area, so the
                                   // position alone cannot decide between them. The lambda is
                                   // called on the spot to fill both halves of one Pointer inside
                                   // the initializer list.
                                   Show3DItem::Pointer both = Finger(500, 1500, TouchPhase::Began);
                                   both.mouse = {100, 1900};
                                   both.mouseDown = both.mouseHeld = true;
                                   return both;
                               }(),
                               0, true},
                              {[] {
                                   // The finger has moved by 520 - 500 = 20 and the mouse by 900 -
                                   // 100 = 800, so the expected 20 shows that the touch was
                                   // followed.
                                   Show3DItem::Pointer both = Finger(520, 1500, TouchPhase::Moved);
                                   both.mouse = {900, 1900};
                                   both.mouseHeld = true;
                                   return both;
                               }(),
                               20, true}}}),
    [](const testing::TestParamInfo<TurnCase>& info) { return std::string(info.param.name); });

class Show3DItemTest : public TestSupport::EngineTest {};

TEST_F(Show3DItemTest, ATurnIsMinusSpeedTimesPixelsTimesFrameTimeInDegrees) {
    Show3DItem& item = *Engine::GameObject::Create("Role")->AddComponent<Show3DItem>();
    item.rotationSpeed = 10.0f;
    // -10 * 30 * 0.5 = -150, and below -10 * -4 * 0.25 = 10. A drag to the right therefore gives a
    // negative angle.
    EXPECT_FLOAT_EQ(item.TurnDegrees(30.0f, 0.5f), -150.0f);
    EXPECT_FLOAT_EQ(item.TurnDegrees(-4.0f, 0.25f), 10.0f);
}

TEST_F(ShowcaseTest, TheStageForwardsDragsToTheMapOnlyWhenAllowedAndOutsideTheMapGuide) {
    Engine::Ref<Show3DController> forwarder = stage->GetComponent<Show3DController>();
    ASSERT_TRUE(forwarder);
    EXPECT_FALSE(forwarder->isCanMove) << "stage data: off";
    Listen(std::string(ConstConfig::Event_Map3DBecaming));
    // Calls the forwarder's handlers directly, so no event system has to find the object under the
    // pointer first.
    auto drag = [&](float x, float y, bool begin) {
        Engine::PointerEventData pointer;
        pointer.position = {x, y};
        if (begin)
            forwarder->OnBeginDrag(pointer);
        else
            forwarder->OnDrag(pointer);
    };
    drag(100, 100, true);
    drag(140, 90, false);
    EXPECT_TRUE(Raised(std::string(ConstConfig::Event_Map3DBecaming)).empty());

    forwarder->isCanMove = true;
    // The begin call only marks the starting point and raises no step. Each later drag is measured
    // from the position before it: (140, 90) - (100, 100) = (40, -10), then (150, 95) - (140, 90)
    // = (10, 5).
    drag(100, 100, true);
    drag(140, 90, false);
    drag(150, 95, false);
    std::vector<Engine::Vector3> steps;
    for (const std::any& step : Raised(std::string(ConstConfig::Event_Map3DBecaming)))
        steps.push_back(std::any_cast<Engine::Vector3>(step));
    EXPECT_EQ(steps, (std::vector<Engine::Vector3>{{40, -10, 0}, {10, 5, 0}}));

    for (int step : {28, 29}) {
        // Emptied on each round, since the two steps recorded above would otherwise make the check
        // below fail.
        Raised(std::string(ConstConfig::Event_Map3DBecaming)).clear();
        Hub().IngGuidStepList = {step};
        // Far from the last position (150, 95), so a step that got through would not be a zero
        // one.
        drag(300, 300, false);
        EXPECT_TRUE(Raised(std::string(ConstConfig::Event_Map3DBecaming)).empty()) << "guide step " << step;
    }
}

} // namespace
} // namespace Game::Testing
