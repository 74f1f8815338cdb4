/*
 * Converts the text of single table fields to numbers, flags and strings. The two number parsers
 * share one pattern: trim blanks, take one optional plus, let from_chars read, then demand that
 * the whole text was used. They write the output argument on success alone, so a refused field
 * leaves the caller's value as it was. The flag parser rests on the integer one.
 */
#include "data/tables/FieldConversion.h"

#include <charconv>
#include <cmath>

namespace Game::Config {
namespace {

// A fixed ASCII set, so neither the locale nor the sign of char affects the result.
bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

} // namespace

// The result is a view into the caller's text; a field of blanks alone gives an empty view.
std::string_view TrimBlanks(std::string_view text) {
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

bool TryParseTableInt(std::string_view field, int& out) {
    std::string_view digits = TrimBlanks(field);
    // from_chars takes "-" but not "+": a leading plus is allowed in the tables.
    if (!digits.empty() && digits.front() == '+') {
        digits.remove_prefix(1);
        // Without this check "+-5" would lose its plus and be read as -5.
        if (!digits.empty() && (digits.front() == '-' || digits.front() == '+')) return false;
    }
    if (digits.empty()) return false;
    int value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value, 10);
    // "12abc" stops at the "a" and is refused by the end test; a number outside the int range is
    // refused by the error code.
    if (error != std::errc{} || end != digits.data() + digits.size()) return false;
    out = value;
    return true;
}

bool TryParseTableFloat(std::string_view field, float& out) {
    std::string_view digits = TrimBlanks(field);
    if (!digits.empty() && digits.front() == '+') {
        digits.remove_prefix(1);
        if (!digits.empty() && (digits.front() == '-' || digits.front() == '+')) return false;
    }
    if (digits.empty()) return false;
    float value = 0;
    const auto [end, error] =
        std::from_chars(digits.data(), digits.data() + digits.size(), value, std::chars_format::general);
    // from_chars also accepts "inf" and "nan", hence the finite test.
    if (error != std::errc{} || end != digits.data() + digits.size() || !std::isfinite(value)) return false;
    out = value;
    return true;
}

std::string FormatTableFloat(float value) {
    char buffer[32];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return error == std::errc{} ? std::string(buffer, end) : std::string("0");
}

bool TryParseTableFlag(std::string_view field, bool& out) {
    int value = 0;
    if (!TryParseTableInt(field, value)) return false;
    out = value != 0;
    return true;
}

std::string DecodeTableText(std::string_view field) {
    static constexpr std::string_view kComma = "{comma}";
    std::string text;
    text.reserve(field.size());
    std::size_t start = 0;
    for (std::size_t found = field.find(kComma); found != std::string_view::npos;
         found = field.find(kComma, start)) {
        text.append(field.substr(start, found - start));
        text.push_back(',');
        // Resuming after the placeholder turns "a{comma}b" into "a,b" and does not scan replaced
        // text again.
        start = found + kComma.size();
    }
    text.append(field.substr(start));
    return text;
}

} // namespace Game::Config
