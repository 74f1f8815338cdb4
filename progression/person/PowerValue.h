#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Game::UI::Hud {

// The decimal text of a power step's bonus (l_PersonPowerConfig.AdditionValue).
class PowerValue {
public:
    // The number, or none when the text (blanks around it aside) is no decimal number.
    static std::optional<double> Parse(std::string_view text);
    // "+{0}%" with value x 100 for a fraction, "+{0}" with the text as written otherwise.
    static std::string Text(const std::string& text);
};

} // namespace Game::UI::Hud
