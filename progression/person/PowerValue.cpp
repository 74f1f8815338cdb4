/*
 * Reads a bonus written as text and turns it into a label. Text relies on Parse to tell fractions,
 * shown as percentages, from whole numbers and unreadable text, which keep their wording.
 */
#include "progression/person/PowerValue.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace Game::UI::Hud {

std::optional<double> PowerValue::Parse(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r')) text.remove_suffix(1);
    if (text.empty()) return std::nullopt;
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be consumed, so "5x" gives none, as do out-of-range numbers, infinity
    // and NaN.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::string PowerValue::Text(const std::string& text) {
    const std::optional<double> value = Parse(text);
    // "10" gives "+10", "0.05" gives "+5%" and "1.5" gives "+150%".
    if (!value || *value == std::trunc(*value)) return "+" + text;
    char percent[32];
    std::snprintf(percent, sizeof percent, "%.6g", *value * 100.0);
    return std::string("+") + percent + "%";
}

} // namespace Game::UI::Hud
