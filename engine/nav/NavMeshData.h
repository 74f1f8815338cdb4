#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/Vector3.h"
#include "engine/nav/NavMeshPath.h"

class dtNavMesh;
class dtNavMeshQuery;
class dtQueryFilter;

namespace Engine {

// A baked navigation mesh and the one query object that reads it (Detour). Made by
// NavMeshBuilder; NavMesh keeps the current one. Every query is deterministic.
class NavMeshData {
public:
    using PolyRef = std::uint32_t; // Detour's polygon reference (32-bit build)

    // Takes the Detour tile data made by the bake (allocated with dtAlloc); null on failure.
    static std::unique_ptr<NavMeshData> FromTileData(unsigned char* data, int size, int polygonCount);
    // The same from a copy of such tile data (a kept bake); null on failure.
    static std::unique_ptr<NavMeshData> FromTileBytes(std::span<const unsigned char> bytes, int polygonCount);
    ~NavMeshData();
    NavMeshData(const NavMeshData&) = delete;
    NavMeshData& operator=(const NavMeshData&) = delete;

    int polygonCount() const { return polygonCount_; }

    // The polygon nearest to point within halfExtents (a box around it) and the closest
    // point on it; 0 when there is none.
    PolyRef FindNearest(Vector3 point, Vector3 halfExtents, Vector3& nearest) const;
    // Corners from start to end (each already mapped onto a polygon).
    void FindPath(PolyRef startRef, Vector3 start, PolyRef endRef, Vector3 end, NavMeshPath& path) const;
    // Walks from start (on startRef) toward target along the surface, stopping at walls;
    // returns the polygon reached and writes the point reached, at the mesh's height.
    PolyRef MoveAlongSurface(PolyRef startRef, Vector3 start, Vector3 target, Vector3& reached) const;
    bool IsValid(PolyRef ref) const;

private:
    NavMeshData() = default;

    struct MeshDeleter {
        void operator()(dtNavMesh* mesh) const;
    };
    struct QueryDeleter {
        void operator()(dtNavMeshQuery* query) const;
    };
    std::unique_ptr<dtNavMesh, MeshDeleter> mesh_;
    std::unique_ptr<dtNavMeshQuery, QueryDeleter> query_;
    std::unique_ptr<dtQueryFilter> filter_;
    int polygonCount_ = 0;
    // Scratch for the queries (main thread only).
    mutable std::vector<PolyRef> polys_;
};

} // namespace Engine
