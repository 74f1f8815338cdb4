/*
 * Keeps a process-wide list of audio events that Record appends to and that Events, Count and
 * Clear read or empty.
 */
#include "engine/audio/AudioBackend.h"

#include <algorithm>

namespace Engine {

std::vector<AudioBackend::Event>& AudioBackend::Store() {
    static std::vector<Event> events;
    return events;
}

void AudioBackend::Record(Event event) {
    // A long headless run keeps only the recent history.
    constexpr std::size_t keep = 4096;
    auto& events = Store();
    // At 4096 events the oldest 2048 go at once, so the costly shift of the rest happens once per
    // 2048 records, not on each.
    if (events.size() >= keep) events.erase(events.begin(), events.begin() + keep / 2);
    events.push_back(std::move(event));
}

const std::vector<AudioBackend::Event>& AudioBackend::Events() {
    return Store();
}

void AudioBackend::Clear() {
    Store().clear();
}

int AudioBackend::Count(Action action, const std::string& clip) {
    const auto& events = Store();
    return static_cast<int>(std::count_if(events.begin(), events.end(), [&](const Event& event) {
        return event.action == action && event.clip == clip;
    }));
}

} // namespace Engine
