#pragma once

#include <ctime>
#include <functional>
#include <string>

namespace Game {

// What the game manager asks of the world around it that is not its own: the random
// source, the local clock, and a few answers of the services hub, the guide and the
// channel SDK. The play state fills these from the live services; tests put in their own.
// An empty function means "that service is not running": the manager then answers as
// the running game would with that service absent (see each field).
struct GameManagerHooks {
    // Uniform integer in [min, max); the engine's shared generator by default.
    std::function<int(int min, int max)> RandomRange;
    // The device's local time; the device's calendar clock (Engine::LocalClock) by default.
    std::function<std::tm()> LocalTime;

    // Guide step `step` counts as done (the services hub's IsHasGuid). Absent: not done.
    std::function<bool(int step)> IsHasGuid;
    // A guide step's mask is showing (the services hub's IsIngGuid). Absent: none showing.
    std::function<bool()> IsIngGuid;
    // A guest's special need is running (the hub's IsSpecialNeed). Absent: none running.
    std::function<bool()> IsSpecialNeedRunning;
    // The previous special need was served (the hub's IsNeedComplete). Absent: served.
    std::function<bool()> IsNeedComplete;

    // The distribution channel's name (the channel SDK). Absent: no channel, no sharing.
    std::function<std::string()> ChannelName;
    // Reports one share click to analytics. Absent: nothing is reported.
    std::function<void()> ShareClick;

    // Empties the camera's queue of pending unlock targets. Absent: no camera yet.
    std::function<void()> UnlockAreaDequeue;

    // The default hooks: engine random source and the device's local time, nothing else.
    static GameManagerHooks Defaults();
};

} // namespace Game
