#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace Engine::JsonLimits {

// What a JSON text from outside the build may hold before it is parsed. The depth bound keeps
// every recursive walk over the parsed tree (copies, dumps, the scene builder) far inside the
// stack; the size bound keeps a hostile file from taking the memory.
struct Limits {
    std::size_t maxBytes = 0;
    int maxDepth = 0; // arrays and objects nested in one another, the outermost counting 1
};

// The inputs the game reads: small settings files, the content catalog, scenes and templates
// (built in or from downloaded bundles) and the saved model.
inline constexpr Limits kSettings{std::size_t{256} << 10, 16};
inline constexpr Limits kCatalog{std::size_t{4} << 20, 16};
inline constexpr Limits kScene{std::size_t{32} << 20, 128};
inline constexpr Limits kSave{std::size_t{8} << 20, 32};

// Why the text exceeds the limits (checked in one pass, without parsing), or none when it fits.
std::optional<std::string> Exceeded(std::string_view text, const Limits& limits);

// Parses a text that fits the limits. None, with the reason in `error`, when it does not fit
// or is no JSON; nothing throws.
template <class Json> std::optional<Json> Parse(std::string_view text, const Limits& limits, std::string& error) {
    if (std::optional<std::string> exceeded = Exceeded(text, limits)) {
        error = std::move(*exceeded);
        return std::nullopt;
    }
    Json parsed = Json::parse(text.begin(), text.end(), nullptr, false);
    if (parsed.is_discarded()) {
        error = "it is no valid JSON";
        return std::nullopt;
    }
    return parsed;
}

} // namespace Engine::JsonLimits
