/*
 * Turns the toast text that SystemToast reports into one bar on the renderer and tells the caller
 * whether it drew. The bar is built in window pixels from a rectangle and two half discs made of
 * one-pixel rows, and the text goes on last, through the TextPainter it was given.
 */
#include "engine/render/SystemToastPainter.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "engine/device/SystemToast.h"

namespace Engine::Render {
namespace {

constexpr SDL_Color kBar{40, 40, 40, 230};

} // namespace

bool SystemToastPainter::Draw(const ScreenMapping& mapping) {
    const std::optional<std::string> text = SystemToast::Showing();
    if (!text) return false;
    const float scale = mapping.scale();
    const Vector2 middle = mapping.ToPixels({mapping.screenWidth * 0.5f, kMiddleFromBottom});
    const SDL_FRect bar{middle.x - kWidth * 0.5f * scale, middle.y - kHeight * 0.5f * scale, kWidth * scale,
                        kHeight * scale};
    // The bar's rounded ends: a half disc at each side of a rectangle.
    const float radius = bar.h * 0.5f;
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, kBar.r, kBar.g, kBar.b, kBar.a);
    const SDL_FRect body{bar.x + radius, bar.y, bar.w - 2.0f * radius, bar.h};
    SDL_RenderFillRectF(renderer_, &body);
    for (int row = 0; row < static_cast<int>(std::ceil(bar.h)); ++row) {
        // Measured from the row's middle to the disc's middle. With a 60 pixel bar the radius is
        // 30, so row 0 has dy -29.5 and reaches about 5.5 pixels out.
        const float dy = static_cast<float>(row) + 0.5f - radius;
        // A fractional bar height is rounded up to whole rows, so the last row can lie beyond the
        // radius; the clamp keeps the root from getting a negative number.
        const float half = std::sqrt(std::max(0.0f, radius * radius - dy * dy));
        const float y = bar.y + static_cast<float>(row);
        const SDL_FRect left{body.x - half, y, half, 1.0f}, right{body.x + body.w, y, half, 1.0f};
        SDL_RenderFillRectF(renderer_, &left);
        SDL_RenderFillRectF(renderer_, &right);
    }
    texts_.Draw(*text, static_cast<int>(std::lround(kFontSize * scale)), {1.0f, 1.0f, 1.0f, 1.0f}, bar,
                TextPainter::Align::Middle, TextPainter::Align::Middle);
    return true;
}

} // namespace Engine::Render
