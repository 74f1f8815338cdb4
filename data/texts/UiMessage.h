#pragma once

#include <string>

#include "data/texts/UI_MESSAGE.h"

namespace Game::Config {

// A UI text; GetUIString is the lookup every label uses.
struct UiMessage {
    std::string Text;

    // The id's text in the current language, or the id as decimal text.
    static std::string GetUIString(UI_MESSAGE id);
};

} // namespace Game::Config
