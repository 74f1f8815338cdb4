#pragma once

#include <string>

namespace Game {

// A picture of the built-in resources, named by its resource path (what an Image's sprite holds).
struct Sprite {
    std::string path;
};

} // namespace Game
