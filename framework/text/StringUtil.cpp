#include "framework/text/StringUtil.h"

#include <charconv>
#include <cmath>
#include <type_traits>
#include <stdexcept>
#include <system_error>

namespace {

std::string_view Trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

// A decimal number and nothing else: no second sign after a "+", and (for floating types) no
// "nan", "inf" or "infinity" in any spelling, which from_chars would take.
template <typename T> T ParseWhole(std::string_view original) {
    std::string_view text = Trim(original);
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        if (!text.empty() && (text.front() == '-' || text.front() == '+')) text = {};
    }
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    bool finite = true;
    if constexpr (std::is_floating_point_v<T>) finite = std::isfinite(value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || !finite) {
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
