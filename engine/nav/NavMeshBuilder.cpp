/*
 * Turns a list of boxes into a navigation mesh in one pass that stops at the first error. Bake
 * runs the size check, then makes triangles, the Recast configuration, the polygon and detail
 * meshes and the Detour tile, each step reading what the one before produced. Errors travel as
 * text, and an empty string means the step worked. The size check and the triangles place box
 * corners by the same table and formula and skip the same boxes, so the bounds checked are those
 * of the geometry baked.
 */
#include "engine/nav/NavMeshBuilder.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <limits>
#include <vector>

#include <DetourAlloc.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include "engine/core/Log.h"

namespace Engine {

namespace {

// Must share a bit with the include flags of the query filter in NavMeshData.cpp, or queries find
// no polygon.
constexpr unsigned short kWalkFlag = 1;
// Same number as RC_NULL_AREA, so it may be written only once the polygons exist and Recast has
// stopped reading areas as walkable or not.
constexpr unsigned char kWalkArea = 0;

// The triangles of all boxes, with the Recast area of each.
struct TriangleSoup {
    // Flat x, y, z values, so the vertex count is size() / 3.
    std::vector<float> vertices;
    // Three vertex indices per triangle: triangle t starts at t * 3.
    std::vector<int> triangles;
    // One entry per triangle, so its size is also the triangle count.
    std::vector<unsigned char> areas;
};

// Corners and faces of a box of half-size 1. Each face's normal (e0 x e1, the way Recast
// tests slopes) points outward, so only the top faces of floors count as walkable.
constexpr std::array<std::array<float, 3>, 8> kCorners{
    {{-1, -1, -1}, {1, -1, -1}, {1, -1, 1}, {-1, -1, 1}, {-1, 1, -1}, {1, 1, -1}, {1, 1, 1}, {-1, 1, 1}}};
// Index order decides the normal. Face {4, 6, 5} has edges (2, 0, 2) and (2, 0, 0), whose cross
// product (0, 4, 0) points up; swapping two indices would turn it down and make the top
// unwalkable.
constexpr std::array<std::array<int, 3>, 12> kFaces{{{4, 6, 5},
                                                     {4, 7, 6},
                                                     {0, 1, 2},
                                                     {0, 2, 3},
                                                     {0, 4, 5},
                                                     {0, 5, 1},
                                                     {1, 5, 6},
                                                     {1, 6, 2},
                                                     {2, 6, 7},
                                                     {2, 7, 3},
                                                     {3, 7, 4},
                                                     {3, 4, 0}}};

// Appends 8 corners and 12 triangles. Indices are shifted by the corners already stored: for a
// second box base is 24 / 3 = 8, so face {4, 6, 5} becomes {12, 14, 13}.
void AddBox(const NavBox& box, TriangleSoup& soup) {
    const int base = static_cast<int>(soup.vertices.size() / 3);
    const Vector3 half = box.size * 0.5f;
    for (const auto& corner : kCorners) {
        const Vector3 local{corner[0] * half.x, corner[1] * half.y, corner[2] * half.z};
        // Size is applied along the box's own axes before the rotation; the other order would skew
        // a turned box.
        const Vector3 world = box.center + box.rotation * local;
        soup.vertices.insert(soup.vertices.end(), {world.x, world.y, world.z});
    }
    for (const auto& face : kFaces) {
        soup.triangles.insert(soup.triangles.end(), {base + face[0], base + face[1], base + face[2]});
        // Every triangle starts unwalkable. Obstacles stay that way, and Triangulate marks floor
        // triangles afterwards.
        soup.areas.push_back(RC_NULL_AREA);
    }
}

// Puts floors and obstacles into one soup, since obstacles must be voxelised too in order to
// block. Only the triangles of walkable boxes go through the slope test, so an obstacle's flat top
// is not marked here.
TriangleSoup Triangulate(std::span<const NavBox> boxes, int& skipped, float walkableSlope,
                         rcContext& context) {
    TriangleSoup soup;
    for (const NavBox& box : boxes) {
        if (!box.IsValid()) {
            ++skipped;
            Log::Warning("navigation bake: a box with a non-finite or negative size is skipped");
            continue;
        }
        const std::size_t firstTriangle = soup.areas.size();
        AddBox(box, soup);
        if (box.kind != NavBox::Kind::Walkable) continue;
        const int count = static_cast<int>(soup.areas.size() - firstTriangle);
        // Indices count from the start of the soup, so all vertices are passed but only this box's
        // triangles. The test looks at slope, not at which face it is: with a 45 degree limit a
        // normal needs y above 0.71, so a floor tilted by 50 degrees has an unwalkable top (0.64)
        // and a walkable raised side (0.77).
        rcMarkWalkableTriangles(&context, walkableSlope, soup.vertices.data(),
                                static_cast<int>(soup.vertices.size() / 3),
                                &soup.triangles[firstTriangle * 3], count, &soup.areas[firstTriangle]);
    }
    return soup;
}

// Converts the settings from world units to whole cells. The soup must hold at least one vertex,
// because the bounds start from the first one; Bake makes sure of that.
rcConfig MakeConfig(const NavMeshBuildSettings& s, const TriangleSoup& soup) {
    rcConfig config{};
    config.cs = s.cellSize;
    config.ch = s.cellHeight;
    config.walkableSlopeAngle = s.agentMaxSlope;
    // Height and radius round up and climb rounds down, so rounding never lets an agent through a
    // gap too small or up a step too high. The defaults give 40 cells of height, 8 of climb and 3
    // of radius.
    config.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / s.cellHeight));
    config.walkableClimb = static_cast<int>(std::floor(s.agentMaxClimb / s.cellHeight));
    config.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / s.cellSize));
    config.maxEdgeLen = static_cast<int>(s.edgeMaxLength / s.cellSize);
    config.maxSimplificationError = s.edgeMaxError;
    // Recast wants areas in cells, while the settings give a width: 2 across becomes 4 cells, and
    // 20 becomes 400.
    config.minRegionArea = static_cast<int>(s.regionMinSize * s.regionMinSize);
    config.mergeRegionArea = static_cast<int>(s.regionMergeSize * s.regionMergeSize);
    config.maxVertsPerPoly = DT_VERTS_PER_POLYGON;
    // A distance of 0 turns off the extra height samples; otherwise cells become world units, 6 *
    // 0.1 = 0.6 by default.
    config.detailSampleDist = s.detailSampleDistance < 0.9f ? 0.0f : s.cellSize * s.detailSampleDistance;
    config.detailSampleMaxError = s.cellHeight * s.detailSampleMaxError;
    rcCalcBounds(soup.vertices.data(), static_cast<int>(soup.vertices.size() / 3), config.bmin, config.bmax);
    // Needs the bounds from the line above.
    rcCalcGridSize(config.bmin, config.bmax, config.cs, &config.width, &config.height);
    return config;
}

// Owners of the Recast intermediate results.
struct Heightfield {
    // The allocation can fail, so BuildPolygons tests value before using it. The destructor frees
    // it on each early return; a copy of the struct would free it twice, so these owners are
    // passed by reference.
    rcHeightfield* value = rcAllocHeightfield();
    ~Heightfield() { rcFreeHeightField(value); }
};
struct CompactHeightfield {
    rcCompactHeightfield* value = rcAllocCompactHeightfield();
    ~CompactHeightfield() { rcFreeCompactHeightfield(value); }
};
struct ContourSet {
    rcContourSet* value = rcAllocContourSet();
    ~ContourSet() { rcFreeContourSet(value); }
};
struct PolyMesh {
    rcPolyMesh* value = rcAllocPolyMesh();
    ~PolyMesh() { rcFreePolyMesh(value); }
};
struct PolyMeshDetail {
    rcPolyMeshDetail* value = rcAllocPolyMeshDetail();
    ~PolyMeshDetail() { rcFreePolyMeshDetail(value); }
};

// Voxelises the soup and builds the polygon and detail meshes; the error text when it fails.
std::string BuildPolygons(rcContext& context, const rcConfig& config, TriangleSoup& soup, PolyMesh& polys,
                          PolyMeshDetail& detail) {
    // The order is fixed: each stage reads the previous one's output. The grids and contours die
    // on return; only polys and detail, owned by the caller, live on.
    Heightfield solid;
    if (!solid.value || !rcCreateHeightfield(&context, *solid.value, config.width, config.height, config.bmin,
                                             config.bmax, config.cs, config.ch))
        return "the voxel grid could not be made";
    // Where spans merge with tops no more than walkableClimb apart, the result is walkable if
    // either was. With the default of 8 cells (0.4 units), a low obstacle resting on a floor can
    // therefore be stepped on.
    if (!rcRasterizeTriangles(&context, soup.vertices.data(), static_cast<int>(soup.vertices.size() / 3),
                              soup.triangles.data(), soup.areas.data(), static_cast<int>(soup.areas.size()),
                              *solid.value, config.walkableClimb))
        return "the boxes could not be voxelised";
    // This filter can make spans walkable again, so it runs before the two that take walkability
    // away at ledges and under low ceilings; run later, it could undo their work.
    rcFilterLowHangingWalkableObstacles(&context, config.walkableClimb, *solid.value);
    rcFilterLedgeSpans(&context, config.walkableHeight, config.walkableClimb, *solid.value);
    rcFilterWalkableLowHeightSpans(&context, config.walkableHeight, *solid.value);

    CompactHeightfield compact;
    if (!compact.value || !rcBuildCompactHeightfield(&context, config.walkableHeight, config.walkableClimb,
                                                     *solid.value, *compact.value))
        return "the walkable voxels could not be compacted";
    // Must come before the regions are built, so that they cover only places where the agent's
    // centre may stand. With a radius of 3 cells, a passage 6 cells wide loses 3 on each side and
    // closes.
    if (!rcErodeWalkableArea(&context, config.walkableRadius, *compact.value))
        return "the walls could not be widened by the agent radius";
    // The regions grow from the distance field, so it is built first. The border size is 0 because
    // the whole mesh is one tile without neighbours.
    if (!rcBuildDistanceField(&context, *compact.value) ||
        !rcBuildRegions(&context, *compact.value, 0, config.minRegionArea, config.mergeRegionArea))
        return "the walkable regions could not be found";
    ContourSet contours;
    if (!contours.value || !rcBuildContours(&context, *compact.value, config.maxSimplificationError,
                                            config.maxEdgeLen, *contours.value))
        return "the region outlines could not be traced";
    // Reached when floors were marked but nothing survived, for example a floor narrower than the
    // agent; Bake reports the case of no marked triangle itself.
    if (contours.value->nconts == 0) return "no walkable surface";
    if (!polys.value || !rcBuildPolyMesh(&context, *contours.value, config.maxVertsPerPoly, *polys.value))
        return "the polygons could not be made";
    // Still reads the compact grid, which holds the heights that the simplified polygons lost.
    if (!detail.value ||
        !rcBuildPolyMeshDetail(&context, *polys.value, *compact.value, config.detailSampleDist,
                               config.detailSampleMaxError, *detail.value))
        return "the surface heights could not be sampled";
    return {};
}

std::unique_ptr<NavMeshData> ToDetour(const NavMeshBuildSettings& s, const rcConfig& config,
                                      rcPolyMesh& polys, rcPolyMeshDetail& detail, std::string& error,
                                      std::vector<unsigned char>& tile) {
    for (int i = 0; i < polys.npolys; ++i) {
        // Recast marks the surface with its own walkable area; the game's queries use area 0
        // and need a non-zero flag on every polygon.
        polys.areas[i] = kWalkArea;
        polys.flags[i] = kWalkFlag;
    }
    // Zeroed fields mean no off-mesh links and a tile at grid position 0, 0.
    dtNavMeshCreateParams params{};
    params.verts = polys.verts;
    params.vertCount = polys.nverts;
    params.polys = polys.polys;
    params.polyAreas = polys.areas;
    params.polyFlags = polys.flags;
    params.polyCount = polys.npolys;
    params.nvp = polys.nvp;
    params.detailMeshes = detail.meshes;
    params.detailVerts = detail.verts;
    params.detailVertsCount = detail.nverts;
    params.detailTris = detail.tris;
    params.detailTriCount = detail.ntris;
    // These three are in world units, unlike the cell counts of the same names in rcConfig.
    params.walkableHeight = s.agentHeight;
    params.walkableRadius = s.agentRadius;
    params.walkableClimb = s.agentMaxClimb;
    rcVcopy(params.bmin, polys.bmin);
    rcVcopy(params.bmax, polys.bmax);
    params.cs = config.cs;
    params.ch = config.ch;
    params.buildBvTree = true;
    unsigned char* data = nullptr;
    int size = 0;
    // Vertex indices in a tile are 16 bits wide, so a large or very detailed floor can fail here
    // although the voxel grid was accepted.
    if (!dtCreateNavMeshData(&params, &data, &size)) {
        error = "the mesh has too many polygons or vertices for one tile";
        return nullptr;
    }
    // Copied first, because FromTileData takes over data, frees it on failure, and Detour writes
    // links into it while loading. The copy stays filled even if loading fails, so success is
    // judged by the mesh.
    tile.assign(data, data + size);
    std::unique_ptr<NavMeshData> mesh = NavMeshData::FromTileData(data, size, polys.npolys);
    if (!mesh) error = "Detour refused the baked tile";
    return mesh;
}

} // namespace

// One or two zero sides are accepted, so a flat floor of size (5, 0, 5) is valid, while (0, 0, 0)
// is not.
bool NavBox::IsValid() const {
    const float values[] = {center.x, center.y,   center.z,   size.x,     size.y,
                            size.z,   rotation.x, rotation.y, rotation.z, rotation.w};
    for (float value : values) {
        if (!std::isfinite(value)) return false;
    }
    return size.x >= 0.0f && size.y >= 0.0f && size.z >= 0.0f && size.sqrMagnitude() > 0.0f;
}

std::string NavMeshBuilder::CheckBounds(std::span<const NavBox> boxes, const NavMeshBuildSettings& settings) {
    // Starts inside out, so the first corner replaces both ends.
    Vector3 low{std::numeric_limits<float>::max(), std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
    Vector3 high = low * -1.0f;
    bool any = false;
    for (const NavBox& box : boxes) {
        if (!box.IsValid()) continue;
        const Vector3 half = box.size * 0.5f;
        for (const auto& corner : kCorners) {
            const Vector3 world = box.center + box.rotation * Vector3{corner[0] * half.x, corner[1] * half.y,
                                                                      corner[2] * half.z};
            low = {std::min(low.x, world.x), std::min(low.y, world.y), std::min(low.z, world.z)};
            high = {std::max(high.x, world.x), std::max(high.y, world.y), std::max(high.z, world.z)};
        }
        any = true;
    }
    // Without a valid box the extent would be minus infinity and read as unbounded. Empty is
    // returned instead, and Bake then reports that there is no walkable box.
    if (!any) return {};
    const Vector3 extent = high - low;
    // Rounds up so that 400.2 against a limit of 400 reads 401. The cap keeps the conversion to
    // long long in range.
    const auto metres = [](float value) {
        return std::isfinite(value) && value < 1e12f ? std::to_string(static_cast<long long>(std::ceil(value)))
                                                     : std::string("unbounded");
    };
    // Finite boxes can still have corners that overflow to infinity, hence the separate test.
    if (!std::isfinite(extent.x) || !std::isfinite(extent.z) || extent.x > settings.maxExtent ||
        extent.z > settings.maxExtent)
        return "the boxes span " + metres(extent.x) + " by " + metres(extent.z) + " m, more than the " +
               metres(settings.maxExtent) + " m allowed";
    if (!std::isfinite(extent.y) || extent.y > settings.maxHeight)
        return "the boxes rise " + metres(extent.y) + " m, more than the " + metres(settings.maxHeight) + " m allowed";
    // Counted in double, since the product could overflow an int. With 0.1 cells a 200 by 200
    // floor gives 2000 * 2000 = 4,000,000 and just fits, so a square floor meets this limit well
    // before maxExtent.
    const double columns = std::ceil(static_cast<double>(extent.x) / settings.cellSize) *
                           std::ceil(static_cast<double>(extent.z) / settings.cellSize);
    if (!(columns <= static_cast<double>(settings.maxVoxelColumns)))
        return "the grid would hold " + std::to_string(static_cast<long long>(columns)) + " voxel columns, more than the " +
               std::to_string(settings.maxVoxelColumns) + " allowed";
    return {};
}

NavMeshBuilder::Result NavMeshBuilder::Bake(std::span<const NavBox> boxes,
                                            const NavMeshBuildSettings& settings) {
    const auto started = std::chrono::steady_clock::now();
    Result result;
    // Done before anything is allocated, as grid memory grows with the area. A bake refused here
    // leaves skippedBoxes at 0.
    if (std::string tooLarge = CheckBounds(boxes, settings); !tooLarge.empty()) {
        result.error = std::move(tooLarge);
        result.milliseconds =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
        return result;
    }
    // False turns off Recast's own logging and timers.
    rcContext context(false);
    TriangleSoup soup = Triangulate(boxes, result.skippedBoxes, settings.agentMaxSlope, context);
    // Looks at the marked triangles, not the box kinds, so floors that are too steep count as
    // none. It also keeps an empty soup away from MakeConfig.
    const bool anyWalkable = std::any_of(soup.areas.begin(), soup.areas.end(),
                                         [](unsigned char area) { return area != RC_NULL_AREA; });
    if (!anyWalkable) {
        result.error = "no walkable box";
    } else {
        const rcConfig config = MakeConfig(settings, soup);
        // Widened before multiplying, so the product is not computed in int.
        result.voxelColumns = static_cast<long long>(config.width) * config.height;
        // Owned here because ToDetour reads both after BuildPolygons has returned.
        PolyMesh polys;
        PolyMeshDetail detail;
        result.error = BuildPolygons(context, config, soup, polys, detail);
        if (result.error.empty())
            result.mesh = ToDetour(settings, config, *polys.value, *detail.value, result.error, result.tile);
    }
    result.milliseconds =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
    return result;
}

} // namespace Engine
