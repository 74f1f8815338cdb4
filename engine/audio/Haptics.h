#pragma once

#include <vector>

namespace Engine {

// Device vibration. The headless device has no motor: every request is recorded
// in order so the game's vibration presets can be checked.
class Haptics {
public:
    enum class Kind { Initialise, Release, Selection, HeavyImpact, Vibrate, Cancel };

    static void Initialise();
    static void Release();
    static void Selection();
    static void HeavyImpact();
    static void Vibrate();
    static void Cancel();

    static bool IsInitialised();
    static const std::vector<Kind>& Recorded();
    static int Count(Kind kind);
    static void Clear();

private:
    static void Record(Kind kind);
};

} // namespace Engine
