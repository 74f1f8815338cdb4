#include "engine/assets/Resources.h"

#include "engine/core/Log.h"
#include "engine/device/Application.h"
#include "engine/files/Files.h"

#include <array>

namespace Engine {
namespace {

constexpr std::array<const char*, 10> kExtensions = {".json", ".txt", ".bytes", ".csv", ".xml",
                                                     ".png",  ".jpg", ".wav",   ".ogg", ".mp3"};

std::filesystem::path& ExplicitRoot() {
    static std::filesystem::path root;
    return root;
}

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
    try {
        return nlohmann::ordered_json::parse(*text);
    } catch (const nlohmann::json::parse_error& error) {
        Log::Error("resources: malformed JSON in '" + std::string(path) + "': " + error.what());
        return std::nullopt;
    }
}

} // namespace Engine
