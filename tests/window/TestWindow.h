#pragma once

#include <cstdlib>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/render/RenderWindow.h"

namespace WindowTest {

// A small window on the test display (the virtual one CI starts), or in SDL's offscreen driver
// where there is no display: the software renderer either way, so pictures are exact.
inline Engine::Render::WindowSettings Settings(int width = 540, int height = 960) {
    Engine::Render::WindowSettings settings;
    settings.width = width;
    settings.height = height;
    settings.software = true;
    settings.vsync = false;
    const char* display = std::getenv("DISPLAY");
    settings.offscreen = display == nullptr || *display == '\0';
    return settings;
}

inline std::unique_ptr<Engine::Render::RenderWindow> Open(const Engine::Render::WindowSettings& settings = Settings()) {
    std::string error;
    std::unique_ptr<Engine::Render::RenderWindow> window = Engine::Render::RenderWindow::Open(settings, error);
    EXPECT_TRUE(window) << error;
    return window;
}

struct Rgb {
    int r, g, b;
};
inline Rgb Split(std::uint32_t argb) {
    return {static_cast<int>(argb >> 16 & 0xFF), static_cast<int>(argb >> 8 & 0xFF), static_cast<int>(argb & 0xFF)};
}
inline bool Near(Rgb a, Rgb b, int tolerance) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

} // namespace WindowTest
