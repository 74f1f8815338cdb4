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
        long long voxelColumns = 0;        // cells of the voxel grid (width x depth)
    };

    static Result Bake(std::span<const NavBox> boxes, const NavMeshBuildSettings& settings = {});
    // Why the boxes are too large to bake (their extent or voxel count past the settings'
    // bounds), or empty when they fit; a pass over the boxes, no voxels made.
    static std::string CheckBounds(std::span<const NavBox> boxes, const NavMeshBuildSettings& settings = {});
};

} // namespace Engine
