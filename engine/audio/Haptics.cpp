/*
 * Appends each request to one process-wide list that callers can read, count and clear. Initialise
 * and Release also flip a flag, but the other requests are recorded whatever its value.
 */
#include "engine/audio/Haptics.h"

#include <algorithm>

namespace Engine {

namespace {
struct HapticsState {
    std::vector<Haptics::Kind> recorded;
    bool initialised = false;
};
HapticsState& State() {
    static HapticsState state;
    return state;
}
} // namespace

void Haptics::Record(Kind kind) {
    constexpr std::size_t keep = 4096; // a long headless run keeps only the recent history
    auto& recorded = State().recorded;
    // At 4096 entries the oldest 2048 go in one erase, leaving 2049 after the push. Count
    // therefore covers only the entries still kept. Dropping half at once makes the costly shift
    // of the vector rare.
    if (recorded.size() >= keep) recorded.erase(recorded.begin(), recorded.begin() + keep / 2);
    recorded.push_back(kind);
}

void Haptics::Initialise() {
    State().initialised = true;
    Record(Kind::Initialise);
}

void Haptics::Release() {
    State().initialised = false;
    Record(Kind::Release);
}

void Haptics::Selection() {
    Record(Kind::Selection);
}
void Haptics::HeavyImpact() {
    Record(Kind::HeavyImpact);
}
void Haptics::Vibrate() {
    Record(Kind::Vibrate);
}
void Haptics::Cancel() {
    Record(Kind::Cancel);
}

bool Haptics::IsInitialised() {
    return State().initialised;
}
const std::vector<Haptics::Kind>& Haptics::Recorded() {
    return State().recorded;
}

int Haptics::Count(Kind kind) {
    const auto& recorded = State().recorded;
    return static_cast<int>(std::count(recorded.begin(), recorded.end(), kind));
}

void Haptics::Clear() {
    // The initialised flag is left as it was.
    State().recorded.clear();
}

} // namespace Engine
