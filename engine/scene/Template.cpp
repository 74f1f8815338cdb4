/*
 * Finds, parses and keeps template files. A Template holds only a path until tree() is first
 * called; that call goes through Locate, which picks the file, and ReadFile, which parses it or
 * returns the copy in the shared cache. Templates of the same file therefore share one read-only
 * tree.
 */
#include "engine/scene/Template.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/device/Application.h"
#include "engine/json/JsonLimits.h"

namespace Engine {
namespace {

using Json = nlohmann::ordered_json;

// Compares whole path parts, so "a/../b" is refused while "a..b" passes.
bool IsSafeRelativePath(std::string_view path) {
    const std::filesystem::path relative(path);
    if (path.empty() || relative.is_absolute()) return false;
    for (const auto& part : relative) {
        if (part == "..") return false;
    }
    return true;
}

// Parsed templates by file, kept for the run (templates do not change while it runs).
std::map<std::string, std::shared_ptr<const Json>>& Cache() {
    static std::map<std::string, std::shared_ptr<const Json>> cache;
    return cache;
}

// The key is the normalised path, so "a/./b.json" and "a/b.json" share an entry. Failures are not
// cached: another Template naming the file tries it again.
std::shared_ptr<const Json> ReadFile(const std::filesystem::path& file) {
    const std::string key = file.lexically_normal().string();
    if (auto cached = Cache().find(key); cached != Cache().end()) return cached->second;
    std::ifstream in(file, std::ios::binary);
    if (!in) return nullptr;
    std::stringstream text;
    text << in.rdbuf();
    std::string why;
    std::optional<Json> tree = JsonLimits::Parse<Json>(text.str(), JsonLimits::kScene, why);
    if (!tree || !tree->is_object()) {
        Log::Error("template " + file.string() + " is not a JSON object" + (tree ? "" : " (" + why + ")"));
        return nullptr;
    }
    auto shared = std::make_shared<const Json>(std::move(*tree));
    Cache()[key] = shared;
    return shared;
}

// The templates folder wins over the built-in resources. A malformed file there gives null and
// does not fall back to the resource.
std::shared_ptr<const Json> Locate(std::string_view path) {
    if (!IsSafeRelativePath(path)) {
        Log::Error("template path refused: \"" + std::string(path) + "\"");
        return nullptr;
    }
    const std::filesystem::path inTemplates =
        Application::contentPath() / "templates" / (std::string(path) + ".json");
    if (std::filesystem::exists(inTemplates)) return ReadFile(inTemplates);
    if (const auto resource = Resources::Find(path); resource && resource->extension() == ".json") {
        return ReadFile(*resource);
    }
    Log::Warning("template not found: \"" + std::string(path) + "\"");
    return nullptr;
}

} // namespace

Template Template::Load(std::string_view path) {
    Template loaded{std::string(path)};
    loaded.tree();
    return loaded;
}

Template Template::FromJson(nlohmann::ordered_json tree, std::string path) {
    Template made{std::move(path)};
    made.tree_ = std::make_shared<const Json>(std::move(tree));
    // Marks the lookup as done, so a given path serves as a name and is never searched for.
    made.looked_ = true;
    return made;
}

const nlohmann::ordered_json* Template::tree() const {
    if (!looked_) {
        // Set before the search, so a failed one is not repeated or logged again by this instance.
        looked_ = true;
        if (!path_.empty()) tree_ = Locate(path_);
    }
    return tree_.get();
}

} // namespace Engine
