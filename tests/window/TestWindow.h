#pragma once

#include <cstdlib>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/GamePainter.h"
#include "engine/render/RenderWindow.h"
#include "tests/support/PlayTest.h"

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

// A world with a main camera at (0, 10, -10) looking down at the origin over a black
// background, and a window to draw it in.
class SceneInWindow : public TestSupport::EngineTest {
protected:
    SceneInWindow() : window(Open()) {
        Engine::Ref<Engine::GameObject> eye = Engine::GameObject::Create("Main Camera");
        eye->tag = Engine::Camera::kMainCameraTag;
        eye->transform().SetPosition({0.0f, 10.0f, -10.0f});
        eye->transform().SetRotation(Engine::Quaternion::Euler(45.0f, 0.0f, 0.0f));
        camera = eye->AddComponent<Engine::Camera>();
        camera->backgroundColor = {0.0f, 0.0f, 0.0f, 1.0f};
    }

    Engine::Render::RenderWindow::Picture Paint() {
        Engine::Render::GamePainter painter(*window);
        painter.Paint();
        return window->ReadPixels();
    }

    // The picture's colour where a world point lands.
    Rgb At(const Engine::Render::RenderWindow::Picture& picture, Engine::Vector3 world) const {
        const Engine::Vector3 screen = camera->WorldToScreenPoint(world);
        const Engine::Vector2 pixel = window->mapping().ToPixels({screen.x, screen.y});
        return Split(picture.At(static_cast<int>(pixel.x), static_cast<int>(pixel.y)));
    }

    std::unique_ptr<Engine::Render::RenderWindow> window;
    Engine::Ref<Engine::Camera> camera;
};

} // namespace WindowTest
