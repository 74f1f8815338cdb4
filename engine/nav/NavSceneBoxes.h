#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/nav/NavBox.h"

namespace Engine {

// The navigation boxes of a scene being built: every enabled BoxCollider that is not a
// trigger, on the floor layer (walkable) or the obstacle layer, in world space. Objects the
// file builds inactive below a root are left out; the roots themselves count as active (the
// loader holds them inactive until the scene wakes).
class NavSceneBoxes {
public:
    static std::vector<NavBox> Collect(const std::vector<Ref<GameObject>>& roots);
};

} // namespace Engine
