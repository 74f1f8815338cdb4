#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace Engine {

// Built-in resources, loaded by path relative to the resources root (content/resources),
// without extension: "GameUIConfig/GameUIConfigHotel" finds GameUIConfigHotel.json, .txt, ...
// A missing resource is an empty result, never a crash.
class Resources {
public:
    static void SetRoot(const std::filesystem::path& root);
    static const std::filesystem::path& Root();

    // The file a resource path names (first match among the known extensions).
    static std::optional<std::filesystem::path> Find(std::string_view path);
    static std::optional<std::string> LoadText(std::string_view path);
    // Parsed JSON keeping member order; empty when missing or malformed (malformed is logged).
    static std::optional<nlohmann::ordered_json> LoadJson(std::string_view path);
};

} // namespace Engine
