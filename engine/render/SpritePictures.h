#pragma once

#include <map>
#include <string>

struct SDL_Renderer;
struct SDL_Texture;

namespace Engine::Render {

// The authored interface pictures: a sprite name's PNG among the built-in resources
// (content/resources/<name>.png), loaded through SDL2_image once and kept as a texture of the
// renderer. Names without a picture answer null, and the painter draws their placeholder look.
class SpritePictures {
public:
    explicit SpritePictures(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~SpritePictures();
    SpritePictures(const SpritePictures&) = delete;
    SpritePictures& operator=(const SpritePictures&) = delete;

    // The sprite's picture, or null when it has none (asked once per name).
    SDL_Texture* Find(const std::string& sprite);

private:
    SDL_Renderer* renderer_;
    std::map<std::string, SDL_Texture*> textures_; // null: no picture
};

} // namespace Engine::Render
