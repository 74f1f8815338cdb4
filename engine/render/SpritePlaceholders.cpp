#include "engine/render/SpritePlaceholders.h"

#include <cstdint>

namespace Engine::Render {
namespace {

// FNV-1a: stable across runs and builds, unlike std::hash.
std::uint32_t HashOf(const std::string& text) {
    std::uint32_t hash = 2166136261u;
    for (unsigned char c : text) hash = (hash ^ c) * 16777619u;
    return hash;
}

// A light channel from 8 bits of the hash, so the image's own colour still shows through.
float Light(std::uint32_t hash, int shift) {
    return (200.0f + static_cast<float>((hash >> shift) & 0x37)) / 255.0f;
}

} // namespace

SpritePlaceholders::Look SpritePlaceholders::For(const std::string& spriteName) {
    const std::uint32_t hash = HashOf(spriteName);
    const Color tint{Light(hash, 0), Light(hash, 8), Light(hash, 16), 1.0f};
    const Color accent = tint * 0.85f;
    return {tint, {accent.r, accent.g, accent.b, 1.0f}, static_cast<Pattern>((hash >> 24) % 5)};
}

} // namespace Engine::Render
