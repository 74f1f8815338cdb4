#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "app/FrontEnd.h"
#include "engine/render/AudioOutput.h"
#include "engine/render/GamePainter.h"
#include "engine/render/RenderWindow.h"
#include "engine/render/WindowInput.h"

namespace Hotel {

// The game in a window: the player's mouse, touches and keys become the engine's input, focus
// and minimising become the application's focus and pause, each frame is drawn and shown, and
// frames follow the real clock at the target frame rate, and the sources' sound reaches the
// speakers. F12 saves a picture into the data
// folder; a picture file asked for on the command line is written after the last frame.
// A scripted run (an input script plays) keeps the fixed frame step and the virtual clock
// instead: its script's times are game time, so the game it plays must not depend on how fast
// the machine draws; it is then the headless run frame for frame, drawn as fast as it draws.
class WindowFrontEnd : public FrontEnd {
public:
    // Opens the window; null (with the reason) when there is no display.
    static std::unique_ptr<WindowFrontEnd> Open(const Engine::Render::WindowSettings& settings,
                                                std::optional<std::filesystem::path> screenshot,
                                                bool scripted, std::string& error);

    bool realTime() const override { return !scripted_; }
    bool BeginFrame(Engine::World& world) override;
    float NextFrameStep(float fixedStep) override;
    void EndFrame(Engine::World& world) override;
    void Finish(Engine::World& world) override;

private:
    using Clock = std::chrono::steady_clock;

    WindowFrontEnd(std::unique_ptr<Engine::Render::RenderWindow> window, std::optional<std::filesystem::path> screenshot,
                   bool scripted);
    void SaveScreenshot(const std::filesystem::path& file);
    void Pace();

    std::unique_ptr<Engine::Render::RenderWindow> window_;
    Engine::Render::GamePainter painter_;
    Engine::Render::WindowInput input_;
    Engine::Render::AudioOutput audio_;
    std::optional<std::filesystem::path> screenshot_;
    bool screenshotRequested_ = false;
    bool scripted_ = false;
    std::optional<Clock::time_point> lastFrame_;
    Clock::time_point frameStart_;
};

// A headless run that still wants a picture: after the last frame the game is drawn once in an
// invisible window (SDL's offscreen driver, software renderer) and saved.
class PictureFrontEnd : public FrontEnd {
public:
    PictureFrontEnd(Engine::Render::WindowSettings settings, std::filesystem::path screenshot)
        : settings_(std::move(settings)), screenshot_(std::move(screenshot)) {}

    bool realTime() const override { return false; }
    void Finish(Engine::World& world) override;
    bool saved() const { return saved_; }

private:
    Engine::Render::WindowSettings settings_;
    std::filesystem::path screenshot_;
    bool saved_ = false;
};

} // namespace Hotel
