#pragma once

#include <filesystem>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/render/ScreenMapping.h"

struct SDL_Window;
struct SDL_Renderer;

namespace Engine::Render {

struct WindowSettings {
    int width = 720; // window size in pixels (portrait, as a phone)
    int height = 1280;
    std::string title = "hotel";
    bool vsync = true;
    bool software = false; // SDL's software renderer (tests and the benchmark)
    bool hidden = false;
    bool offscreen = false; // SDL's offscreen driver: no display needed (pictures of headless runs)
};

// The game's window and its SDL renderer. Open fails softly: no display, no window (the
// reason comes back; the caller logs it once and runs headless).
class RenderWindow {
public:
    static std::unique_ptr<RenderWindow> Open(const WindowSettings& settings, std::string& error);
    ~RenderWindow();
    RenderWindow(const RenderWindow&) = delete;
    RenderWindow& operator=(const RenderWindow&) = delete;

    SDL_Window* window() const { return window_; }
    SDL_Renderer* renderer() const { return renderer_; }
    // The game screen in this window, updated by Refresh when the window's size changes.
    const ScreenMapping& mapping() const { return mapping_; }
    // Reads the drawable size again and writes the game screen's size into Engine::Screen.
    void Refresh();
    // The ratio of drawable pixels to window coordinates (mouse events come in the latter).
    float pixelsPerPoint() const;

    void Clear(Color color);
    void Present();
    // What was drawn since Clear, in drawable pixels, row by row from the top (call before Present).
    struct Picture {
        int width = 0;
        int height = 0;
        std::vector<std::uint32_t> argb;
        std::uint32_t At(int x, int y) const { return argb[static_cast<std::size_t>(y) * width + x]; }
    };
    Picture ReadPixels() const; // empty when the renderer cannot read back
    // Writes what was drawn since Clear as a PNG (call before Present). False with the reason.
    bool SaveScreenshot(const std::filesystem::path& file, std::string& error) const;

private:
    RenderWindow() = default;

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    ScreenMapping mapping_;
};

} // namespace Engine::Render
