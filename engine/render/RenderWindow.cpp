#include "engine/render/RenderWindow.h"

#include "engine/render/DisplayDriverPin.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdlib>
#include <system_error>

namespace Engine::Render {
namespace {

constexpr int kConnectRetries = 3;

Uint8 Channel(float value) {
    return static_cast<Uint8>(std::clamp(value, 0.0f, 1.0f) * 255.0f + 0.5f);
}

} // namespace

std::unique_ptr<RenderWindow> RenderWindow::Open(const WindowSettings& settings, std::string& error) {
    KeepDisplayDriverMapped();
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    if (!settings.offscreen && (x11 == nullptr || *x11 == '\0') && (wayland == nullptr || *wayland == '\0')) {
        error = "no display";
        return nullptr;
    }
    // Only X11 when there is no Wayland display: SDL would otherwise fall back on a windowless
    // driver when the X server refuses a connection for a moment, and the reason would be lost.
    const bool onlyX11 = !settings.offscreen && (wayland == nullptr || *wayland == '\0');
    if (settings.offscreen || onlyX11) SDL_SetHint(SDL_HINT_VIDEODRIVER, settings.offscreen ? "offscreen" : "x11");
    bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    for (int retry = 0; !started && onlyX11 && retry < kConnectRetries; ++retry) {
        SDL_Delay(100);
        started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    }
    if (settings.offscreen || onlyX11) SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (!started) {
        error = std::string("no display: ") + SDL_GetError();
        return nullptr;
    }
    // Without a display SDL may fall back on its windowless drivers: that is no window to play in.
    const std::string driver = SDL_GetCurrentVideoDriver() != nullptr ? SDL_GetCurrentVideoDriver() : "";
    if (!settings.offscreen && (driver == "offscreen" || driver == "dummy")) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        error = "no display";
        return nullptr;
    }
    std::unique_ptr<RenderWindow> opened(new RenderWindow());
    Uint32 windowFlags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    windowFlags |= settings.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
    opened->window_ = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                       settings.width, settings.height, windowFlags);
    if (opened->window_ == nullptr) {
        error = std::string("no window: ") + SDL_GetError();
        return nullptr;
    }
    // The software renderer draws into the window's framebuffer. By default SDL shows that
    // framebuffer through an accelerated renderer of its own (a texture upload and a second
    // present every frame); without it X11 shows the framebuffer's shared-memory image directly,
    // measured 11 ms against under 1 ms a present under a virtual display. A choice made in the
    // environment (SDL_FRAMEBUFFER_ACCELERATION) wins.
    if (SDL_GetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION) == nullptr) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    Uint32 rendererFlags = settings.software ? SDL_RENDERER_SOFTWARE : 0;
    if (settings.vsync) rendererFlags |= SDL_RENDERER_PRESENTVSYNC;
    opened->renderer_ = SDL_CreateRenderer(opened->window_, -1, rendererFlags);
    if (opened->renderer_ == nullptr && !settings.software)
        opened->renderer_ = SDL_CreateRenderer(opened->window_, -1, SDL_RENDERER_SOFTWARE);
    if (opened->renderer_ == nullptr) {
        error = std::string("no renderer: ") + SDL_GetError();
        return nullptr;
    }
    SDL_SetRenderDrawBlendMode(opened->renderer_, SDL_BLENDMODE_BLEND);
    opened->Refresh();
    return opened;
}

RenderWindow::~RenderWindow() {
    if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
    if (window_ != nullptr) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void RenderWindow::Refresh() {
    int width = 0;
    int height = 0;
    if (SDL_GetRendererOutputSize(renderer_, &width, &height) != 0) SDL_GetWindowSize(window_, &width, &height);
    mapping_ = ScreenMapping::ForWindow(width, height);
    mapping_.Apply();
}

float RenderWindow::pixelsPerPoint() const {
    int points = 0;
    int height = 0;
    SDL_GetWindowSize(window_, &points, &height);
    return points > 0 ? static_cast<float>(mapping_.pixelWidth) / static_cast<float>(points) : 1.0f;
}

void RenderWindow::Clear(Color color) {
    SDL_SetRenderDrawColor(renderer_, Channel(color.r), Channel(color.g), Channel(color.b), 255);
    SDL_RenderClear(renderer_);
}

void RenderWindow::Present() {
    SDL_RenderPresent(renderer_);
}

RenderWindow::Picture RenderWindow::ReadPixels() const {
    Picture picture;
    picture.width = mapping_.pixelWidth;
    picture.height = mapping_.pixelHeight;
    picture.argb.resize(static_cast<std::size_t>(picture.width) * picture.height);
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, picture.argb.data(), picture.width * 4) != 0)
        return {};
    return picture;
}

bool RenderWindow::SaveScreenshot(const std::filesystem::path& file, std::string& error) const {
    Picture pixels = ReadPixels();
    if (pixels.argb.empty()) {
        error = std::string("cannot read the picture: ") + SDL_GetError();
        return false;
    }
    SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormatFrom(pixels.argb.data(), pixels.width, pixels.height, 32,
                                                              pixels.width * 4, SDL_PIXELFORMAT_ARGB8888);
    if (picture == nullptr) {
        error = SDL_GetError();
        return false;
    }
    if (file.has_parent_path()) {
        std::error_code ignored;
        std::filesystem::create_directories(file.parent_path(), ignored);
    }
    bool saved = IMG_SavePNG(picture, file.c_str()) == 0;
    if (!saved) error = std::string("cannot write ") + file.string() + ": " + IMG_GetError();
    SDL_FreeSurface(picture);
    return saved;
}

} // namespace Engine::Render
