/*
 * Asks the engine for the reachability on each call and stores nothing, so two calls can give
 * different answers.
 */
#include "framework/core/NetworkUtils.h"

#include "engine/device/Application.h"

bool NetworkUtils::IsConnected() {
    const Engine::NetworkReachability reachability = Engine::Application::internetReachability();
    return reachability == Engine::NetworkReachability::ReachableViaCarrierDataNetwork ||
           reachability == Engine::NetworkReachability::ReachableViaLocalAreaNetwork;
}
