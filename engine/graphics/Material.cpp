#include "engine/graphics/Material.h"

#include <algorithm>

namespace Engine {
namespace {

template <class V> auto FindNamed(std::vector<std::pair<std::string, V>>& list, std::string_view name) {
    return std::find_if(list.begin(), list.end(), [name](const auto& entry) { return entry.first == name; });
}

template <class V>
auto FindNamed(const std::vector<std::pair<std::string, V>>& list, std::string_view name) {
    return std::find_if(list.begin(), list.end(), [name](const auto& entry) { return entry.first == name; });
}

template <class V> void SetNamed(std::vector<std::pair<std::string, V>>& list, std::string_view name, V value) {
    if (auto found = FindNamed(list, name); found != list.end())
        found->second = value;
    else
        list.emplace_back(std::string(name), value);
}

} // namespace

bool Material::HasProperty(std::string_view name) const {
    return FindNamed(floats_, name) != floats_.end() || FindNamed(vectors_, name) != vectors_.end();
}

void Material::SetFloat(std::string_view name, float value) {
    SetNamed(floats_, name, value);
}

float Material::GetFloat(std::string_view name) const {
    auto found = FindNamed(floats_, name);
    return found == floats_.end() ? 0.0f : found->second;
}

void Material::SetVector(std::string_view name, Vector4 value) {
    SetNamed(vectors_, name, value);
}

Vector4 Material::GetVector(std::string_view name) const {
    auto found = FindNamed(vectors_, name);
    return found == vectors_.end() ? Vector4{} : found->second;
}

} // namespace Engine
