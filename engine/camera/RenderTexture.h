#pragma once

#include <string>

namespace Engine {

// A picture a camera draws into instead of the screen (the world map's camera feeds the
// map window this way). Headless it is a record: a name and a size in pixels.
struct RenderTexture {
    std::string name;
    int width = 0;
    int height = 0;

    bool operator==(const RenderTexture&) const = default;
};

} // namespace Engine
