#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Vector2.h"
#include "engine/core/Vector4.h"

namespace Engine {

// What a renderer or an interface picture draws with, as data: the shader's name, its named
// floats and vectors, and the offset of its main texture (scrolling pictures, flowing lines).
// Headless nothing reads it but the game and its tests; the window front end may.
// A value: every renderer holds its own copy, so changing one never changes another.
class Material {
public:
    std::string shader; // empty: the default look
    Vector2 mainTextureOffset;

    bool HasProperty(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    // 0 when the material has no such float.
    float GetFloat(std::string_view name) const;
    void SetVector(std::string_view name, Vector4 value);
    // Zero when the material has no such vector.
    Vector4 GetVector(std::string_view name) const;

    const std::vector<std::pair<std::string, float>>& floats() const { return floats_; }
    const std::vector<std::pair<std::string, Vector4>>& vectors() const { return vectors_; }

    bool operator==(const Material&) const = default;

private:
    // Few properties per material: a list in the order they were set reads faster than a map.
    std::vector<std::pair<std::string, float>> floats_;
    std::vector<std::pair<std::string, Vector4>> vectors_;
};

} // namespace Engine
