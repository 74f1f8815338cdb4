#include "engine/render/SpritePlaceholders.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <string_view>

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

// The round shape the sprite's own name (its last path part) asks for, if any.
bool Round(const std::string& spriteName, SpritePlaceholders::Pattern& pattern) {
    std::string name = spriteName.substr(spriteName.find_last_of('/') + 1);
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    if (name.find("ring") != std::string::npos) {
        pattern = SpritePlaceholders::Pattern::Ring;
        return true;
    }
    for (std::string_view word : {"knob", "circle", "dot", "round"}) {
        if (name.find(word) != std::string::npos) {
            pattern = SpritePlaceholders::Pattern::Disc;
            return true;
        }
    }
    return false;
}

} // namespace

SpritePlaceholders::Look SpritePlaceholders::For(const std::string& spriteName) {
    const std::uint32_t hash = HashOf(spriteName);
    const Color tint{Light(hash, 0), Light(hash, 8), Light(hash, 16), 1.0f};
    const Color accent = tint * 0.85f;
    Pattern pattern = static_cast<Pattern>((hash >> 24) % 5);
    Round(spriteName, pattern);
    return {tint, {accent.r, accent.g, accent.b, 1.0f}, pattern};
}

} // namespace Engine::Render
