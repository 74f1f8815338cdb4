#pragma once

namespace Engine {

// How the navigation mesh is baked: the agent it is made for and the voxel grid.
// Defaults fit the hotel's characters (a person about 2 units tall, 0.3 wide).
struct NavMeshBuildSettings {
    // Scene layers read by the bake: box colliders on the floor layer are walked on,
    // those on the obstacle layer block the way.
    static constexpr int kFloorLayer = 8;
    static constexpr int kObstacleLayer = 9;

    float cellSize = 0.1f; // voxel width and depth
    float cellHeight = 0.05f;
    float agentRadius = 0.3f; // walls are kept this far from the agents' centre
    float agentHeight = 2.0f;
    float agentMaxClimb = 0.4f;
    float agentMaxSlope = 45.0f; // degrees
    float regionMinSize = 2.0f;  // islands smaller than this many cells across are dropped
    float regionMergeSize = 20.0f;
    float edgeMaxLength = 12.0f;
    float edgeMaxError = 1.3f;
    float detailSampleDistance = 6.0f; // in cells
    float detailSampleMaxError = 1.0f; // in cell heights

    // What a bake takes on: past these it is refused before any voxel is made (a hotel spans
    // well under a hundred metres; a 1.5 km floor would take seconds and gigabytes).
    float maxExtent = 400.0f;                 // metres across the boxes on x or z
    float maxHeight = 200.0f;                 // metres from the lowest box to the highest
    long long maxVoxelColumns = 4'000'000LL;  // cells of the grid (width x depth)
};

} // namespace Engine
