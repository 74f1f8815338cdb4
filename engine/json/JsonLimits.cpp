/*
 * Measures a JSON text's size and bracket depth in a single pass, so that an oversized text is
 * turned away before a parser builds anything from it.
 */
#include "engine/json/JsonLimits.h"

namespace Engine::JsonLimits {

std::optional<std::string> Exceeded(std::string_view text, const Limits& limits) {
    if (text.size() > limits.maxBytes) {
        return "it holds " + std::to_string(text.size()) + " bytes, more than the " +
               std::to_string(limits.maxBytes) + " allowed";
    }
    // Brackets inside texts do not nest; a backslash escapes the character after it.
    int depth = 0;
    bool inText = false;
    bool escaped = false;
    for (const char c : text) {
        if (inText) {
            // The flag covers one character: in \\" the second backslash is used up, so the quote
            // ends the text.
            if (escaped) escaped = false;
            else if (c == '\\') escaped = true;
            else if (c == '"') inText = false;
            continue;
        }
        switch (c) {
        case '"':
            inText = true;
            break;
        case '[':
        case '{':
            // Fails at the first bracket too deep: with a limit of 2, "[[[" stops at the third.
            if (++depth > limits.maxDepth)
                return "it nests deeper than " + std::to_string(limits.maxDepth) + " levels";
            break;
        case ']':
        case '}':
            --depth;
            break;
        default:
            break;
        }
    }
    return std::nullopt;
}

} // namespace Engine::JsonLimits
