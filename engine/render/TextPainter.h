#pragma once

#include <map>
#include <string>
#include <tuple>

#include "engine/core/Color.h"
#include "engine/render/FontLibrary.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_FRect;

namespace Engine::Render {

// Draws interface texts: each distinct (text, size, wrap width) is rendered once to a white
// texture and tinted at draw time; a texture not drawn during a frame is dropped at its end.
class TextPainter {
public:
    enum class Align { Start, Middle, End };

    explicit TextPainter(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~TextPainter();
    TextPainter(const TextPainter&) = delete;
    TextPainter& operator=(const TextPainter&) = delete;

    // Draws UTF-8 text inside the box (window pixels), wrapped at its width, aligned in it.
    void Draw(const std::string& text, int pixelSize, Color color, const SDL_FRect& box, Align horizontal,
              Align vertical);
    void EndFrame();
    bool hasFont() const { return fonts_.available(); }

private:
    struct Entry {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
        bool used = false;
    };
    using Key = std::tuple<std::string, int, int, Align>;

    Entry* Find(const std::string& text, int pixelSize, int wrapWidth, Align horizontal);

    SDL_Renderer* renderer_;
    FontLibrary fonts_;
    std::map<Key, Entry> cache_;
};

} // namespace Engine::Render
