#pragma once

#include <any>
#include <string_view>

#include "engine/core/Registration.h"
#include "framework/core/Event.h"

namespace Events {

// The process-wide string-keyed bus for notifications whose raiser does not know its
// listeners (the names are constants of ConstConfig). Everything runs on the main thread.
//
//     EventManager::Instance().onEvent(ConstConfig::DateMesage, this, [this](const std::any& data) { ... });
//     EventManager::Instance().offEvent(ConstConfig::DateMesage, this);
//     EventManager::Instance().dispacthEvent(ConstConfig::DateMesage, model);
class EventManager {
public:
    EventManager() = default;
    EventManager(const EventManager&) = delete;
    EventManager& operator=(const EventManager&) = delete;

    // Created on first use, never replaced.
    static EventManager& Instance();

    void onEvent(std::string_view name, const void* sender, EventAction action);
    void offEvent(std::string_view name, const void* sender, const EventAction& action = {});
    // onEvent until the registration ends; its end is the sender's offEvent for that name.
    [[nodiscard]] Engine::Registration Listen(std::string_view name, const void* sender, EventAction action);
    void dispacthEvent(std::string_view name, const std::any& payload = {});

    // Live subscriptions under a name, and under every name (tests check nothing stays subscribed).
    int Count(std::string_view name) const { return _event.Count(name); }
    int Count() const { return _event.Count(); }

private:
    Event _event;
};

} // namespace Events
