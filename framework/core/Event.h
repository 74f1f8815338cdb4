#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <unordered_map>

#include "framework/core/AbstractEvent.h"

namespace Events {

// The bus's subscriptions by event name. A name keeps its list once it has one.
//
// Subscriptions are found again by their sender alone. The same sender may subscribe twice
// and is then called twice. A dispatch calls the subscriptions of its name in order, those
// added during it included; one removed during it is not called from then on, and the ones
// after it are still called (a removal only marks the entry while a dispatch runs). A sender
// already called in a dispatch is not called again through a subscription added during it
// (that one first runs in the next dispatch), so a listener that unsubscribes and subscribes
// itself again from its own action cannot keep a dispatch going for ever.
class Event : public AbstractEvent {
public:
    // Throws std::invalid_argument for a null sender: it could never be unsubscribed.
    void onEvent(std::string_view name, const void* sender, EventAction action) override;
    // Removes the first subscription of the sender under the name, whatever its action;
    // warns when the name never had a subscription.
    void offEvent(std::string_view name, const void* sender, const EventAction& action) override;
    void dispatchEvent(std::string_view name, const std::any& payload) override;

    // Live subscriptions under a name (0 for an unknown name), and under every name.
    int Count(std::string_view name) const;
    int Count() const;

private:
    struct EvtSender {
        const void* sender = nullptr;
        EventAction action;
        bool removed = false; // removed during a dispatch; dropped when it ends
        std::uint64_t calledIn = 0; // the last dispatch that called it
    };
    struct Subscriptions {
        // A deque keeps entries in place when a dispatch appends, so the running action
        // is never moved under its own feet.
        std::deque<EvtSender> entries;
        int dispatching = 0;
        int removed = 0;
    };
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
    };
    class DispatchScope;

    static void Compact(Subscriptions& subscriptions);
    static bool CalledBefore(const Subscriptions& subscriptions, std::size_t index, std::uint64_t dispatch);

    std::unordered_map<std::string, Subscriptions, NameHash, std::equal_to<>> _dict;
    std::uint64_t _dispatches = 0;
};

} // namespace Events
