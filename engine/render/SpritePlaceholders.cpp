#include "engine/render/SpritePlaceholders.h"

#include <SDL.h>

#include <cstdint>
#include <vector>

namespace Engine::Render {
namespace {

// FNV-1a: stable across runs and builds, unlike std::hash.
std::uint32_t HashOf(const std::string& text) {
    std::uint32_t hash = 2166136261u;
    for (unsigned char c : text) hash = (hash ^ c) * 16777619u;
    return hash;
}

// A light colour from the hash, so the image's own colour still shows through the tint; the
// pattern is faint, so a large picture (a background) reads as its colour.
std::uint32_t Shade(std::uint32_t hash, int darken) {
    auto channel = [&](int shift) {
        const int base = 200 + static_cast<int>((hash >> shift) & 0x37);
        return static_cast<std::uint32_t>(base - darken < 0 ? 0 : base - darken);
    };
    return 0xFF000000u | channel(0) << 16 | channel(8) << 8 | channel(16);
}

bool InPattern(std::uint32_t hash, int x, int y) {
    const int s = SpritePlaceholders::kSize;
    switch ((hash >> 24) % 4) {
    case 0: // diagonal stripes
        return ((x + y) / 6) % 2 == 0;
    case 1: // checks
        return ((x / 8) + (y / 8)) % 2 == 0;
    case 2: { // a disc
        const int dx = 2 * x - s + 1;
        const int dy = 2 * y - s + 1;
        return dx * dx + dy * dy < (s - 6) * (s - 6);
    }
    default: // a frame
        return x < 4 || y < 4 || x >= s - 4 || y >= s - 4;
    }
}

} // namespace

SpritePlaceholders::~SpritePlaceholders() {
    for (auto& [name, picture] : pictures_) SDL_DestroyTexture(picture);
}

unsigned int SpritePlaceholders::PixelOf(const std::string& spriteName, int x, int y) {
    const std::uint32_t hash = HashOf(spriteName);
    return InPattern(hash, x, y) ? Shade(hash, 30) : Shade(hash, 0);
}

SDL_Texture* SpritePlaceholders::For(const std::string& spriteName) {
    if (auto found = pictures_.find(spriteName); found != pictures_.end()) return found->second;
    std::vector<std::uint32_t> pixels(kSize * kSize);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) pixels[y * kSize + x] = PixelOf(spriteName, x, y);
    SDL_Texture* picture =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, kSize, kSize);
    if (picture != nullptr) {
        SDL_UpdateTexture(picture, nullptr, pixels.data(), kSize * 4);
        SDL_SetTextureBlendMode(picture, SDL_BLENDMODE_BLEND);
    }
    pictures_.emplace(spriteName, picture);
    return picture;
}

} // namespace Engine::Render
