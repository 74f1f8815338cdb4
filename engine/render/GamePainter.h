#pragma once

#include "engine/render/RenderWindow.h"
#include "engine/render/ScenePainter.h"
#include "engine/render/UiPainter.h"

namespace Engine::Render {

// One picture of the game: the scene through the main camera (its background colour behind),
// then the interface on top.
class GamePainter {
public:
    explicit GamePainter(RenderWindow& window)
        : window_(window), scene_(window.renderer()), ui_(window.renderer()) {}

    void Paint();
    int trianglesDrawn() const { return triangles_; }
    bool hasFont() { return ui_.texts().hasFont(); }

    // The colour behind everything when no camera draws.
    static constexpr Color kNoCameraColor{0.08f, 0.08f, 0.10f, 1.0f};

private:
    RenderWindow& window_;
    ScenePainter scene_;
    UiPainter ui_;
    int triangles_ = 0;
};

} // namespace Engine::Render
