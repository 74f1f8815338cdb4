/*
 * Checks the reception's and the room's pure calculations through static functions, with no level
 * or saves: income, tips, the cash limit, the horse counter and the receptionists' places.
 */
#include <gtest/gtest.h>

#include "places/reception/ReceptionController.h"
#include "places/reception/ReceptionModule.h"
#include "places/room/RoomUpdateState.h"

namespace Game::Level {
namespace {

using Reception::ReceptionModule;
using Room::RoomState::RoomUpdateState;

struct FeeCase {
    int fee;
    float addition;
    int expected;
};

// The fraction is cut, not rounded: 30 * 1.25 = 37.5 gives 37, and 7 * 1.5 = 10.5 gives 10.
TEST(ReceptionRulesTest, EntranceFeeWithTheIncomeAdditionIsTruncated) {
    const FeeCase cases[] = {{30, 0.25f, 37}, {100, 0.15f, 115}, {5, 0.0f, 5}, {7, 0.5f, 10}, {0, 0.9f, 0}};
    for (const FeeCase& c : cases)
        EXPECT_EQ(ReceptionModule::EntranceIncome(c.fee, c.addition), c.expected)
            << c.fee << " + " << c.addition;
}

// The same cut applies to tips: 3 * 1.5 = 4.5 gives 4.
TEST(ReceptionRulesTest, StayTipWithTheTipAdditionIsTruncated) {
    EXPECT_EQ(RoomUpdateState::StayTip(50, 0.1f), 55);
    EXPECT_EQ(RoomUpdateState::StayTip(2, 0.0f), 2);
    EXPECT_EQ(RoomUpdateState::StayTip(3, 0.5f), 4);
}

TEST(ReceptionRulesTest, CashStopsAtTheLimitOnlyWhenThereIsOne) {
    EXPECT_EQ(ReceptionController::CapCash(980 + 115, 1000), 1000);
    EXPECT_EQ(ReceptionController::CapCash(999, 1000), 999);
    EXPECT_EQ(ReceptionController::CapCash(1000, 1000), 1000);
    EXPECT_EQ(ReceptionController::CapCash(5000, 0), 5000) << "0 means no limit";
}

// The function updates the counter it is given. Starting at 8 makes the first check-in due, and
// eight more are needed for the next: 1, 9, 17.
TEST(ReceptionRulesTest, AHorseIsDueAtTheFirstCheckInAndEveryEighthAfter) {
    int counter = 8;
    std::vector<int> horses;
    for (int checkIn = 1; checkIn <= 20; ++checkIn)
        if (ReceptionModule::CountParkingCheckIn(counter)) horses.push_back(checkIn);
    EXPECT_EQ(horses, (std::vector<int>{1, 9, 17}));
}

TEST(ReceptionRulesTest, ReceptionistsStandOffTheirDeskByHotel) {
    EXPECT_EQ(ReceptionModule::ReceptionistOffset(1), (Engine::Vector3{0.0f, 0.2f, -0.5f}));
    EXPECT_EQ(ReceptionModule::ReceptionistOffset(2), (Engine::Vector3{0.0f, 0.6f, -0.7f}));
    EXPECT_EQ(ReceptionModule::ReceptionistOffset(3), (Engine::Vector3{0.0f, 0.5f, -0.4f}));
    // A hotel without an offset of its own gets the default vector.
    EXPECT_EQ(ReceptionModule::ReceptionistOffset(4), (Engine::Vector3{}));
}

} // namespace
} // namespace Game::Level
