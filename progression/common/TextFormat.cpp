/*
 * Fills numbered placeholders in a single pass over the pattern. Inserted arguments are not
 * scanned again, so braces inside them stay as they are.
 */
#include "progression/common/TextFormat.h"

#include <vector>

namespace Game::UI::Hud {

std::string TextFormat::Format(std::string_view pattern, std::initializer_list<std::string_view> arguments) {
    const std::vector<std::string_view> values(arguments);
    std::string out;
    out.reserve(pattern.size());
    for (size_t i = 0; i < pattern.size(); ++i) {
        const size_t close = pattern[i] == '{' ? pattern.find('}', i) : std::string_view::npos;
        // An opening brace with no closing one, or an empty "{}", fails this test and is copied as
        // plain text.
        if (close != std::string_view::npos && close > i + 1) {
            const std::string_view digits = pattern.substr(i + 1, close - i - 1);
            size_t index = 0;
            bool number = true;
            for (char c : digits) {
                if (c < '0' || c > '9') number = false;
                else index = index * 10 + static_cast<size_t>(c - '0');
            }
            if (number && index < values.size()) {
                out += values[index];
                // Stops on the closing brace; the loop's own increment then steps past it.
                i = close;
                continue;
            }
        }
        out += pattern[i];
    }
    return out;
}

} // namespace Game::UI::Hud
