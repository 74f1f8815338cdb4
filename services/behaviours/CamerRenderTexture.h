#pragma once

#include "engine/core/MonoBehaviour.h"

namespace Game::Behaviours {

// Makes its camera draw into a texture of xX by yY pixels (24-bit depth, ARGB32) for a window
// to show; the phone layout's full size 1080 x 1920 stands for the screen's own size.
class CamerRenderTexture : public Engine::MonoBehaviour {
public:
    int xX = 1080;
    int yY = 1920;

    void Awake() override;
};

} // namespace Game::Behaviours
