/*
 * Puts one shared Event behind the process-wide access point and adds Listen, which ties a
 * subscription's end to the registration it returns.
 */
#include "framework/core/EventManager.h"

#include <string>
#include <utility>

namespace Events {

EventManager& EventManager::Instance() {
    static EventManager instance;
    return instance;
}

void EventManager::onEvent(std::string_view name, const void* sender, EventAction action) {
    _event.onEvent(name, sender, std::move(action));
}

void EventManager::offEvent(std::string_view name, const void* sender, const EventAction& action) {
    _event.offEvent(name, sender, action);
}

Engine::Registration EventManager::Listen(std::string_view name, const void* sender, EventAction action) {
    onEvent(name, sender, std::move(action));
    // The name is copied because the caller's view may not outlive this call. The removal goes by
    // name and sender, so it takes the sender's first live entry there.
    return Engine::Registration([this, key = std::string(name), sender] { offEvent(key, sender); });
}

void EventManager::dispacthEvent(std::string_view name, const std::any& payload) {
    _event.dispatchEvent(name, payload);
}

} // namespace Events
