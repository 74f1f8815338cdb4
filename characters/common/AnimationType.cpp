/*
 * Turns an animation value into its animator state name by using it as an index into a table kept
 * in enum order.
 */
#include "characters/common/AnimationType.h"

#include <array>

namespace Game::Level {

std::string_view AnimationName(AnimationType type) {
    static constexpr std::array<std::string_view, 23> kNames{
        "Walk",     "Idle",      "Sleep",    "Clean",      "Toilet",  "Reception", "Carry", "Sit",
        "Haqian",   "Welcome",   "Wave",     "Throw",      "Eat",     "Run",       "Ride",  "FeedHorse",
        "DropWine", "WalkDrink", "SitDrink", "Reception2", "CuoShou", "Jump",      "Work"};
    // A negative value turns huge as size_t, so the single bound check catches both ends: 22 gives
    // "Work", while 23 and -1 give an empty name.
    const auto index = static_cast<std::size_t>(type);
    return index < kNames.size() ? kNames[index] : std::string_view{};
}

} // namespace Game::Level
