/*
 * Runs the game's frames through a window, or draws one picture in a hidden window once a run is
 * over. In a windowed frame BeginFrame notes the start time, takes in input and passes focus and
 * pause to the world, NextFrameStep chooses the game step, and EndFrame paints, presents, updates
 * sound and waits. EndFrame relies on the start time and the screenshot request that BeginFrame
 * stored.
 */
#include "app/WindowFrontEnd.h"

#include <ctime>
#include <thread>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/device/Application.h"
#include "engine/input/Input.h"

namespace Hotel {
namespace {

// A frame longer than this (a drag of the window, a breakpoint) counts as this long.
constexpr float kLongestFrameSeconds = 0.1f;
constexpr int kDefaultFrameRate = 60;

std::string PictureName() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char name[64];
    std::strftime(name, sizeof name, "screenshot-%Y%m%d-%H%M%S.png", &local);
    return name;
}

} // namespace

std::unique_ptr<WindowFrontEnd> WindowFrontEnd::Open(const Engine::Render::WindowSettings& settings,
                                                     std::optional<std::filesystem::path> screenshot,
                                                     bool scripted, std::string& error) {
    std::unique_ptr<Engine::Render::RenderWindow> window = Engine::Render::RenderWindow::Open(settings, error);
    if (!window) return nullptr;
    // The constructor is private, so std::make_unique could not call it.
    return std::unique_ptr<WindowFrontEnd>(new WindowFrontEnd(std::move(window), std::move(screenshot), scripted));
}

// painter_ is built from window_, so window_ must stay declared before it; the parameter has been
// moved from by then.
WindowFrontEnd::WindowFrontEnd(std::unique_ptr<Engine::Render::RenderWindow> window,
                               std::optional<std::filesystem::path> screenshot, bool scripted)
    : window_(std::move(window)), painter_(*window_), screenshot_(std::move(screenshot)), scripted_(scripted) {
    Engine::Input::SetSource(input_.MakeSource());
}

bool WindowFrontEnd::BeginFrame(Engine::World& world) {
    frameStart_ = Clock::now();
    const Engine::Render::WindowRequests requests = input_.Pump(window_->mapping(), window_->pixelsPerPoint());
    if (requests.resized) window_->Refresh();
    if (requests.focused) world.SendApplicationFocus(*requests.focused);
    if (requests.paused) world.SendApplicationPause(*requests.paused);
    // Or-ed with the old value, so a request stays pending until EndFrame clears it.
    screenshotRequested_ = screenshotRequested_ || requests.screenshot;
    return !requests.quit;
}

float WindowFrontEnd::NextFrameStep(float fixedStep) {
    if (scripted_) return fixedStep;
    const Clock::time_point now = Clock::now();
    float step = fixedStep;
    // The first frame has no predecessor and takes the fixed step. After that a gap of 0.016 s
    // passes unchanged, while a stall of 2 s gives 0.1 s; lastFrame_ still moves to the real time,
    // so the rest of the stall is dropped rather than caught up.
    if (lastFrame_) step = std::chrono::duration<float>(now - *lastFrame_).count();
    lastFrame_ = now;
    return std::min(step, kLongestFrameSeconds);
}

void WindowFrontEnd::EndFrame(Engine::World&) {
    painter_.Paint();
    if (screenshotRequested_) {
        // Cleared before the attempt, so a failed save is logged once and not retried on the next
        // frame.
        screenshotRequested_ = false;
        SaveScreenshot(Engine::Application::persistentDataPath() / PictureName());
    }
    window_->Present();
    audio_.Update();
    if (!scripted_) Pace();
}

void WindowFrontEnd::Finish(Engine::World&) {
    if (!screenshot_) return;
    painter_.Paint();
    SaveScreenshot(*screenshot_);
}

void WindowFrontEnd::SaveScreenshot(const std::filesystem::path& file) {
    std::string error;
    if (window_->SaveScreenshot(file, error))
        Engine::Log::Info("Screenshot saved: " + file.string());
    else
        Engine::Log::Error("Screenshot not saved: " + error);
}

// Vsync paces where the display has it; elsewhere (a virtual display) the target frame rate does.
void WindowFrontEnd::Pace() {
    const int rate = Engine::Application::targetFrameRate > 0 ? Engine::Application::targetFrameRate : kDefaultFrameRate;
    const auto frameLength = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / rate));
    // The deadline counts from BeginFrame, so work already done shortens the wait: at 60 frames a
    // second, 5 ms of work leaves about 11.7 ms. A frame already past its deadline does not wait.
    std::this_thread::sleep_until(frameStart_ + frameLength);
}

void PictureFrontEnd::Finish(Engine::World&) {
    Engine::Render::WindowSettings settings = settings_;
    settings.hidden = true;
    settings.offscreen = true;
    settings.software = true;
    settings.vsync = false;
    std::string error;
    std::unique_ptr<Engine::Render::RenderWindow> window = Engine::Render::RenderWindow::Open(settings, error);
    // On this path saved_ keeps its initial false, as it does when the save itself fails.
    if (!window) {
        Engine::Log::Error("Screenshot not saved: " + error);
        return;
    }
    Engine::Render::GamePainter painter(*window);
    painter.Paint();
    saved_ = window->SaveScreenshot(screenshot_, error);
    if (saved_)
        Engine::Log::Info("Screenshot saved: " + screenshot_.string());
    else
        Engine::Log::Error("Screenshot not saved: " + error);
}

} // namespace Hotel
