#pragma once

#include <filesystem>
#include <functional>

#include <gtest/gtest.h>

#include "engine/core/World.h"

namespace TestSupport {

// The frame step of headless runs (60 frames per second).
inline constexpr float kFrameStep = 1.0f / 60.0f;

// Runs frames of the world until the predicate holds (checked before the first frame
// and after every frame) or the frame budget runs out. Returns whether it held.
bool RunUntil(Engine::World& world, int frames, const std::function<bool()>& predicate,
              float frameStep = kFrameStep);
// The same on the current world.
bool RunUntil(int frames, const std::function<bool()>& predicate);
void RunFrames(Engine::World& world, int frames, float frameStep = kFrameStep);

// A fresh, empty folder under the system temp folder, removed with its contents at the end.
class TempDataFolder {
public:
    TempDataFolder();
    ~TempDataFolder();
    TempDataFolder(const TempDataFolder&) = delete;
    TempDataFolder& operator=(const TempDataFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// A test with a fresh world on the virtual clock, default time settings and a fresh
// persistent data folder (Application::persistentDataPath points at it).
class EngineTest : public ::testing::Test {
protected:
    EngineTest();
    ~EngineTest() override;

    bool RunUntil(int frames, const std::function<bool()>& predicate) {
        return TestSupport::RunUntil(*world, frames, predicate);
    }
    void RunFrames(int frames) { TestSupport::RunFrames(*world, frames); }

    TempDataFolder dataFolder;
    std::unique_ptr<Engine::World> world;
};

} // namespace TestSupport
