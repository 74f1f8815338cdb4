#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Vector2.h"
#include "engine/files/Bytes.h"

#include <nlohmann/json.hpp>

namespace Engine {

// Built-in resources, loaded by path relative to the resources root (content/resources),
// without extension: "GameUIConfig/GameUIConfigHotel" finds GameUIConfigHotel.json, .txt, ...
// A missing resource is an empty result, never a crash. Extensions are tried in the order
// .json .txt .bytes .csv .xml .png .jpg .wav .ogg .mp3; a path that is absolute or has a
// ".." segment is refused (logged), since parts of resource paths come from tables.
// The root defaults to Application::contentPath() / "resources".
class Resources {
public:
    static void SetRoot(const std::filesystem::path& root);
    static const std::filesystem::path& Root();

    // The file a resource path names (first match among the known extensions).
    static std::optional<std::filesystem::path> Find(std::string_view path);
    static std::optional<std::string> LoadText(std::string_view path);
    // Raw bytes (sounds, pictures, binary text assets).
    static std::optional<Bytes> LoadBytes(std::string_view path);
    // Parsed JSON keeping member order; empty when missing or malformed (malformed is logged).
    static std::optional<nlohmann::ordered_json> LoadJson(std::string_view path);
    // The pixel size (width, height) of a picture resource (.png, read from its header only);
    // empty when missing or not a picture.
    static std::optional<Vector2> PictureSize(std::string_view path);
};

} // namespace Engine
