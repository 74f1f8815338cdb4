#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/render/RenderWindow.h"
#include "engine/render/ScenePainter.h"
#include "engine/render/SystemToastPainter.h"
#include "engine/render/UiPainter.h"

namespace Engine::Render {

// One picture of the game: what each camera with a target texture sees (for the raw images
// showing that texture), the scene through the screen's camera (its background colour behind),
// then the interface on top and the device's own toast over all of it.
class GamePainter {
public:
    explicit GamePainter(RenderWindow& window)
        : window_(window), scene_(window.renderer()), ui_(window.renderer()), toast_(window.renderer(), ui_.texts()) {}

    void Paint();
    // The camera whose picture fills the screen: of the enabled cameras drawing on the screen,
    // the one with the highest depth (the last in scene order among equals); null when none.
    static Ref<Camera> ScreenCamera();
    int trianglesDrawn() const { return triangles_; }
    bool hasFont() { return ui_.texts().hasFont(); }

    // The colour behind everything when no camera draws.
    static constexpr Color kNoCameraColor{0.08f, 0.08f, 0.10f, 1.0f};

private:
    RenderWindow& window_;
    ScenePainter scene_;
    UiPainter ui_;
    SystemToastPainter toast_;
    // One painter per target texture name, kept for its picture and its placed shapes.
    std::map<std::string, std::unique_ptr<ScenePainter>> pictures_;
    int triangles_ = 0;
};

} // namespace Engine::Render
