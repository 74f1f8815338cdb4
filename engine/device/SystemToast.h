#pragma once

#include <optional>
#include <string>

namespace Engine {

// The device's own short message (the phone's system toast): shown over everything on the
// screen, the game's windows included, for a couple of seconds of real time, then gone. A new
// one replaces the one showing. The window front end draws the one showing; headless runs
// only keep it.
class SystemToast {
public:
    static constexpr float ShowSeconds = 2.0f; // the phone's short toast

    static void Show(std::string text);
    // The text while it shows (unscaled time since it was asked for below ShowSeconds).
    static std::optional<std::string> Showing();
    static void Clear();
};

} // namespace Engine
