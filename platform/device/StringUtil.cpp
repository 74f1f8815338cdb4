/*
 * Turns text into an int or a float, all of it or not at all: outer blanks and one leading plus
 * are dropped, then the locale-independent std::from_chars must consume the rest. Empty text gives
 * 0; blanks alone, "12px" or an out-of-range number throw std::invalid_argument.
 */
#include "platform/device/StringUtil.h"

#include <charconv>
#include <stdexcept>
#include <system_error>

namespace {

std::string_view Trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

template <typename T> T ParseWhole(std::string_view original) {
    std::string_view text = Trim(original);
    // std::from_chars takes a minus but no plus, so "+5" has to lose its sign to read as 5.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        throw std::invalid_argument("not a number: \"" + std::string(original) + "\"");
    }
    return value;
}

} // namespace

int StringUtil::ToInt32(std::string_view text) {
    if (text.empty()) return 0;
    return ParseWhole<int>(text);
}

float StringUtil::ToSingle(std::string_view text) {
    if (text.empty()) return 0.0f;
    return ParseWhole<float>(text);
}
