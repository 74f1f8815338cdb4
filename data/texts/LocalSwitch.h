#pragma once

#include <string>

#include "data/texts/LocalLanguage.h"
#include "data/texts/UI_MESSAGE.h"

namespace Game::Config {

struct ErrorMessage;

// The current language of the UI texts and the lookups that follow it.
class LocalSwitch {
public:
    static inline LocalLanguage CurLocal = LocalLanguage::ZH_CN;

    // The id's text in the current language, or the id as decimal text (no fallback between languages).
    static std::string GetLocalUIString(UI_MESSAGE id);
    static ErrorMessage GetLocalErrorMessage(int code);
};

} // namespace Game::Config
