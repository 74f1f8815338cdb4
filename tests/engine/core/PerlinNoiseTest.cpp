/*
 * Checks the numeric promises of PerlinNoise: values from 0 to 1, the same answer for the same
 * input, one half at whole coordinates and for NaN, and no jumps. The range test samples x from
 * -200 to about 348, so negative coordinates are covered too.
 */
#include "engine/core/PerlinNoise.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using Engine::PerlinNoise;

TEST(PerlinNoise, StaysInRangeIsHalfOnTheGridAndRepeats) {
    float low = 1.0f, high = 0.0f;
    for (int i = 0; i < 4000; ++i) {
        const float x = static_cast<float>(i) * 0.137f - 200.0f;
        const float y = static_cast<float>(i % 97) * 0.291f;
        const float value = PerlinNoise(x, y);
        ASSERT_GE(value, 0.0f);
        ASSERT_LE(value, 1.0f);
        EXPECT_EQ(value, PerlinNoise(x, y)) << "the same input gives the same value";
        low = std::min(low, value);
        high = std::max(high, value);
    }
    EXPECT_LT(low, 0.3f) << "the noise uses its range";
    EXPECT_GT(high, 0.7f);
    for (float grid : {0.0f, 1.0f, 17.0f, -3.0f})
        EXPECT_FLOAT_EQ(PerlinNoise(grid, grid), 0.5f);
    EXPECT_FLOAT_EQ(PerlinNoise(std::numeric_limits<float>::quiet_NaN(), 1.0f), 0.5f);
}

TEST(PerlinNoise, NeighbouringInputsGiveNeighbouringValues) {
    // A step of 0.001 may change the value by less than 0.01, also where x crosses a whole number.
    for (float x = 0.0f; x < 20.0f; x += 0.01f)
        ASSERT_LT(std::fabs(PerlinNoise(x + 0.001f, 0.3f) - PerlinNoise(x, 0.3f)), 0.01f) << "at " << x;
}

} // namespace
