#include "framework/flow/states/GamePlayState.h"

#include <gtest/gtest.h>

namespace {

// The play state hands the game manager every hook whose service runs in this build; the
// camera's hook stays empty until the camera exists (the manager then answers as with the
// service absent). When it lands, its hook moves to the first list.
TEST(GamePlayStateHooks, EveryHookOfARunningServiceIsInstalled) {
    const Game::GameManagerHooks hooks = Game::States::GamePlayState::LevelHooks();
    const std::pair<const char*, bool> installed[] = {
        {"RandomRange", static_cast<bool>(hooks.RandomRange)},
        {"LocalTime", static_cast<bool>(hooks.LocalTime)},
        {"IsSpecialNeedRunning", static_cast<bool>(hooks.IsSpecialNeedRunning)},
        {"IsNeedComplete", static_cast<bool>(hooks.IsNeedComplete)},
        {"ChannelName", static_cast<bool>(hooks.ChannelName)},
        {"ShareClick", static_cast<bool>(hooks.ShareClick)},
        {"IsHasGuid", static_cast<bool>(hooks.IsHasGuid)},
        {"IsIngGuid", static_cast<bool>(hooks.IsIngGuid)},
    };
    for (const auto& [name, present] : installed)
        EXPECT_TRUE(present) << name;
    // Not built yet (README): the following camera.
    EXPECT_FALSE(hooks.UnlockAreaDequeue);
}

} // namespace
