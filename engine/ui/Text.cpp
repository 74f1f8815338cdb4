/*
 * Both queries pass the raw text to InlineSprites on each call, so nothing is cached here.
 */
#include "engine/ui/Text.h"

#include "engine/ui/InlineSprites.h"

namespace Engine {

std::string Text::PlainText() const {
    return InlineSprites::PlainText(text);
}

std::vector<std::string> Text::SpriteNames() const {
    return InlineSprites::SpriteNames(text);
}

} // namespace Engine
