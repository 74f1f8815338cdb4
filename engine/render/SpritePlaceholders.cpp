#include "engine/render/SpritePlaceholders.h"

#include <cctype>
#include <cstdint>
#include <string_view>
#include <vector>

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

// The words of a name: split at anything but letters and digits, where a capital follows a
// small letter and between letters and digits ("JoystickRing2" -> joystick, ring, 2), in small
// letters.
std::vector<std::string> WordsOf(std::string_view name) {
    std::vector<std::string> words(1);
    for (std::size_t i = 0; i < name.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(name[i]);
        const unsigned char before = i > 0 ? static_cast<unsigned char>(name[i - 1]) : ' ';
        const bool split = !std::isalnum(c) || (std::isupper(c) && std::islower(before)) ||
                           (std::isdigit(c) != 0) != (std::isdigit(before) != 0);
        if (split && !words.back().empty()) words.emplace_back();
        if (std::isalnum(c)) words.back().push_back(static_cast<char>(std::tolower(c)));
    }
    return words;
}

// The round shape the sprite's own name (its last path part) asks for, by a whole word of it
// (a "Background" is not round).
bool Round(const std::string& spriteName, SpritePlaceholders::Pattern& pattern) {
    for (const std::string& word : WordsOf(std::string_view(spriteName).substr(spriteName.find_last_of('/') + 1))) {
        if (word == "ring") {
            pattern = SpritePlaceholders::Pattern::Ring;
            return true;
        }
        if (word == "knob" || word == "circle" || word == "dot" || word == "round") {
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
