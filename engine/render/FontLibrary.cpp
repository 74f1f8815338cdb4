/*
 * Settles on the first candidate face that opens, then opens it again for each pixel size asked
 * for. At hands out fonts that this object owns and closes in its destructor, so callers must
 * neither close them nor keep them longer.
 */
#include "engine/render/FontLibrary.h"

#include <SDL_ttf.h>

#include <algorithm>

#include "engine/core/Log.h"

namespace Engine::Render {

FontLibrary::FontLibrary() : FontLibrary(SystemFaces()) {}

FontLibrary::FontLibrary(std::vector<Face> candidates) {
    if (TTF_Init() != 0) {
        Log::Warning(std::string("No text in the window: the font library did not start: ") + TTF_GetError());
        return;
    }
    started_ = true;
    for (const Face& face : candidates) {
        std::error_code problem;
        if (!std::filesystem::is_regular_file(face.file, problem)) continue;
        // Existing is not enough: a file that fails to open at this index leaves the turn to the
        // next candidate.
        if (TTF_Font* probe = TTF_OpenFontIndex(face.file.c_str(), 16, face.index)) {
            TTF_CloseFont(probe);
            face_ = face;
            return;
        }
    }
    Log::Warning("No text in the window: no Chinese font found (install fonts-wqy-microhei)");
}

FontLibrary::~FontLibrary() {
    for (auto& [size, font] : sizes_) TTF_CloseFont(font);
    if (started_) TTF_Quit(); // counted: other libraries keep theirs
}

std::vector<FontLibrary::Face> FontLibrary::SystemFaces() {
    return {
        {"/usr/share/fonts/truetype/wqy/wqy-microhei.ttc", 0},
        {"/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc", 2},
    };
}

TTF_Font* FontLibrary::At(int pixelSize) {
    if (!face_) return nullptr;
    // Sizes out of range share a font: 2 is opened and stored as 4.
    pixelSize = std::clamp(pixelSize, 4, 512);
    if (auto found = sizes_.find(pixelSize); found != sizes_.end()) return found->second;
    TTF_Font* font = TTF_OpenFontIndex(face_->file.c_str(), pixelSize, face_->index);
    // A failure is not stored, so the next call tries again.
    if (font == nullptr) return nullptr;
    sizes_.emplace(pixelSize, font);
    return font;
}

} // namespace Engine::Render
