/*
 * Fetches the play state's hook table once and checks that nine named entries are set, without
 * calling any of them.
 */
#include "flow/states/GamePlayState.h"

#include <gtest/gtest.h>

namespace {

// The play state hands the game manager every hook whose service runs in this build.
TEST(GamePlayStateHooks, EveryHookOfARunningServiceIsInstalled) {
    const Game::GameManagerHooks hooks = Game::States::GamePlayState::LevelHooks();
    // Reducing a hook to a bool lets hooks of different signatures share one list. A hook is
    // checked only if it has a row here.
    const std::pair<const char*, bool> installed[] = {
        {"RandomRange", static_cast<bool>(hooks.RandomRange)},
        {"LocalTime", static_cast<bool>(hooks.LocalTime)},
        {"IsSpecialNeedRunning", static_cast<bool>(hooks.IsSpecialNeedRunning)},
        {"IsNeedComplete", static_cast<bool>(hooks.IsNeedComplete)},
        {"ChannelName", static_cast<bool>(hooks.ChannelName)},
        {"ShareClick", static_cast<bool>(hooks.ShareClick)},
        {"IsHasGuid", static_cast<bool>(hooks.IsHasGuid)},
        {"IsIngGuid", static_cast<bool>(hooks.IsIngGuid)},
        {"UnlockAreaDequeue", static_cast<bool>(hooks.UnlockAreaDequeue)},
    };
    // EXPECT keeps the loop going after a failure, so one run names every empty hook.
    for (const auto& [name, present] : installed)
        EXPECT_TRUE(present) << name;
}

} // namespace
