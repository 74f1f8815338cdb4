#pragma once

#include <string>
#include <vector>

#include "engine/ui/Graphic.h"
#include "engine/ui/TextAnchor.h"

namespace Engine {

// A label. The text may hold inline sprite tags (<sprite="Name" index=0>), drawn as icons.
class Text : public Graphic {
public:
    std::string text;
    int fontSize = 32;
    // The largest size the text may be drawn at when it shrinks to fit (world-space labels use
    // fractions of a unit, hence a float).
    float resizeTextMaxSize = 40.0f;
    TextAnchor alignment = TextAnchor::UpperLeft;

    // The text without its sprite tags, and the sprites it shows, in order.
    std::string PlainText() const;
    std::vector<std::string> SpriteNames() const;
};

} // namespace Engine
