// The 3D world map on the shipped showcase stage: flight timings, pans and their limits, the
// names taps accept, and what the hotel objects' looks take from the unlocked list.
#include "progression/map/Map3DController.h"

#include <algorithm>
#include <any>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/config/ConstConfig.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Template.h"
#include "engine/scene/WorldComponents.h"
#include "framework/core/EventManager.h"
#include "progression/ProgressionComponents.h"
#include "tests/support/PlayTest.h"

namespace Game::UI::Hud {
namespace {

using Game::Config::ConstConfig;

// Puts up the showcase stage and finds its map controller. The tests drive the controller through
// the event bus, as its users do, and read the result from the rig's position, the input flag and
// the hotel objects.
class Map3DControllerTest : public TestSupport::EngineTest {
protected:
    Map3DControllerTest() {
        // Both registrations come before the template is instantiated, since the stage is built
        // from these components.
        Engine::WorldComponents::Register();
        RegisterProgressionComponents();
        stage = Engine::Instantiate(Engine::Template::Load("3DShow"));
        // True includes inactive objects in the search. `map` stays null when the stage could not
        // be made, which is why the tests assert it first.
        map = stage ? stage->GetComponentInChildren<Map3DController>(true) : nullptr;
    }
    // The flight tests subscribe with a lambda that refers to a local counter. Unsubscribing here
    // also covers a test that left early through a failed assertion.
    ~Map3DControllerTest() override { Events::EventManager::Instance().offEvent(ConstConfig::Event_MapInitTweenOver, this); }

    // The rig position that frames a hotel. Hotels count from 1 and MapObjs from 0, so `hotel`
    // must be 1 to 3 on this stage.
    Engine::Vector3 Framing(int hotel) const { return map->MapObjs[static_cast<size_t>(hotel - 1)]->_Vector3; }
    Engine::Vector3 Rig() const { return map->rectCamera->localPosition(); }
    // Shows the map first, then starts the flight. The payload is an explicit std::string because
    // std::any keeps the exact type: a bare literal would be stored as const char*.
    void Fly(int from, int to) {
        Events::EventManager& bus = Events::EventManager::Instance();
        bus.dispacthEvent(ConstConfig::Event_Map3D, std::string("True"));
        bus.dispacthEvent(ConstConfig::Event_Map3DIndex, OpenMapId{from, to});
    }

    Engine::Ref<Engine::GameObject> stage;
    Engine::Ref<Map3DController> map;
};

void ExpectNear(Engine::Vector3 actual, Engine::Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.z, expected.z, 1e-3f);
}

TEST_F(Map3DControllerTest, TheStageHasOneHotelObjectPerConfiguredHotelAndShowsItsBuildOnlyWhileTheMapShows) {
    ASSERT_TRUE(map);
    ASSERT_EQ(map->MapObjs.size(), 3u);
    for (int hotel = 1; hotel <= 3; ++hotel) {
        EXPECT_EQ(map->MapObjs[static_cast<size_t>(hotel - 1)]->gameObject().name, "map" + std::to_string(hotel));
        EXPECT_EQ(map->MapObjs[static_cast<size_t>(hotel - 1)]->_Hotel, hotel);
    }
    EXPECT_FALSE(map->build->activeSelf());
    Fly(1, 1);
    EXPECT_TRUE(map->build->activeSelf());
    // The same event hides the build again; the text in the payload decides which way it goes.
    Events::EventManager::Instance().dispacthEvent(ConstConfig::Event_Map3D, std::string("False"));
    EXPECT_FALSE(map->build->activeSelf());
}

// Where the rig is, and whether input is taken, at moments of each flight (seconds after it starts).
struct FlightCase {
    const char* name;
    int from, to;
    struct Moment {
        // Counted from the start of the flight, not from the previous moment. Moments must be in
        // ascending order, because the test runs only the difference between neighbours.
        float seconds;
        int framedHotel; // 0: still in the air
        bool canInput;
    };
    std::vector<Moment> moments;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case's name in
// failures.
void PrintTo(const FlightCase& flight, std::ostream* out) {
    *out << flight.name;
}

class FlightTest : public Map3DControllerTest, public ::testing::WithParamInterface<FlightCase> {};

TEST_P(FlightTest, TheRigStartsAboveTheStartHotelAndEndsOnTheTarget) {
    const FlightCase& flight = GetParam();
    ASSERT_TRUE(map);
    int finished = 0;
    // Subscribed before the flight starts, so that no end event can be missed.
    Events::EventManager::Instance().onEvent(ConstConfig::Event_MapInitTweenOver, this,
                                             [&finished](const std::any&) { ++finished; });
    Fly(flight.from, flight.to);
    // Checked before a single frame has run: starting the flight places the rig at once,
    // LookHeight above the start hotel. The clamp mirrors the controller's, so a start of 0 is
    // expected above hotel 1.
    ExpectNear(Rig(), Framing(std::clamp(flight.from, 1, 3)) + Engine::Vector3(0, Map3DController::LookHeight, 0));
    EXPECT_FALSE(map->isCanInput);
    float elapsed = 0.0f;
    for (const FlightCase::Moment& moment : flight.moments) {
        // Adding a half rounds to the nearest frame instead of cutting off. From 1.4 to 1.5
        // seconds is about 6 frames, and a float result just under 6 would otherwise run 5.
        RunFrames(static_cast<int>((moment.seconds - elapsed) * 60.0f + 0.5f));
        elapsed = moment.seconds;
        SCOPED_TRACE(moment.seconds);
        if (moment.framedHotel != 0) ExpectNear(Rig(), Framing(moment.framedHotel));
        EXPECT_EQ(map->isCanInput, moment.canInput);
    }
    // One end event for the whole flight, also when it goes on to a second hotel.
    EXPECT_EQ(finished, 1);
}

// A flight with equal ends takes 1.5 seconds. With different ends the rig is down on the start
// hotel at 1 second, still without input, and reaches the target at 3. From 0 to 9 is flown as 1
// to 3.
INSTANTIATE_TEST_SUITE_P(
    Flights, FlightTest,
    ::testing::Values(FlightCase{"LookAtOneHotel", 2, 2, {{1.4f, 0, false}, {1.5f, 2, true}, {3.0f, 2, true}}},
                      FlightCase{"OnToTheNextHotel", 1, 2, {{1.0f, 1, false}, {2.9f, 0, false}, {3.0f, 2, true}}},
                      FlightCase{"BackToTheFirstHotel", 3, 1, {{1.0f, 3, false}, {3.0f, 1, true}}},
                      FlightCase{"IndicesOffTheMapAreBroughtOntoIt", 0, 9, {{1.0f, 1, false}, {3.0f, 3, true}}}),
    [](const ::testing::TestParamInfo<FlightCase>& info) { return info.param.name; });

TEST(MapPans, ATenthOfTheDragMovesTheRigAgainstItWithinTheLimits) {
    struct Case {
        Engine::Vector3 from;
        float dx, dy;
        Engine::Vector3 to;
    };
    // The screen's y drag moves the rig along z. In the first row x goes to 0 - 100 / 10 = -10 and
    // z to 0 + 50 / 10 = 5. The x limits are not symmetric: -50 and 60.
    const Case cases[] = {
        {{0, 30, 0}, 100, -50, {-10, 30, 5}},     // left and down
        {{0, 30, 0}, -5000, 0, {60, 30, 0}},      // far to the left stops at x 60
        {{0, 30, 0}, 5000, 0, {-50, 30, 0}},      // far to the right stops at x -50
        {{0, 30, 0}, 0, 5000, {0, 30, -100}},     // far up stops at z -100
        {{0, 30, 0}, 0, -5000, {0, 30, 100}},     // far down stops at z 100
        {{70, 12, -120}, 0, 0, {60, 12, -100}},   // a rig outside the limits is brought in; y stays
    };
    for (const Case& c : cases) {
        const Engine::Vector3 to = Map3DController::PannedPosition(c.from, c.dx, c.dy);
        ExpectNear(to, c.to);
    }
}

TEST_F(Map3DControllerTest, PansMoveTheRigOnlyOnceAFlightHasEnded) {
    ASSERT_TRUE(map);
    Fly(1, 1);
    const Engine::Vector3 before = Rig();
    Events::EventManager::Instance().dispacthEvent(ConstConfig::Event_Map3DBecaming, Engine::Vector3(100, 0, 0));
    ExpectNear(Rig(), before);
    // 95 frames are about 1.58 seconds, just past the 1.5 seconds of a flight that stays at one
    // hotel.
    RunFrames(95);
    ASSERT_TRUE(map->isCanInput);
    Events::EventManager::Instance().dispacthEvent(ConstConfig::Event_Map3DBecaming, Engine::Vector3(100, 0, 0));
    // Exactly one pan of 10 from the framing: the one sent during the flight was dropped, not kept
    // for later.
    ExpectNear(Rig(), Framing(1) - Engine::Vector3(10, 0, 0));
}

TEST(MapTaps, EveryConfiguredHotelsObjectNameIsATapAndNothingElse) {
    struct Case {
        const char* name;
        int hotels;
        int hotel;
    };
    // A result of 0 means no tap. "map4" depends on the number of hotels, and several digits are
    // read, as in "map12". A leading zero, a sign or trailing text makes the name invalid.
    const Case cases[] = {
        {"map1", 3, 1}, {"map3", 3, 3}, {"map4", 3, 0}, {"map4", 5, 4}, {"map12", 12, 12}, {"map0", 3, 0},
        {"map", 3, 0},  {"map01", 3, 0}, {"map+1", 3, 0}, {"map1x", 3, 0}, {"Ground", 3, 0}, {"", 3, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Map3DController::HotelOfName(c.name, c.hotels), c.hotel) << c.name << " of " << c.hotels;
}

TEST_F(Map3DControllerTest, UnlockedHotelsTakeTapsAndShowTheirUnlockedLook) {
    ASSERT_TRUE(map);
    const std::vector<int> unlocked{1, 3};
    // The payload is the list's address, typed as a pointer to a const vector.
    Events::EventManager::Instance().dispacthEvent(ConstConfig::Event_Map3DUnlock, &unlocked);
    for (int hotel = 1; hotel <= 3; ++hotel) {
        const mapObjItem& item = *map->MapObjs[static_cast<size_t>(hotel - 1)];
        const bool open = hotel != 2;
        SCOPED_TRACE(hotel);
        // A locked hotel's collider is off, which is what keeps taps from reaching it.
        EXPECT_EQ(item.gameObject().GetComponent<Engine::Collider>()->enabled(), open);
        EXPECT_EQ(item._unlock->activeSelf(), open);
        EXPECT_EQ(item._lock->activeSelf(), !open);
    }
}

TEST_F(Map3DControllerTest, PositionsAreTheHotelsScreenPointsAroundTheScreensCentre) {
    ASSERT_TRUE(map);
    std::vector<Engine::Vector3> sent;
    Events::EventManager::Instance().onEvent(ConstConfig::Event_Map3DItem, this, [&sent](const std::any& payload) {
        // any_cast on the payload's address yields a pointer to the stored vector pointer, hence
        // two dereferences. The vector is copied, so the checks below see the last positions sent.
        sent = **std::any_cast<std::vector<Engine::Vector3>*>(&payload);
    });
    Fly(2, 2);
    RunFrames(95);
    // The destructor drops only the flight-end event, so this one is removed here, before the
    // assertion that could leave the test while the lambda still refers to `sent`.
    Events::EventManager::Instance().offEvent(ConstConfig::Event_Map3DItem, this);
    ASSERT_EQ(sent.size(), 3u);
    // The rig frames hotel 2: it sits in the middle of the picture.
    EXPECT_NEAR(sent[1].x, 0.0f, 1.0f);
    EXPECT_NEAR(sent[1].y, 0.0f, 1.0f);
    EXPECT_EQ(sent[1].z, 0.0f);
    EXPECT_LT(sent[0].x, sent[1].x);
    EXPECT_LT(sent[0].y, sent[1].y) << "hotel 1 lies nearer the camera, lower on the picture";
}

} // namespace
} // namespace Game::UI::Hud
