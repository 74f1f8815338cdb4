#include "engine/render/GamePainter.h"

#include "engine/camera/Camera.h"

namespace Engine::Render {

Ref<Camera> GamePainter::ScreenCamera() {
    // A camera with a higher depth draws after the others and its background covers them, so
    // what the screen shows is the deepest one's picture (the intro's flight camera over the
    // game camera while it flies). Among equals the later one draws last.
    Ref<Camera> top;
    for (const Ref<Camera>& each : Camera::allCameras()) {
        if (!each || each->targetTexture) continue;
        if (!top || each->depth >= top->depth) top = each;
    }
    return top;
}

void GamePainter::Paint() {
    std::map<std::string, SDL_Texture*> drawn;
    for (const Ref<Camera>& each : Camera::allCameras()) {
        if (!each || !each->targetTexture || each->targetTexture->name.empty()) continue;
        std::unique_ptr<ScenePainter>& painter = pictures_[each->targetTexture->name];
        if (!painter) painter = std::make_unique<ScenePainter>(window_.renderer());
        if (SDL_Texture* picture = painter->DrawPicture(*each)) drawn[each->targetTexture->name] = picture;
    }
    ui_.SetPictures(std::move(drawn));
    const ScreenMapping& mapping = window_.mapping();
    Ref<Camera> camera = ScreenCamera();
    window_.Clear(camera ? camera->backgroundColor : kNoCameraColor);
    triangles_ = camera ? scene_.Draw(*camera, mapping) : 0;
    if (camera) ui_.DrawWorld(*camera, mapping);
    ui_.Draw(mapping);
    toast_.Draw(mapping);
}

} // namespace Engine::Render
