#pragma once

#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace Engine {

// An object template (the saved tree an Instantiate copies), named by its path without
// extension: "Prefabs/Guest" is content/templates/Prefabs/Guest.json, else the built-in
// resource of that path. A missing or malformed template is an empty one (logged).
class Template {
public:
    Template() = default;
    explicit Template(std::string path) : path_(std::move(path)) {}

    // Reads the template now (parsed files are kept for the run).
    static Template Load(std::string_view path);
    // A template from a JSON object tree in memory (tests, clones).
    static Template FromJson(nlohmann::ordered_json tree, std::string path = {});

    const std::string& path() const { return path_; }
    // The object tree; loads on first use. Null when the template is missing.
    const nlohmann::ordered_json* tree() const;
    bool IsValid() const { return tree() != nullptr; }
    bool operator==(const Template& other) const { return path_ == other.path_; }

private:
    std::string path_;
    mutable std::shared_ptr<const nlohmann::ordered_json> tree_;
    mutable bool looked_ = false;
};

} // namespace Engine
