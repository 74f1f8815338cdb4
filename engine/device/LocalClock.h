#pragma once

#include <ctime>
#include <optional>
#include <string_view>

namespace Engine {

// The device's calendar clock: the local date and time the game's daily rules read (the day
// stamps, the 09:00 task renewal, the midnight sign-in). It is the system's clock, unless it is
// pinned: by a test (Pin) or by the setting "deviceLocalTime" ("yyyy-MM-dd HH:mm:ss", local
// time). From the pinned moment it runs on with the engine's clock, which is virtual in headless
// runs, so a scripted run or a play test crosses 09:00 or midnight in game time.
class LocalClock {
public:
    static constexpr const char* Setting = "deviceLocalTime";

    // Seconds since the epoch, as the device has them now.
    static std::time_t Time();
    // Time() as local time.
    static std::tm Now();

    // From now on the clock reads `at` and runs on from there; replaces the setting's pin.
    static void Pin(std::time_t at);
    static void Pin(const std::tm& local);
    // Back to the setting, or the system clock without one.
    static void Unpin();

    // "yyyy-MM-dd HH:mm:ss" read as local time; nothing for any other text.
    static std::optional<std::time_t> ParseLocal(std::string_view text);
};

} // namespace Engine
