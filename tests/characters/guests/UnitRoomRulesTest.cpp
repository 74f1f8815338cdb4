/*
 * Checks three static rules of a guest's stay on plain numbers, with no level running.
 */
#include <vector>

#include <gtest/gtest.h>

#include "characters/guests/UnitInRoomState.h"
#include "characters/guests/UnitWaitingState.h"

namespace Game::Testing {
namespace {

using Level::Unit::UnitInRoomState;
using Level::Unit::UnitWaitingState;

TEST(UnitRoomRulesTest, TheBedPoseSideFollowsTheRoomsCameraSign) {
    // Signs 1 and 2 give side 1, their negatives side 0, and 0 and 3 side 2.
    for (const auto& [sign, side] :
         std::vector<std::pair<int, int>>{{-2, 0}, {-1, 0}, {0, 2}, {1, 1}, {2, 1}, {3, 2}})
        EXPECT_EQ(UnitInRoomState::PoseSide(sign), side) << "sign " << sign;
}

TEST(UnitRoomRulesTest, TheAfterStayDrawPicksByRunningWeight) {
    const std::vector<int> weights{10, 10, 40, 40}; // exit, toilet, canteen, special place
    // The bands end at 10, 20, 60 and 100, so 19 still picks index 1 and 20 already picks 2.
    for (const auto& [draw, pick] : std::vector<std::pair<int, int>>{
             {0, 0}, {9, 0}, {10, 1}, {19, 1}, {20, 2}, {59, 2}, {60, 3}, {99, 3}})
        EXPECT_EQ(UnitInRoomState::PickIndex(weights, draw), pick) << "draw " << draw;
}

TEST(UnitRoomRulesTest, TheTipIsTruncatedTowardZero) {
    EXPECT_EQ(UnitWaitingState::Tip(400, 1.0f), 400);
    EXPECT_EQ(UnitWaitingState::Tip(400, 1.5f), 600);
    // 199.5 loses its half.
    EXPECT_EQ(UnitWaitingState::Tip(399, 0.5f), 199);
}

} // namespace
} // namespace Game::Testing
