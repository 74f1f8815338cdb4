/*
 * Loads a Detour tile into a mesh with its query object and answers nearest-point, path and
 * movement questions on it. FindNearest turns a point into a polygon reference, which the path and
 * movement calls then take as their start. The query and the path buffer are shared and
 * overwritten even by const methods, so calls on one object must not overlap.
 */
#include "engine/nav/NavMeshData.h"

#include <cstring>
#include <type_traits>

#include <DetourAlloc.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include "engine/core/Log.h"

namespace Engine {

// polys_ is handed to Detour as an array of dtPolyRef, so a build with 64-bit references must stop
// here.
static_assert(std::is_same_v<dtPolyRef, NavMeshData::PolyRef>,
              "Detour is built with 32-bit polygon references");

namespace {

// Bounds one path search; when the nodes run out, the path ends early and comes back partial.
constexpr int kMaxQueryNodes = 4096;
constexpr int kMaxPathPolys = 512;
constexpr int kMaxCorners = 256;
constexpr int kMaxVisited = 16;
// Must match the flag the bake writes on polygons.
constexpr unsigned short kWalkFlag = 1;

// Detour reads and writes three floats in a row, so x, y and z must stay adjacent in Vector3.
float* Raw(Vector3& v) {
    return &v.x;
}

} // namespace

void NavMeshData::MeshDeleter::operator()(dtNavMesh* mesh) const {
    dtFreeNavMesh(mesh);
}

void NavMeshData::QueryDeleter::operator()(dtNavMeshQuery* query) const {
    dtFreeNavMeshQuery(query);
}

// Defined here, where dtQueryFilter is a complete type. Members go in reverse order, so the query
// is destroyed before the mesh it points to.
NavMeshData::~NavMeshData() = default;

// Owns data from the call on, even when it returns null: until the mesh accepts the tile it is
// freed by hand, afterwards by the mesh.
std::unique_ptr<NavMeshData> NavMeshData::FromTileData(unsigned char* data, int size, int polygonCount) {
    std::unique_ptr<NavMeshData> result(new NavMeshData());
    result->mesh_.reset(dtAllocNavMesh());
    if (!result->mesh_ || dtStatusFailed(result->mesh_->init(data, size, DT_TILE_FREE_DATA))) {
        dtFree(data); // a mesh that refused the tile did not take it
        Log::Error("navigation mesh: the baked tile could not be loaded");
        return nullptr;
    }
    result->query_.reset(dtAllocNavMeshQuery());
    if (!result->query_ || dtStatusFailed(result->query_->init(result->mesh_.get(), kMaxQueryNodes))) {
        Log::Error("navigation mesh: the query could not be made");
        return nullptr;
    }
    result->filter_ = std::make_unique<dtQueryFilter>();
    result->filter_->setIncludeFlags(kWalkFlag);
    result->filter_->setExcludeFlags(0);
    result->polygonCount_ = polygonCount;
    // Sized once, so FindPath can fill it without allocating.
    result->polys_.resize(kMaxPathPolys);
    return result;
}

std::unique_ptr<NavMeshData> NavMeshData::FromTileBytes(std::span<const unsigned char> bytes, int polygonCount) {
    if (bytes.empty()) return nullptr;
    // Must come from dtAlloc, because the mesh releases it with dtFree.
    auto* data = static_cast<unsigned char*>(dtAlloc(static_cast<int>(bytes.size()), DT_ALLOC_PERM));
    if (data == nullptr) return nullptr;
    std::memcpy(data, bytes.data(), bytes.size());
    return FromTileData(data, static_cast<int>(bytes.size()), polygonCount);
}

// Detour can succeed with ref still 0 when the box holds no polygon, so test the result before
// using nearest.
NavMeshData::PolyRef NavMeshData::FindNearest(Vector3 point, Vector3 halfExtents, Vector3& nearest) const {
    dtPolyRef ref = 0;
    if (dtStatusFailed(
            query_->findNearestPoly(Raw(point), Raw(halfExtents), filter_.get(), &ref, Raw(nearest))))
        return 0;
    return ref;
}

void NavMeshData::FindPath(PolyRef startRef, Vector3 start, PolyRef endRef, Vector3 end,
                           NavMeshPath& path) const {
    // Cleared first, so each early return leaves an invalid path without corners.
    path.ClearCorners();
    int count = 0;
    const dtStatus status = query_->findPath(startRef, endRef, Raw(start), Raw(end), filter_.get(),
                                             polys_.data(), &count, kMaxPathPolys);
    if (dtStatusFailed(status) || count == 0) return;
    // Detour also succeeds when it only gets near the target or fills the 512 entries, so the last
    // polygon is compared with the wanted one.
    const bool reachesEnd = polys_[count - 1] == endRef && !dtStatusDetail(status, DT_BUFFER_TOO_SMALL);
    Vector3 goal = end;
    if (!reachesEnd) {
        // The walk ends at the reachable point nearest to the target.
        if (dtStatusFailed(query_->closestPointOnPoly(polys_[count - 1], Raw(end), Raw(goal), nullptr)))
            return;
    }
    float corners[kMaxCorners * 3];
    int cornerCount = 0;
    // Pulls the chain of polygons into the few points where the route bends.
    if (dtStatusFailed(query_->findStraightPath(Raw(start), Raw(goal), polys_.data(), count, corners, nullptr,
                                                nullptr, &cornerCount, kMaxCorners)))
        return;
    path.corners.reserve(static_cast<std::size_t>(cornerCount));
    for (int i = 0; i < cornerCount; ++i)
        path.corners.emplace_back(corners[i * 3], corners[i * 3 + 1], corners[i * 3 + 2]);
    path.status = reachesEnd ? NavMeshPathStatus::PathComplete : NavMeshPathStatus::PathPartial;
}

NavMeshData::PolyRef NavMeshData::MoveAlongSurface(PolyRef startRef, Vector3 start, Vector3 target,
                                                   Vector3& reached) const {
    dtPolyRef visited[kMaxVisited];
    int visitedCount = 0;
    if (dtStatusFailed(query_->moveAlongSurface(startRef, Raw(start), Raw(target), filter_.get(),
                                                Raw(reached), visited, &visitedCount, kMaxVisited)) ||
        visitedCount == 0) {
        // On failure the agent stays where it was.
        reached = start;
        return startRef;
    }
    const dtPolyRef endRef = visited[visitedCount - 1];
    float height = reached.y;
    // The move itself does not follow the surface height, so it is read from the detail mesh; if
    // that fails, the old value stays.
    if (dtStatusSucceed(query_->getPolyHeight(endRef, Raw(reached), &height))) reached.y = height;
    return endRef;
}

bool NavMeshData::IsValid(PolyRef ref) const {
    return ref != 0 && mesh_->isValidPolyRef(ref);
}

} // namespace Engine
