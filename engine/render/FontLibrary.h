#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <vector>

typedef struct _TTF_Font TTF_Font;

namespace Engine::Render {

// The CJK face the interface texts are drawn with, opened once per pixel size. The first face
// found wins: WenQuanYi Micro Hei, then Noto Sans CJK (its simplified Chinese face, index 2).
// With no face the window draws no text and says so once in the log.
class FontLibrary {
public:
    struct Face {
        std::filesystem::path file;
        int index = 0;
    };

    FontLibrary();
    explicit FontLibrary(std::vector<Face> candidates);
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    static std::vector<Face> SystemFaces();

    // The face at this pixel size, or null when no face could be opened.
    TTF_Font* At(int pixelSize);
    bool available() const { return face_.has_value(); }

private:
    bool started_ = false;
    std::optional<Face> face_;
    std::map<int, TTF_Font*> sizes_;
};

} // namespace Engine::Render
