#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "data/texts/UI_MESSAGE.h"

namespace Game::Config {

class UIHelper {
public:
    // The id's text, its "{0}", "{1}" ... replaced by the arguments when at least one is given.
    static std::string GetLocalSwitchUI(UI_MESSAGE id,
                                        std::initializer_list<std::string_view> arguments = {});
};

} // namespace Game::Config
