#pragma once

#include <any>
#include <functional>
#include <string_view>

namespace Events {

// A bus action: takes the payload of the dispatch (an int, a text, a place id, ...).
using EventAction = std::function<void(const std::any&)>;

// The string-keyed bus as an interface.
class AbstractEvent {
public:
    virtual ~AbstractEvent() = default;
    virtual void onEvent(std::string_view name, const void* sender, EventAction action) = 0;
    virtual void offEvent(std::string_view name, const void* sender, const EventAction& action) = 0;
    virtual void dispatchEvent(std::string_view name, const std::any& payload) = 0;
};

} // namespace Events
