#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace Game::UI::Hud {

// The windows' text patterns: "{0}", "{1}", ... replaced by the arguments in order; a number
// without an argument stays as written.
class TextFormat {
public:
    static std::string Format(std::string_view pattern, std::initializer_list<std::string_view> arguments);
};

} // namespace Game::UI::Hud
