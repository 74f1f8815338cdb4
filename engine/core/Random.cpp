/*
 * Draws all values from one shared Mersenne Twister, seeded from the random device until InitState
 * reseeds it, after which the same calls repeat the same values.
 */
#include "engine/core/Random.h"

#include <random>

namespace Engine {
namespace {

std::mt19937& Generator() {
    static std::mt19937 generator{std::random_device{}()};
    return generator;
}

} // namespace

int Random::Range(int min, int max) {
    if (max <= min) return min;
    // max is excluded: Range(0, 3) gives 0, 1 or 2.
    return std::uniform_int_distribution<int>(min, max - 1)(Generator());
}

float Random::Range(float min, float max) {
    if (max <= min) return min;
    // Inclusive upper end: draw on a 2^24 grid that contains both ends.
    constexpr std::uint32_t steps = 1u << 24;
    // A float holds each integer up to 2^24 exactly, so k == steps gives a factor of exactly 1.
    const auto k = std::uniform_int_distribution<std::uint32_t>(0, steps)(Generator());
    return min + (max - min) * (static_cast<float>(k) / static_cast<float>(steps));
}

float Random::Value() {
    return Range(0.0f, 1.0f);
}

void Random::InitState(std::uint32_t seed) {
    Generator().seed(seed);
}

} // namespace Engine
