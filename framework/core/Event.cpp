#include "framework/core/Event.h"

#include <algorithm>
#include <stdexcept>

#include "framework/core/Log.h"

namespace Events {

// Counts a dispatch in progress on one name; the last one to end drops the marked entries.
class Event::DispatchScope {
public:
    explicit DispatchScope(Subscriptions& subscriptions) : _subscriptions(subscriptions) {
        ++_subscriptions.dispatching;
    }
    ~DispatchScope() {
        if (--_subscriptions.dispatching == 0) Compact(_subscriptions);
    }
    DispatchScope(const DispatchScope&) = delete;
    DispatchScope& operator=(const DispatchScope&) = delete;

private:
    Subscriptions& _subscriptions;
};

void Event::onEvent(std::string_view name, const void* sender, EventAction action) {
    if (!sender) throw std::invalid_argument("EventManager.onEvent: a subscription needs a sender");
    auto found = _dict.find(name);
    if (found == _dict.end()) found = _dict.emplace(std::string(name), Subscriptions{}).first;
    found->second.entries.push_back({sender, std::move(action), false});
}

void Event::offEvent(std::string_view name, const void* sender, const EventAction&) {
    const auto found = _dict.find(name);
    if (found == _dict.end()) {
        Game::Log::Warning("未注册此监听事件:" + std::string(name));
        return;
    }
    Subscriptions& subscriptions = found->second;
    const auto entry =
        std::find_if(subscriptions.entries.begin(), subscriptions.entries.end(),
                     [sender](const EvtSender& e) { return !e.removed && e.sender == sender; });
    if (entry == subscriptions.entries.end()) return;
    if (subscriptions.dispatching > 0) {
        entry->removed = true;
        ++subscriptions.removed;
    } else {
        subscriptions.entries.erase(entry);
    }
}

void Event::dispatchEvent(std::string_view name, const std::any& payload) {
    const auto found = _dict.find(name);
    if (found == _dict.end()) return;
    Subscriptions& subscriptions = found->second;
    DispatchScope scope(subscriptions);
    const std::uint64_t dispatch = ++_dispatches;
    const std::size_t subscribedBefore = subscriptions.entries.size();
    // The length is read at every step: subscriptions added by an action are called too,
    // unless their sender was already called in this dispatch.
    for (std::size_t i = 0; i < subscriptions.entries.size(); ++i) {
        EvtSender& entry = subscriptions.entries[i];
        if (entry.removed || !entry.action) continue;
        if (i >= subscribedBefore && CalledBefore(subscriptions, i, dispatch)) continue;
        entry.calledIn = dispatch;
        // The deque may grow during the call, which leaves the entry in place.
        entry.action(payload);
    }
}

// Entries stay in place while a dispatch runs (removals only mark them), so the sender's
// earlier entries still carry the stamp of this dispatch when it called them.
bool Event::CalledBefore(const Subscriptions& subscriptions, std::size_t index, std::uint64_t dispatch) {
    const void* sender = subscriptions.entries[index].sender;
    for (std::size_t j = 0; j < index; ++j) {
        const EvtSender& earlier = subscriptions.entries[j];
        if (earlier.sender == sender && earlier.calledIn == dispatch) return true;
    }
    return false;
}

int Event::Count(std::string_view name) const {
    const auto found = _dict.find(name);
    if (found == _dict.end()) return 0;
    return static_cast<int>(found->second.entries.size()) - found->second.removed;
}

int Event::Count() const {
    int total = 0;
    for (const auto& [name, subscriptions] : _dict) {
        total += static_cast<int>(subscriptions.entries.size()) - subscriptions.removed;
    }
    return total;
}

void Event::Compact(Subscriptions& subscriptions) {
    if (subscriptions.removed == 0) return;
    std::erase_if(subscriptions.entries, [](const EvtSender& e) { return e.removed; });
    subscriptions.removed = 0;
}

} // namespace Events
