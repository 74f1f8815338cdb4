/*
 * Converts points between the bottom-left game screen and the top-left drawable with one uniform
 * scale and a vertical flip.
 */
#include "engine/render/ScreenMapping.h"

#include <algorithm>
#include <cmath>

#include "engine/device/Screen.h"

namespace Engine::Render {

ScreenMapping ScreenMapping::ForWindow(int pixelWidth, int pixelHeight) {
    ScreenMapping mapping;
    // At least 1 pixel a side, so neither the division below nor ToScreen's by scale() meets zero.
    mapping.pixelWidth = std::max(pixelWidth, 1);
    mapping.pixelHeight = std::max(pixelHeight, 1);
    mapping.screenWidth = kReferenceWidth;
    // A drawable twice as tall as wide gives twice the reference width.
    mapping.screenHeight = std::max(
        1, static_cast<int>(std::lround(static_cast<double>(kReferenceWidth) * mapping.pixelHeight / mapping.pixelWidth)));
    return mapping;
}

Vector2 ScreenMapping::ToPixels(Vector2 screenPoint) const {
    const float s = scale();
    return {screenPoint.x * s, static_cast<float>(pixelHeight) - screenPoint.y * s};
}

Vector2 ScreenMapping::ToScreen(Vector2 pixel) const {
    const float s = scale();
    return {pixel.x / s, (static_cast<float>(pixelHeight) - pixel.y) / s};
}

void ScreenMapping::Apply() const {
    Screen::width = screenWidth;
    Screen::height = screenHeight;
}

} // namespace Engine::Render
