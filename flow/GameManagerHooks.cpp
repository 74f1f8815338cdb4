/*
 * Builds the default hooks: random numbers and local time come from the engine, and the other
 * hooks stay empty.
 */
#include "flow/GameManagerHooks.h"

#include "engine/core/Random.h"
#include "engine/device/LocalClock.h"

namespace Game {

GameManagerHooks GameManagerHooks::Defaults() {
    GameManagerHooks hooks;
    hooks.RandomRange = [](int min, int max) { return Engine::Random::Range(min, max); };
    hooks.LocalTime = [] { return Engine::LocalClock::Now(); };
    return hooks;
}

} // namespace Game
