/*
 * Checks where a guest goes when its first choice of place is absent, not bought or full. A table
 * row gives the hotel and the condition of its toilet, canteen and special place; the fixture
 * builds those venues, hangs them on the level's manager and switches the guest into a probe state
 * that starts one routing call. The state left behind, or an error log naming a state, is reduced
 * to a short string and compared with the row. The fixture owns the venues, lines and cabin while
 * the manager holds raw pointers, so those pointers are cleared before the level is torn down.
 */
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "characters/common/UnitController.h"
#include "characters/guests/UnitState.h"
#include "characters/guests/UnitWalkState.h"
#include "characters/guests/UnitWalkToRemoveState.h"
#include "characters/guests/UnitWalkToToiletState.h"
#include "engine/core/Log.h"
#include "data/model/GameModel.h"
#include "engine/core/Transform.h"
#include "places/bonfire/BonfireController.h"
#include "places/canteen/CanteenController.h"
#include "places/horse/HorseParkController.h"
#include "places/common/LineController.h"
#include "places/common/RouteView.h"
#include "places/toilet/ToiletController.h"
#include "tests/support/LevelFixture.h"

namespace Game::Testing {
namespace {

using Level::LineController;
using Level::UnitController;
using Level::UnitView;

// Runs one routing operation as soon as the guest enters it.
class RouteProbe : public Level::Unit::UnitState {
public:
    enum class Route { Canteen, Toilet, WholeToilet, Special };
    explicit RouteProbe(Route route) : _route(route) {}
    // Routing starts inside Initialize, so when the outer SwitchToState returns the choice has
    // been made and the test can read it without running a frame.
    void Initialize() override {
        switch (_route) {
        case Route::Canteen: WalkToCanteen(); break;
        case Route::Toilet: WalkToToilet(); break;
        case Route::WholeToilet: WalkWholeToilet(); break;
        case Route::Special: WalkToSpecial(); break;
        }
    }
    void Dispose() override {}

private:
    Route _route;
};

// What a guest's place can be: absent, there but not bought, bought with room for it, bought
// with its line free, bought and full.
enum class Place { Missing, Unbought, Free, LineOnly, Full };

// The rows fill this by position, with the places in the order toilet, canteen, special. Swapping
// two Place fields would still compile and silently change what every row means.
struct RoutingCase {
    std::string name;
    int hotel;
    RouteProbe::Route route;
    Place toilet;
    Place canteen;
    Place special; // the horse park in hotel 2, the bonfire in hotel 3
    std::string expected; // the state that was entered (a later phase's name, "line <place>" or "exit")
};

// GoogleTest prints a parameter through this operator when a case fails, so the report shows the
// row's name instead of raw bytes.
std::ostream& operator<<(std::ostream& out, const RoutingCase& c) { return out << c.name; }

class UnitRoutingTest : public LevelFixture, public ::testing::WithParamInterface<RoutingCase> {
protected:
    void SetUp() override {
        LevelFixture::SetUp();
        StartLevel();
        auto figure = Engine::GameObject::Create("Guest");
        view = figure->AddComponent<UnitView>();
        unit = std::make_unique<UnitController>(view, 0, *context, true);
        // Matches the Area given to the venues in Build, and differs from the -1 that a leaving
        // guest must end with.
        unit->Area = 1;
    }
    void TearDown() override {
        // The guest goes first, while the venues and lines it may refer to still exist. The venues
        // themselves are destroyed with the fixture object, after this method.
        unit.reset();
        manager->Toilets.clear();
        manager->Canteen = nullptr;
        manager->HorsePark = nullptr;
        manager->Bonfire = nullptr;
        LevelFixture::TearDown();
    }

    // A line of two places at x; `full` fills both.
    LineController* MakeLine(float x, bool full) {
        auto object = Engine::GameObject::Create("Line");
        auto route = object->AddComponent<Level::RouteView>();
        for (int i = 0; i < 2; ++i) {
            auto point = Engine::GameObject::Create("Point");
            // Both points share x and differ only in z (0 and 1), so the x of a walk's destination
            // tells which line was joined, whichever place was taken.
            point->transform().SetPosition({x, 0.0f, static_cast<float>(i)});
            route->Points.emplace_back(&point->transform());
        }
        lines.push_back(std::make_unique<LineController>(*route));
        // A place counts as taken when its entry points to a unit, so one stranger can fill both
        // places.
        if (full)
            for (auto& entry : lines.back()->PlaceUnitMap) entry.second = &stranger;
        return lines.back().get();
    }

    // Free gets a full line too: only its cabin is open, so a guest sent to that toilet cannot
    // have been queued instead. Unbought keeps an open line, which leaves the purchase flag as the
    // thing that turns the guest away. Missing yields null and builds nothing.
    template <class Venue> Venue* Build(Place place, float lineX) {
        if (place == Place::Missing) return nullptr;
        auto venue = std::make_unique<Venue>();
        venue->Model->IsPurchased = place != Place::Unbought;
        venue->Model->Area = 1;
        venue->Line = MakeLine(lineX, place == Place::Full || place == Place::Free);
        // Taken before the move, because the unique_ptr is empty once the list owns the venue.
        Venue* raw = venue.get();
        venues.push_back(std::move(venue));
        return raw;
    }

    void Arrange(const RoutingCase& c) {
        manager->Model->SetHotel(c.hotel);
        if (auto* toilet = Build<Level::ToiletController>(c.toilet, 10.0f)) {
            toilet->CameraAngleSign = -1;
            cabine = std::make_unique<Level::ItemToiletController>(Engine::Ref<Engine::Transform>(&view->transform()),
                                                                   1.0f, Level::ItemType::None, nullptr, "wc_0", 1);
            // The flag marks the cabin as free. It is true for Place::Free alone, so LineOnly and
            // Full both present an occupied cabin.
            toilet->CabinesMap.emplace_back(cabine.get(), c.toilet == Place::Free);
            manager->Toilets.push_back(toilet);
        }
        manager->Canteen = Build<Level::CanteenController>(c.canteen, 20.0f);
        // The special place exists in hotels 2 and 3 only; in a row for another hotel the special
        // column has no effect.
        if (c.hotel == 2) manager->HorsePark = Build<Level::HorseParkController>(c.special, 30.0f);
        if (c.hotel == 3) manager->Bonfire = Build<Level::BonfireController>(c.special, 30.0f);
    }

    // "exit", "line <x>", the toilet walk or the logged name of a later phase's state.
    std::string Outcome(const Engine::LogCapture& log) const {
        // The log is searched before the current state, so a state that was only named in an error
        // still counts as the outcome.
        for (const char* later : {"UnitWalkToToiletState", "UnitWalkToCanteenRepastState", "UnitWalkToSpecialState"})
            if (log.Contains(Engine::LogLevel::Error, later)) return later;
        auto* state = unit->CurrentState();
        if (dynamic_cast<Level::Unit::UnitWalkToToiletState*>(state)) return "UnitWalkToToiletState";
        if (dynamic_cast<Level::Unit::UnitWalkToRemoveState*>(state)) return "exit";
        if (auto* walk = dynamic_cast<Level::Unit::UnitWalkState*>(state))
            return "line " + std::to_string(static_cast<int>(walk->Destination().x));
        return "none";
    }

    Engine::Ref<UnitView> view;
    std::unique_ptr<UnitController> unit;
    // Never routed anywhere; only its address is used, to occupy places.
    UnitController stranger;
    std::vector<std::unique_ptr<LineController>> lines;
    std::vector<std::unique_ptr<Level::EntityController>> venues;
    std::unique_ptr<Level::ItemToiletController> cabine;
};

TEST_P(UnitRoutingTest, AGuestFallsBackToTheNextChoiceAndFinallyTheExit) {
    const RoutingCase& c = GetParam();
    Arrange(c);
    // Created after the arranging and before the switch, so messages logged while building the
    // venues cannot be taken for the outcome.
    Engine::LogCapture log;
    unit->SwitchToState(std::make_unique<RouteProbe>(c.route));
    EXPECT_EQ(Outcome(log), c.expected);
    if (c.expected == "line 10") EXPECT_EQ(unit->UnitVeerIndex, -1) << "a toilet line takes the toilet's sign";
    if (c.expected.starts_with("line")) {
        int mine = 0;
        // Every line is counted, not just the expected one, so a place left reserved at a venue
        // that was tried and passed over would raise the total above 1.
        for (const auto& line : lines)
            for (const auto& entry : line->PlaceUnitMap) mine += entry.second == unit.get() ? 1 : 0;
        EXPECT_EQ(mine, 1) << "the guest holds exactly one place";
    }
    if (c.expected == "exit") EXPECT_EQ(unit->Area, -1);
}

using R = RouteProbe::Route;
// The last argument turns each row's name into the test's name. GoogleTest needs these to be
// unique and made of letters, digits and underscores, so a new row must keep to that.
INSTANTIATE_TEST_SUITE_P(
    Hotels, UnitRoutingTest,
    ::testing::Values(
        RoutingCase{"NothingBoughtLeaves", 1, R::Canteen, Place::Missing, Place::Missing, Place::Missing, "exit"},
        RoutingCase{"UnboughtToiletLeaves", 1, R::Toilet, Place::Unbought, Place::Missing, Place::Missing, "exit"},
        RoutingCase{"FreeCabin", 1, R::Toilet, Place::Free, Place::Missing, Place::Missing, "UnitWalkToToiletState"},
        RoutingCase{"ToiletLine", 1, R::Toilet, Place::LineOnly, Place::Missing, Place::Missing, "line 10"},
        RoutingCase{"ToiletFullLeaves", 1, R::Toilet, Place::Full, Place::Missing, Place::Missing, "exit"},
        RoutingCase{"WholeToiletFullLeaves", 1, R::WholeToilet, Place::Full, Place::Missing, Place::Missing, "exit"},
        RoutingCase{"Hotel1UnboughtCanteenGoesToToilet", 1, R::Canteen, Place::LineOnly, Place::Unbought,
                    Place::Missing, "line 10"},
        RoutingCase{"CanteenLine", 1, R::Canteen, Place::Missing, Place::LineOnly, Place::Missing, "line 20"},
        RoutingCase{"FullCanteenGoesToToilet", 1, R::Canteen, Place::Free, Place::Full, Place::Missing,
                    "UnitWalkToToiletState"},
        RoutingCase{"Hotel2UnboughtParkGoesToToilet", 2, R::Canteen, Place::Free, Place::Unbought, Place::Unbought,
                    "UnitWalkToToiletState"},
        RoutingCase{"Hotel2ParkLine", 2, R::Special, Place::Missing, Place::Missing, Place::LineOnly, "line 30"},
        RoutingCase{"Hotel2FullParkLeaves", 2, R::Special, Place::Missing, Place::Missing, Place::Full, "exit"},
        RoutingCase{"Hotel3BonfireLine", 3, R::Special, Place::Missing, Place::Missing, Place::LineOnly, "line 30"},
        RoutingCase{"Hotel3FullBonfireGoesToToilet", 3, R::Canteen, Place::LineOnly, Place::Missing, Place::Full,
                    "line 10"},
        RoutingCase{"Hotel4GoesToToilet", 4, R::Special, Place::Free, Place::Missing, Place::Missing,
                    "UnitWalkToToiletState"}),
    [](const ::testing::TestParamInfo<RoutingCase>& info) { return info.param.name; });

} // namespace
} // namespace Game::Testing
