/*
 * Turns extensionless resource paths into files below a root folder and loads them as bytes, text,
 * JSON or a picture size. Every load goes through Find, which refuses absolute paths and ".."
 * segments and then tries the known extensions. LoadJson builds on LoadText and PictureSize on
 * LoadBytes, so a refused or missing path comes back as an empty result from all of them.
 */
#include "engine/assets/Resources.h"

#include "engine/core/Log.h"
#include "engine/device/Application.h"
#include "engine/files/Files.h"
#include "engine/json/JsonLimits.h"

#include <array>
#include <cstdint>

namespace Engine {
namespace {

constexpr std::array<const char*, 10> kExtensions = {".json", ".txt", ".bytes", ".csv", ".xml",
                                                     ".png",  ".jpg", ".wav",   ".ogg", ".mp3"};

std::filesystem::path& ExplicitRoot() {
    static std::filesystem::path root;
    return root;
}

// Whole segments are compared, so "a/../b" is refused while "a..b" passes.
bool IsInsideRoot(std::string_view path) {
    const std::filesystem::path relative(path);
    if (path.empty() || relative.is_absolute()) return false;
    for (const auto& segment : relative) {
        if (segment == "..") return false;
    }
    return true;
}

} // namespace

void Resources::SetRoot(const std::filesystem::path& root) {
    ExplicitRoot() = root;
}

// An empty explicit root means none was set, so SetRoot with an empty path brings back the
// default. The default is computed on each call and so follows a changed content path.
const std::filesystem::path& Resources::Root() {
    if (!ExplicitRoot().empty()) return ExplicitRoot();
    static std::filesystem::path fallback;
    fallback = Application::contentPath() / "resources";
    return fallback;
}

std::optional<std::filesystem::path> Resources::Find(std::string_view path) {
    if (!IsInsideRoot(path)) {
        Log::Error("resources: refused path '" + std::string(path) + "' (empty, absolute or with '..')");
        return std::nullopt;
    }
    const std::filesystem::path base = Root() / std::filesystem::path(path);
    for (const char* extension : kExtensions) {
        std::filesystem::path candidate = base;
        // Appends to the file name rather than replacing an extension, so "v1.2" becomes
        // "v1.2.json".
        candidate += extension;
        if (Files::IsFile(candidate)) return candidate;
    }
    return std::nullopt;
}

std::optional<Bytes> Resources::LoadBytes(std::string_view path) {
    const std::optional<std::filesystem::path> file = Find(path);
    return file ? Files::ReadBytes(*file) : std::nullopt;
}

std::optional<std::string> Resources::LoadText(std::string_view path) {
    const std::optional<std::filesystem::path> file = Find(path);
    return file ? Files::ReadText(*file) : std::nullopt;
}

std::optional<nlohmann::ordered_json> Resources::LoadJson(std::string_view path) {
    const std::optional<std::string> text = LoadText(path);
    if (!text) return std::nullopt;
    std::string why;
    std::optional<nlohmann::ordered_json> json = JsonLimits::Parse<nlohmann::ordered_json>(*text, JsonLimits::kScene, why);
    if (!json) Log::Error("resources: malformed JSON in '" + std::string(path) + "': " + why);
    return json;
}

std::optional<Vector2> Resources::PictureSize(std::string_view path) {
    const std::optional<Bytes> bytes = LoadBytes(path);
    // A PNG starts with its 8-byte signature and the IHDR chunk: width and height, big-endian,
    // at bytes 16 and 20.
    static constexpr std::array<unsigned char, 8> kPngSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    // 24 bytes cover the last one read: the height takes bytes 20 to 23.
    if (!bytes || bytes->size() < 24) return std::nullopt;
    const auto at = [&bytes](std::size_t i) { return static_cast<unsigned char>((*bytes)[i]); };
    for (std::size_t i = 0; i < kPngSignature.size(); ++i)
        if (at(i) != kPngSignature[i]) return std::nullopt;
    // The first byte is the highest: 00 00 01 00 gives 256.
    const auto word = [&at](std::size_t i) {
        return (std::uint32_t{at(i)} << 24) | (std::uint32_t{at(i + 1)} << 16) | (std::uint32_t{at(i + 2)} << 8) |
               std::uint32_t{at(i + 3)};
    };
    return Vector2(static_cast<float>(word(16)), static_cast<float>(word(20)));
}

} // namespace Engine
