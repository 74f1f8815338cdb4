#pragma once

#include <map>
#include <string>

struct SDL_Renderer;
struct SDL_Texture;

namespace Engine::Render {

// The window has no sprite atlases: each sprite name gets a small generated picture instead
// (a light tint and one of a few patterns chosen by the name's hash), so different icons look
// different and one icon looks the same everywhere. The image's colour tints it as it would a
// real sprite.
class SpritePlaceholders {
public:
    static constexpr int kSize = 32;

    explicit SpritePlaceholders(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~SpritePlaceholders();
    SpritePlaceholders(const SpritePlaceholders&) = delete;
    SpritePlaceholders& operator=(const SpritePlaceholders&) = delete;

    // The picture for a sprite name (made on first use); null if the renderer refuses it.
    SDL_Texture* For(const std::string& spriteName);

    // The pixel (ARGB) at (x, y) of a name's picture: the same for the same name, always.
    static unsigned int PixelOf(const std::string& spriteName, int x, int y);

private:
    SDL_Renderer* renderer_;
    std::map<std::string, SDL_Texture*> pictures_;
};

} // namespace Engine::Render
