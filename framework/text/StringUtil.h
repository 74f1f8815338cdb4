#pragma once

#include <optional>
#include <sstream>
#include <string>
#include <string_view>

// Text helpers the windows and places use to read number columns that the tables
// keep as text. Parsing is locale-independent ("." is the decimal point).
// Not Utilities::StringUtil, which holds the framework's text helpers.
class StringUtil {
public:
    static bool IsNullOrEmpty(const std::optional<std::string>& text) { return !text || text->empty(); }
    static bool IsNullOrEmpty(const char* text) { return text == nullptr || *text == '\0'; }
    static bool IsNullOrEmpty(const std::string& text) { return text.empty(); }

    // Decimal integer; an empty text gives 0; a malformed or out-of-range one throws
    // std::invalid_argument (callers do not catch it, as the tables are ours).
    static int ToInt32(std::string_view text);
    // Decimal number as the tables write it; empty gives 0; malformed throws std::invalid_argument.
    static float ToSingle(std::string_view text);

    // The text forms of the values joined with nothing between them.
    template <typename... Values> static std::string CombineString(const Values&... values) {
        std::ostringstream joined;
        joined.imbue(std::locale::classic());
        (joined << ... << values);
        return joined.str();
    }
};
