/*
 * Checks that NetworkUtils::IsConnected follows the reachability set on Engine::Application, with
 * a table that pairs three reachability values with the expected answer.
 */
#include "framework/core/NetworkUtils.h"

#include <gtest/gtest.h>

#include "engine/device/Application.h"

namespace {

TEST(NetworkUtilsTest, ConnectedThroughCarrierDataOrALocalNetwork) {
    using Engine::NetworkReachability;
    const std::pair<NetworkReachability, bool> cases[] = {
        {NetworkReachability::NotReachable, false},
        {NetworkReachability::ReachableViaCarrierDataNetwork, true},
        {NetworkReachability::ReachableViaLocalAreaNetwork, true},
    };
    for (const auto& [reachability, connected] : cases) {
        Engine::Application::SetInternetReachability(reachability);
        EXPECT_EQ(NetworkUtils::IsConnected(), connected) << static_cast<int>(reachability);
    }
    // Reachability is set through static calls, not on a fixture, so it is cleared here for the
    // tests that follow.
    Engine::Application::ClearInternetReachability();
}

} // namespace
