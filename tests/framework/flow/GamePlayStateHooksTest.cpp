#include "framework/flow/states/GamePlayState.h"

#include <gtest/gtest.h>

namespace {

// The play state hands the game manager every hook whose service runs in this build; the
// guide's and the camera's hooks stay empty until those services exist (the manager then
// answers as with the service absent). When one lands, its hook moves to the first list.
TEST(GamePlayStateHooks, EveryHookOfARunningServiceIsInstalled) {
    const Game::GameManagerHooks hooks = Game::States::GamePlayState::LevelHooks();
    const std::pair<const char*, bool> installed[] = {
        {"RandomRange", static_cast<bool>(hooks.RandomRange)},
        {"LocalTime", static_cast<bool>(hooks.LocalTime)},
        {"IsSpecialNeedRunning", static_cast<bool>(hooks.IsSpecialNeedRunning)},
        {"IsNeedComplete", static_cast<bool>(hooks.IsNeedComplete)},
        {"ChannelName", static_cast<bool>(hooks.ChannelName)},
        {"ShareClick", static_cast<bool>(hooks.ShareClick)},
    };
    for (const auto& [name, present] : installed)
        EXPECT_TRUE(present) << name;
    // Not built yet (README): the newbie guide and the following camera.
    EXPECT_FALSE(hooks.IsHasGuid);
    EXPECT_FALSE(hooks.IsIngGuid);
    EXPECT_FALSE(hooks.UnlockAreaDequeue);
}

} // namespace
