/*
 * Renders a text to a white texture on its first use, keeps it in a map and tints it on each draw.
 * Draw marks the entry it uses; EndFrame destroys the entries left unmarked and clears the other
 * marks. A text drawn after EndFrame therefore counts for the next call.
 */
#include "engine/render/TextPainter.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>

namespace Engine::Render {
namespace {

Uint8 Channel(float value) {
    return static_cast<Uint8>(std::clamp(value, 0.0f, 1.0f) * 255.0f + 0.5f);
}

float Place(float start, float room, float size, TextPainter::Align align) {
    switch (align) {
    case TextPainter::Align::Start:
        return start;
    case TextPainter::Align::Middle:
        // Text larger than its room spills equally over both sides: size 120 in room 100 starts 10
        // before the box.
        return start + (room - size) * 0.5f;
    case TextPainter::Align::End:
        return start + room - size;
    }
    return start;
}

int WrapAlignment(TextPainter::Align align) {
    switch (align) {
    case TextPainter::Align::Start:
        return TTF_WRAPPED_ALIGN_LEFT;
    case TextPainter::Align::Middle:
        return TTF_WRAPPED_ALIGN_CENTER;
    case TextPainter::Align::End:
        return TTF_WRAPPED_ALIGN_RIGHT;
    }
    return TTF_WRAPPED_ALIGN_LEFT;
}

} // namespace

TextPainter::~TextPainter() {
    // The cache owns its textures. The renderer must still exist here, since SDL frees a
    // renderer's textures along with it.
    for (auto& [key, entry] : cache_) SDL_DestroyTexture(entry.texture);
}

// A failure at any step returns null and is not cached, so the next draw tries again. The
// alignment is part of the key because it is baked into the lines of a wrapped text.
TextPainter::Entry* TextPainter::Find(const std::string& text, int pixelSize, int wrapWidth, Align horizontal) {
    Key key{text, pixelSize, wrapWidth, horizontal};
    if (auto found = cache_.find(key); found != cache_.end()) return &found->second;
    TTF_Font* font = fonts_.At(pixelSize);
    if (font == nullptr) return nullptr;
    // SDL_ttf keeps this setting in the font, so it is set anew before each rendering.
    TTF_SetFontWrappedAlign(font, WrapAlignment(horizontal));
    SDL_Surface* surface = TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), SDL_Color{255, 255, 255, 255},
                                                          static_cast<Uint32>(std::max(wrapWidth, 1)));
    if (surface == nullptr) return nullptr;
    Entry entry;
    entry.texture = SDL_CreateTextureFromSurface(renderer_, surface);
    entry.width = surface->w;
    entry.height = surface->h;
    SDL_FreeSurface(surface);
    if (entry.texture == nullptr) return nullptr;
    SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
    // Map nodes do not move, so the pointer stays good until EndFrame erases the entry.
    return &cache_.emplace(std::move(key), entry).first->second;
}

void TextPainter::Draw(const std::string& text, int pixelSize, Color color, const SDL_FRect& box, Align horizontal,
                       Align vertical) {
    if (text.empty() || color.a <= 0.0f || pixelSize <= 0) return;
    Entry* entry = Find(text, pixelSize, static_cast<int>(box.w), horizontal);
    if (entry == nullptr) return;
    entry->used = true;
    const SDL_FRect at{Place(box.x, box.w, static_cast<float>(entry->width), horizontal),
                       Place(box.y, box.h, static_cast<float>(entry->height), vertical),
                       static_cast<float>(entry->width), static_cast<float>(entry->height)};
    SDL_SetTextureColorMod(entry->texture, Channel(color.r), Channel(color.g), Channel(color.b));
    SDL_SetTextureAlphaMod(entry->texture, Channel(color.a));
    SDL_RenderCopyF(renderer_, entry->texture, nullptr, &at);
}

void TextPainter::EndFrame() {
    for (auto at = cache_.begin(); at != cache_.end();) {
        if (at->second.used) {
            at->second.used = false;
            ++at;
        } else {
            SDL_DestroyTexture(at->second.texture);
            at = cache_.erase(at);
        }
    }
}

} // namespace Engine::Render
