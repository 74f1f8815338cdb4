#pragma once

#include "engine/core/Vector2.h"
#include "engine/device/Screen.h"

namespace Engine::Render {

// How the game's screen (Engine::Screen: pixels, origin bottom-left, the reference width of
// the layouts) sits in the window's drawable pixels (origin top-left). The game screen keeps
// the reference width and takes the window's aspect ratio, so layouts authored for a phone
// scale uniformly to any window size.
struct ScreenMapping {
    static constexpr int kReferenceWidth = Screen::referenceWidth;

    int pixelWidth = 720;   // the window's drawable size
    int pixelHeight = 1280;
    int screenWidth = kReferenceWidth; // the game screen
    int screenHeight = 1920;

    // The game screen for a drawable size: reference width, the window's aspect.
    static ScreenMapping ForWindow(int pixelWidth, int pixelHeight);
    float scale() const { return static_cast<float>(pixelWidth) / static_cast<float>(screenWidth); }

    Vector2 ToPixels(Vector2 screenPoint) const;
    Vector2 ToScreen(Vector2 pixel) const;
    // Writes screenWidth and screenHeight into Engine::Screen.
    void Apply() const;
};

} // namespace Engine::Render
