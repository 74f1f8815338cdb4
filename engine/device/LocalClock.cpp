#include "engine/device/LocalClock.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/device/Settings.h"

namespace Engine {
namespace {

// A pinned moment and the engine clock's reading when it was pinned. A setting that is no
// moment is kept with no moment, so it is reported once and the system clock stays.
struct PinnedClock {
    std::optional<std::time_t> at;
    double sinceMs = 0.0;
    std::string settingText; // the setting that made this pin; empty for a test's pin
};

struct LocalClockState {
    std::optional<PinnedClock> pinned;
    bool byTest = false;
};

LocalClockState& State() {
    static LocalClockState state;
    return state;
}

// Follows the setting unless a test pinned the clock: a new value pins anew, no value unpins.
void FollowSetting() {
    LocalClockState& state = State();
    if (state.byTest) return;
    const std::string text = Settings::GetString(LocalClock::Setting);
    if (text.empty()) {
        state.pinned.reset();
        return;
    }
    if (state.pinned && state.pinned->settingText == text) return;
    const std::optional<std::time_t> at = LocalClock::ParseLocal(text);
    if (!at)
        Log::Error(std::string("settings: ") + LocalClock::Setting + " \"" + text +
                   "\" is not yyyy-MM-dd HH:mm:ss; the system clock is used");
    state.pinned = PinnedClock{at, Clock::PreciseMs(), text};
}

} // namespace

std::time_t LocalClock::Time() {
    FollowSetting();
    const std::optional<PinnedClock>& pinned = State().pinned;
    if (!pinned || !pinned->at) return std::time(nullptr);
    // An engine clock set back (a new headless run) leaves the pinned moment where it was.
    const double elapsedMs = std::max(0.0, Clock::PreciseMs() - pinned->sinceMs);
    return *pinned->at + static_cast<std::time_t>(std::floor(elapsedMs / 1000.0));
}

std::tm LocalClock::Now() {
    const std::time_t now = Time();
    std::tm local{};
    localtime_r(&now, &local);
    return local;
}

void LocalClock::Pin(std::time_t at) {
    State().pinned = PinnedClock{at, Clock::PreciseMs(), {}};
    State().byTest = true;
}

void LocalClock::Pin(const std::tm& local) {
    std::tm copy = local;
    copy.tm_isdst = -1;
    Pin(std::mktime(&copy));
}

void LocalClock::Unpin() {
    State().pinned.reset();
    State().byTest = false;
}

std::optional<std::time_t> LocalClock::ParseLocal(std::string_view text) {
    if (text.size() != 19) return std::nullopt;
    const std::string copy(text);
    std::tm local{};
    char tail = 0;
    if (std::sscanf(copy.c_str(), "%4d-%2d-%2d %2d:%2d:%2d%c", &local.tm_year, &local.tm_mon, &local.tm_mday,
                    &local.tm_hour, &local.tm_min, &local.tm_sec, &tail) != 6 ||
        copy[4] != '-' || copy[7] != '-' || copy[10] != ' ' || copy[13] != ':' || copy[16] != ':')
        return std::nullopt;
    const bool inRange = local.tm_mon >= 1 && local.tm_mon <= 12 && local.tm_mday >= 1 && local.tm_mday <= 31 &&
                         local.tm_hour >= 0 && local.tm_hour <= 23 && local.tm_min >= 0 && local.tm_min <= 59 &&
                         local.tm_sec >= 0 && local.tm_sec <= 59;
    if (!inRange) return std::nullopt;
    local.tm_year -= 1900;
    local.tm_mon -= 1;
    local.tm_isdst = -1;
    const int day = local.tm_mday;
    const std::time_t at = std::mktime(&local);
    if (at == static_cast<std::time_t>(-1) || local.tm_mday != day) return std::nullopt; // 31 February
    return at;
}

} // namespace Engine
