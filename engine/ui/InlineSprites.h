#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// A text split into runs of plain text and inline sprites. The sprite tag is the game's form
// <sprite="Name" index=N>; anything that does not read as a whole tag stays plain text.
struct TextRun {
    bool isSprite = false;
    std::string text;    // plain text, or the sprite's name
    int spriteIndex = 0; // index within the sprite's sheet
};

class InlineSprites {
public:
    static std::vector<TextRun> Split(std::string_view text);
    // The text with every sprite tag removed (what a reader sees between the icons).
    static std::string PlainText(std::string_view text);
    static std::vector<std::string> SpriteNames(std::string_view text);
};

} // namespace Engine
