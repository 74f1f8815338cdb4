#include "services/behaviours/CamerRenderTexture.h"

#include "engine/camera/Camera.h"
#include "engine/camera/RenderTexture.h"
#include "engine/core/GameObject.h"
#include "engine/device/Screen.h"

namespace Game::Behaviours {

void CamerRenderTexture::Awake() {
    if (xX == 1080 && yY == 1920) {
        xX = Engine::Screen::width;
        yY = Engine::Screen::height;
    }
    // The texture is a record headless: its name, the size; depth 24 and ARGB32 are the window's.
    if (const auto camera = GetComponent<Engine::Camera>())
        camera->targetTexture = Engine::RenderTexture{gameObject().name, xX, yY};
}

} // namespace Game::Behaviours
