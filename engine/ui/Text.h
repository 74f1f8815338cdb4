#pragma once

#include <string>
#include <vector>

#include "engine/ui/Graphic.h"

namespace Engine {

// A label. The text may hold inline sprite tags (<sprite="Name" index=0>), drawn as icons.
class Text : public Graphic {
public:
    std::string text;
    int fontSize = 32;

    // The text without its sprite tags, and the sprites it shows, in order.
    std::string PlainText() const;
    std::vector<std::string> SpriteNames() const;
};

} // namespace Engine
