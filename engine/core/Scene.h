#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"

namespace Engine {

class GameObject;

// Handle to a scene of the current world (a value; an unloaded scene's handle
// stays invalid for good). Scenes are created by the scene manager; the world keeps
// one untitled scene from the start so objects always have a scene.
class Scene {
public:
    Scene() = default;
    explicit Scene(int handle) : handle_(handle) {}

    int handle() const { return handle_; }
    bool IsValid() const;
    bool isLoaded() const;
    std::string name() const;
    std::string path() const;
    // Index in content/scenes/build.json; -1 for scenes that are not in the build list.
    int buildIndex() const;
    int rootCount() const;
    std::vector<Ref<GameObject>> GetRootGameObjects() const;

    bool operator==(const Scene&) const = default;

private:
    int handle_ = 0;
};

} // namespace Engine
