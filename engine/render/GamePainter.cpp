#include "engine/render/GamePainter.h"

#include "engine/camera/Camera.h"

namespace Engine::Render {

void GamePainter::Paint() {
    const ScreenMapping& mapping = window_.mapping();
    Ref<Camera> camera = Camera::main();
    window_.Clear(camera ? camera->backgroundColor : kNoCameraColor);
    triangles_ = camera ? scene_.Draw(*camera, mapping) : 0;
    if (camera) ui_.DrawWorld(*camera, mapping);
    ui_.Draw(mapping);
}

} // namespace Engine::Render
