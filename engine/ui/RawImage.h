#pragma once

#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/Rect.h"

namespace Engine {

// A whole texture drawn in the rectangle, not a sprite of an atlas: a picture resource by path,
// or what a camera draws into (a RenderTexture's name, the 3D previews). uvRect is the part of
// the texture shown, in 0..1 texture coordinates; moving it scrolls the picture.
class RawImage : public Graphic {
public:
    std::string texture; // empty: a plain coloured rectangle
    Rect uvRect{0.0f, 0.0f, 1.0f, 1.0f};
};

} // namespace Engine
