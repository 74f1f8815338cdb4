#pragma once

namespace Engine {

enum class ScreenOrientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, AutoRotation };

// The screen as the game sets and reads it. Headless these are plain recorded values
// (the window build writes width and height from its window).
struct Screen {
    static constexpr int NeverSleep = -1;
    static constexpr int SystemSetting = -2;
    // The phone screen the interface is laid out for, in layout units.
    static constexpr int referenceWidth = 1080;
    static constexpr int referenceHeight = 1920;

    static inline int width = 1080;
    static inline int height = 1920;
    static inline ScreenOrientation orientation = ScreenOrientation::Portrait;
    static inline int sleepTimeout = SystemSetting;
};

} // namespace Engine
