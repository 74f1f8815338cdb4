#pragma once

#include <string_view>

namespace Game::Level {

// The states of a walking character's base animator layer; each is played by its name.
enum class AnimationType {
    Walk = 0,
    Idle = 1,
    Sleep = 2,
    Clean = 3,
    Toilet = 4,
    Reception = 5,
    Carry = 6,
    Sit = 7,
    Haqian = 8,
    Welcome = 9,
    Wave = 10,
    Throw = 11,
    Eat = 12,
    Run = 13,
    Ride = 14,
    FeedHorse = 15,
    DropWine = 16,
    WalkDrink = 17,
    SitDrink = 18,
    Reception2 = 19,
    CuoShou = 20,
    Jump = 21,
    Work = 22,
};

// The state name of an animation ("Walk", "Reception2", ...); empty for a value outside the list.
std::string_view AnimationName(AnimationType type);

} // namespace Game::Level
