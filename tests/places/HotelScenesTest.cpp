// The authored hotel scenes load with every component type, field and reference known.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/HotelSceneFixture.h"

namespace Game::Testing {
namespace {

class HotelScenesTest : public HotelSceneFixture, public testing::WithParamInterface<int> {};

TEST_P(HotelScenesTest, LoadWithoutAWarning) {
    StartLevel(GetParam());
    ASSERT_TRUE(LoadHotel(GetParam()));
    std::string complaints;
    for (const auto& entry : loadLog->Entries())
        if (entry.level == Engine::LogLevel::Warning || entry.level == Engine::LogLevel::Error)
            complaints += entry.message + "\n";
    EXPECT_EQ(complaints, "");
}

INSTANTIATE_TEST_SUITE_P(Hotels, HotelScenesTest, testing::Values(1, 2, 3));

} // namespace
} // namespace Game::Testing
