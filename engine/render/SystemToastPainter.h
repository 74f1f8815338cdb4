#pragma once

#include "engine/render/ScreenMapping.h"
#include "engine/render/TextPainter.h"

struct SDL_Renderer;

namespace Engine::Render {

// Draws the device's own toast (Engine::SystemToast) while it shows: a dark rounded bar low on
// the screen with the text in white, over everything else, as the phone shows it.
class SystemToastPainter {
public:
    SystemToastPainter(SDL_Renderer* renderer, TextPainter& texts) : renderer_(renderer), texts_(texts) {}

    // Draws the toast showing now, if any; true when one was drawn.
    bool Draw(const ScreenMapping& mapping);

    // The bar in game-screen units (origin bottom-left, 1080 wide): its middle's height above
    // the bottom edge, its size and the text's size.
    static constexpr float kMiddleFromBottom = 300.0f;
    static constexpr float kWidth = 760.0f;
    static constexpr float kHeight = 120.0f;
    static constexpr int kFontSize = 44;

private:
    SDL_Renderer* renderer_;
    TextPainter& texts_;
};

} // namespace Engine::Render
