// Play tests of hotels 2 and 3 on their authored scenes: with a receptionist at the desk, a
// guest comes in from the street, queues at the reception, walks to the room it is given, sleeps
// there and walks out to the exit, all on the floors of that hotel.
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "characters/common/UnitController.h"
#include "characters/common/UnitView.h"
#include "characters/guests/UnitInRoomState.h"
#include "characters/guests/UnitWalkToRoomState.h"
#include "data/config/EntityType.h"
#include "flow/GameManager.h"
#include "places/common/LineController.h"
#include "places/reception/ReceptionController.h"
#include "places/room/RoomController.h"
#include "tests/support/HotelLevelFixture.h"

namespace Game::Testing {
namespace {

using Level::UnitController;

class HotelGuestRoadPlayTest : public HotelLevelFixture, public testing::WithParamInterface<int> {
protected:
    template <class State> static bool In(const UnitController& guest) {
        return dynamic_cast<State*>(guest.CurrentState()) != nullptr;
    }
    // How far the point lies from the nearest front place of the reception's queues.
    float FromQueueFront(Engine::Vector3 point) const {
        float nearest = std::numeric_limits<float>::max();
        for (const Level::LineController* line : manager->Reception->Lines())
            if (!line->PlaceUnitMap.empty())
                nearest = std::min(nearest, (line->PlaceUnitMap.front().first->position() - point).magnitude());
        return nearest;
    }
};

TEST_P(HotelGuestRoadPlayTest, AGuestComesInQueuesSleepsInItsRoomAndLeaves) {
    const int number = GetParam();
    SaveLevel(number, 1, Config::EntityType::Reception, 0, 1); // a receptionist serves the desk
    ASSERT_TRUE(Play(number));
    ASSERT_NE(manager->Reception, nullptr);
    const float floor = levelView->transform().position().y;

    ASSERT_TRUE(RunUntil(60 * 40, [&] { return !manager->CustomerRoomMap.empty(); })) << "nobody checked in";
    UnitController* guest = manager->CustomerRoomMap.begin()->first;
    const Level::RoomController* room = manager->CustomerRoomMap.begin()->second;
    const Engine::Vector3 atDesk = guest->View->transform().position();
    EXPECT_LT(FromQueueFront(atDesk), 1.0f) << "it checked in from the front of a queue";
    EXPECT_NEAR(atDesk.y, floor, 0.2f) << "on this hotel's floor";
    int removed = 0;
    guest->ON_REMOVE += {this, [&](UnitController*) { ++removed; }};

    ASSERT_TRUE(RunUntil(60 * 40, [&] { return In<Level::Unit::UnitInRoomState>(*guest); }))
        << "it never reached room " << room->Model->Number;
    EXPECT_TRUE(room->Model->IsPurchased);
    ASSERT_TRUE(RunUntil(60 * 60, [&] { return removed > 0; })) << "it never reached the exit";
    const Engine::Vector3 out = guest->View->transform().position();
    EXPECT_LT((out - levelView->UnitRemovePoint()->position()).magnitude(), 1.5f);
}

INSTANTIATE_TEST_SUITE_P(Hotels, HotelGuestRoadPlayTest, testing::Values(2, 3),
                         [](const testing::TestParamInfo<int>& info) {
                             return "Hotel" + std::to_string(info.param);
                         });

} // namespace
} // namespace Game::Testing
