/*
 * Loads PNG textures on first request and serves later requests from a map that owns them until
 * destruction.
 */
#include "engine/render/SpritePictures.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"

namespace Engine::Render {

// Must run before the renderer is destroyed: SDL_DestroyRenderer frees its textures too, which
// would leave these pointers dangling.
SpritePictures::~SpritePictures() {
    for (auto& [name, texture] : textures_)
        if (texture != nullptr) SDL_DestroyTexture(texture);
}

SDL_Texture* SpritePictures::Find(const std::string& sprite) {
    if (const auto known = textures_.find(sprite); known != textures_.end()) return known->second;
    SDL_Texture* texture = nullptr;
    const std::optional<std::filesystem::path> file = Resources::Find(sprite);
    if (file && file->extension() == ".png") {
        texture = IMG_LoadTexture(renderer_, file->c_str());
        if (texture == nullptr)
            Log::Warning("interface picture " + file->string() + " cannot be loaded: " + IMG_GetError());
        else {
            SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
            // Panels and bars stretch far past their picture's size: smooth, not blocky.
            SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
        }
    }
    // Null is stored as well, so a missing or unloadable picture costs one search and at most one
    // warning.
    textures_.emplace(sprite, texture);
    return texture;
}

} // namespace Engine::Render
