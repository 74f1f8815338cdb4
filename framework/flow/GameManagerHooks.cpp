/*
 * Provides the standard random and local-time hooks, on top of which a caller can set others.
 */
#include "framework/flow/GameManagerHooks.h"

#include <chrono>

#include "engine/core/Random.h"

namespace Game {

GameManagerHooks GameManagerHooks::Defaults() {
    GameManagerHooks hooks;
    hooks.RandomRange = [](int min, int max) { return Engine::Random::Range(min, max); };
    hooks.LocalTime = [] {
        const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
        std::tm local{};
        // localtime_r fills the caller's own struct instead of a buffer shared between calls.
        localtime_r(&now, &local);
        return local;
    };
    return hooks;
}

} // namespace Game
