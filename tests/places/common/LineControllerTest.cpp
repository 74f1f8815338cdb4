/*
 * Exercises the queue controller on a row of points whose x equals their place index. A test first
 * builds a queue, then makes guests, writes them straight into the controller's place map, calls a
 * move and reads the map back. Two things can be checked after a move: who holds which place, and
 * where a moved guest's walk state is heading. Building the queue has to come first, because the
 * helpers that fill and read the map go through the controller it creates.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "characters/common/UnitController.h"
#include "characters/common/UnitView.h"
#include "characters/guests/UnitWalkState.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "framework/core/Context.h"
#include "framework/core/Timer.h"
#include "places/common/LineController.h"
#include "places/common/RouteView.h"
#include "tests/support/GameManagerFixture.h"

namespace Game::Testing {
namespace {

using Level::LineController;
using Level::UnitController;

// A queue of `places` points one unit apart along x, and guests built in a context like the
// reception module's, so their walks can be read back.
class LineControllerTest : public GameManagerFixture {
protected:
    // The context is installed with the manager, and guests are built from the context, so this
    // order has to hold before the first Guest() call.
    void SetUp() override {
        GameManagerFixture::SetUp();
        manager = Build();
        context = std::make_unique<Injection::Context>();
        context->Install(config, *manager, timer);
    }
    // Releases users before what they were built from: guests, then the context, then the manager,
    // and the base fixture last.
    void TearDown() override {
        guests.clear();
        context.reset();
        manager.reset();
        GameManagerFixture::TearDown();
    }
    // Point i lies at x = i, so a walk destination of 2.0 reads directly as place index 2. Another
    // call replaces the controller, and a reference returned earlier no longer holds.
    LineController& Queue(int places) {
        auto object = Engine::GameObject::Create("route");
        auto route = object->AddComponent<Level::RouteView>();
        for (int i = 0; i < places; ++i) {
            auto point = Engine::GameObject::Create("point");
            point->transform().SetPosition({static_cast<float>(i), 0.0f, 0.0f});
            route->Points.emplace_back(&point->transform());
        }
        line = std::make_unique<LineController>(*route);
        return *line;
    }
    // The guest's number is the count before it is added, so the first gets 0. The fixture owns
    // the guest; the returned pointer stays good until TearDown, since growth of the vector moves
    // only the owning pointers.
    UnitController* Guest() {
        auto figure = Engine::GameObject::Create("guest");
        auto view = figure->AddComponent<Level::UnitView>();
        guests.push_back(std::make_unique<UnitController>(view, static_cast<int>(guests.size()), *context, true));
        return guests.back().get();
    }
    // Puts guests on the places (null: free).
    void Stand(const std::vector<UnitController*>& occupants) {
        // Writing the map directly starts no walk, so walks seen later come from the move under
        // test. The list must not be longer than the queue; a shorter one leaves the remaining
        // places as they were.
        for (std::size_t i = 0; i < occupants.size(); ++i)
            line->PlaceUnitMap[i].second = occupants[i];
    }
    std::vector<UnitController*> Occupants() const {
        std::vector<UnitController*> occupants;
        for (const auto& [place, unit] : line->PlaceUnitMap)
            occupants.push_back(unit);
        return occupants;
    }
    // Where the guest has been sent walking, or -1 when it is not walking.
    static float WalkingTo(UnitController* unit) {
        // The cast gives null for a guest in another state. Places start at x = 0, so -1 cannot be
        // mistaken for one.
        auto* walk = dynamic_cast<Level::Unit::UnitWalkState*>(unit->CurrentState());
        return walk ? walk->Destination().x : -1.0f;
    }

    Engine::World world; // first in, last out: the guests' objects live in it
    std::unique_ptr<GameManager> manager;
    Core::Timer timer;
    std::unique_ptr<Injection::Context> context;
    std::unique_ptr<LineController> line;
    std::vector<std::unique_ptr<UnitController>> guests;
};

TEST_F(LineControllerTest, MovingUpShiftsEveryGuestOnePlaceForward) {
    Queue(4);
    UnitController *a = Guest(), *b = Guest(), *c = Guest();
    Stand({a, b, c, nullptr});
    line->RearrangeCustomersLine();
    EXPECT_EQ(Occupants(), (std::vector<UnitController*>{b, c, nullptr, nullptr}));
    EXPECT_EQ(WalkingTo(b), 0.0f);
    EXPECT_EQ(WalkingTo(c), 1.0f);
    EXPECT_EQ(WalkingTo(a), -1.0f); // the served guest is no longer in the queue
}

// The numbers index the people made for that case, and both lists have one entry per place.
struct MoveCase {
    const char* name;
    std::vector<int> before; // guest number per place, -1 free
    void (LineController::*move)();
    std::vector<int> after;
};

TEST_F(LineControllerTest, QueueMovesKeepGapsAndLeaveUntouchedPlacesAlone) {
    const MoveCase cases[] = {
        {"a gap moves up as a gap", {0, -1, 2, -1}, &LineController::RearrangeCustomersLine, {-1, 2, -1, -1}},
        {"one place empties", {0}, &LineController::RearrangeCustomersLine, {-1}},
        {"empty queue", {-1, -1}, &LineController::RearrangeCustomersLine, {-1, -1}},
        {"third to second", {0, -1, 2, 3}, &LineController::RearrangeCustomersLine2, {0, 2, -1, 3}},
        {"nobody third", {0, 1, -1}, &LineController::RearrangeCustomersLine2, {0, -1, -1}},
    };
    for (const MoveCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Guests of earlier cases stay in the fixture, so the first guest of the second case is
        // built with number 4, yet it is still entry 0 of that case's people.
        Queue(static_cast<int>(c.before.size()));
        std::vector<UnitController*> people;
        for (std::size_t i = 0; i < c.before.size(); ++i)
            people.push_back(Guest());
        auto occupantsOf = [&](const std::vector<int>& numbers) {
            std::vector<UnitController*> occupants;
            for (int n : numbers)
                occupants.push_back(n < 0 ? nullptr : people[static_cast<std::size_t>(n)]);
            return occupants;
        };
        Stand(occupantsOf(c.before));
        (line.get()->*c.move)();
        // Compares pointers, so two guests in swapped places would fail.
        EXPECT_EQ(Occupants(), occupantsOf(c.after));
    }
}

TEST_F(LineControllerTest, FreePlacesAndTheFrontGuest) {
    Queue(3);
    UnitController *a = Guest(), *b = Guest(), *c = Guest();
    EXPECT_EQ(line->GetAvailablePlace()->position().x, 0.0f);
    Stand({nullptr, b, c});
    EXPECT_EQ(line->GetFirstCustomer(), nullptr); // the front is free, whoever stands behind
    EXPECT_EQ(line->GetCustomer(2), c);
    // An index past the three places yields null.
    EXPECT_EQ(line->GetCustomer(7), nullptr);
    Stand({a, b, c});
    EXPECT_FALSE(line->GetAvailablePlace()); // full
    line->RearrangeCustomersLine();
    EXPECT_EQ(line->GetAvailablePlace()->position().x, 2.0f);
}

TEST_F(LineControllerTest, AGuestSentOnFromTheThirdPlaceFreesItAndThoseBehindMoveUp) {
    Queue(5);
    UnitController *a = Guest(), *b = Guest(), *c = Guest(), *d = Guest(), *e = Guest();
    Stand({a, b, c, d, e});
    // The argument is a zero-based index: c leaves index 2, d goes from 3 to 2 and e from 4 to 3,
    // while a and b in front keep their places.
    line->RemoveCustomerAt(2);
    EXPECT_EQ(Occupants(), (std::vector<UnitController*>{a, b, d, e, nullptr}));
    EXPECT_EQ(WalkingTo(d), 2.0f);
    EXPECT_EQ(WalkingTo(e), 3.0f);
    EXPECT_EQ(WalkingTo(a), -1.0f);
    // The last place: only freed.
    line->RemoveCustomerAt(3);
    // Index 3 held e, with index 4 behind it already free, so nobody had to move up.
    EXPECT_EQ(Occupants(), (std::vector<UnitController*>{a, b, d, nullptr, nullptr}));
}

} // namespace
} // namespace Game::Testing
