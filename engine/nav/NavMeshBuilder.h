#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/nav/NavBox.h"
#include "engine/nav/NavMeshBuildSettings.h"
#include "engine/nav/NavMeshData.h"

namespace Engine {

// Bakes a navigation mesh from boxes with Recast: the tops of walkable boxes become the
// surface, obstacle boxes cut it, walls are kept an agent radius away. Every polygon gets
// the walk flag (Detour's queries find nothing on polygons without flags).
class NavMeshBuilder {
public:
    struct Result {
        std::unique_ptr<NavMeshData> mesh; // null when the bake failed
        std::vector<unsigned char> tile;   // the mesh's Detour tile data, to keep the bake
        std::string error;                 // why it failed
        int skippedBoxes = 0;              // non-finite or negative boxes left out (each logged)
        double milliseconds = 0.0;         // wall-clock time of the bake
    };

    static Result Bake(std::span<const NavBox> boxes, const NavMeshBuildSettings& settings = {});
};

} // namespace Engine
