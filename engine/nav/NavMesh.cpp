/*
 * Owns the one current mesh and answers position and path queries against it. Bake and Clear are
 * where the mesh changes, and both raise the generation, by which agents notice that their polygon
 * references belong to an older mesh. BakeScene collects a scene's boxes and goes through Bake,
 * which takes a kept tile when the cache has one and runs the builder otherwise. The scene handle
 * ties the mesh to its scene, so that closing a different scene leaves it alone.
 */
#include "engine/nav/NavMesh.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "engine/nav/NavBakeCache.h"
#include "engine/nav/NavMeshBuilder.h"
#include "engine/nav/NavSceneBoxes.h"

namespace Engine {

namespace {

// The engine's navigation state: the current mesh and what it was baked for.
struct NavMeshState {
    // Null when nothing is baked. A pointer handed out by Current() is valid only until the next
    // bake or clear.
    std::unique_ptr<NavMeshData> mesh;
    NavMeshBuildSettings settings;
    // Starts at 1 because an agent starts with 0, so a new agent never counts as placed.
    std::uint32_t generation = 1;
    int sceneHandle = 0; // the scene the mesh was baked for, 0 for none
};

NavMeshState& State() {
    static NavMeshState state;
    return state;
}

// AllAreas (-1) has every bit set and passes; a mask of 6 (bits 1 and 2) does not.
bool IncludesWalkArea(int areaMask) {
    return (areaMask & 1) != 0;
}

} // namespace

const NavMeshData* NavMesh::Current() {
    return State().mesh.get();
}

std::uint32_t NavMesh::Generation() {
    return State().generation;
}

const NavMeshBuildSettings& NavMesh::Settings() {
    return State().settings;
}

// The settings stay as the last bake left them, and SceneTooLarge goes on using them.
void NavMesh::Clear() {
    State().mesh.reset();
    State().sceneHandle = 0;
    ++State().generation;
}

void NavMesh::BakeScene(Scene scene, const std::vector<Ref<GameObject>>& roots) {
    if (scene.buildIndex() <= 0) return; // the start scene has no walking characters
    const std::vector<NavBox> boxes = NavSceneBoxes::Collect(roots);
    const std::string name = "scene " + scene.name();
    if (boxes.empty()) {
        Clear();
        Log::Error("navigation mesh of " + name +
                   " not baked (no floor or obstacle boxes); characters cannot walk there");
        return;
    }
    Bake(boxes, name);
    // Has to follow Bake, which sets the handle back to 0.
    State().sceneHandle = scene.handle();
}

std::string NavMesh::SceneTooLarge(const std::vector<Ref<GameObject>>& roots) {
    return NavMeshBuilder::CheckBounds(NavSceneBoxes::Collect(roots), State().settings);
}

// A mesh baked straight from a list of boxes has handle 0 and is not dropped here. If scene 7
// closes after scene 8 was baked, the handle is 8 and the new mesh stays.
void NavMesh::ForgetScene(Scene scene) {
    if (State().sceneHandle != 0 && State().sceneHandle == scene.handle()) Clear();
}

namespace {

bool AllValid(std::span<const NavBox> boxes) {
    return std::all_of(boxes.begin(), boxes.end(), [](const NavBox& box) { return box.IsValid(); });
}

// A bake kept from an earlier load of the same boxes (this run or one before), else a fresh bake
// that is kept. Boxes the bake would leave out (and name in the log) always bake afresh.
NavMeshBuilder::Result BakeOrTakeKept(std::span<const NavBox> boxes, const NavMeshBuildSettings& settings) {
    if (!AllValid(boxes)) return NavMeshBuilder::Bake(boxes, settings);
    const auto started = std::chrono::steady_clock::now();
    const std::uint64_t key = NavBakeCache::KeyOf(boxes, settings);
    const std::filesystem::path folder = NavBakeCache::GameFolder();
    if (std::optional<NavBakeCache::Tile> kept = NavBakeCache::Find(key, folder)) {
        NavMeshBuilder::Result result;
        // If the kept bytes do not make a mesh, control falls through to a fresh bake, whose tile
        // then replaces them under the same key. The bytes are moved out only after the mesh has
        // been made from them.
        result.mesh = NavMeshData::FromTileBytes(kept->bytes, kept->polygonCount);
        if (result.mesh) {
            result.tile = std::move(kept->bytes);
            result.milliseconds =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
            return result;
        }
    }
    NavMeshBuilder::Result result = NavMeshBuilder::Bake(boxes, settings);
    // Failed bakes are not kept, so the same boxes are tried again next time.
    if (result.mesh) NavBakeCache::Keep(key, {result.tile, result.mesh->polygonCount()}, folder);
    return result;
}

} // namespace

bool NavMesh::Bake(std::span<const NavBox> boxes, std::string_view source,
                   const NavMeshBuildSettings& settings) {
    NavMeshBuilder::Result result = BakeOrTakeKept(boxes, settings);
    NavMeshState& state = State();
    // The old mesh goes even when the new one is null, so a failed bake never leaves agents
    // walking on the previous surface.
    state.mesh = std::move(result.mesh);
    state.settings = settings;
    state.sceneHandle = 0;
    ++state.generation;
    const std::string timing = std::to_string(result.milliseconds) + " ms";
    if (!state.mesh) {
        Log::Error("navigation mesh of " + std::string(source) + " not baked (" + result.error + ", " +
                   timing + "); characters cannot walk there");
        return false;
    }
    Log::Info("navigation mesh of " + std::string(source) + " baked: " + std::to_string(boxes.size()) +
              " boxes, " + std::to_string(state.mesh->polygonCount()) + " polygons in " + timing + " (" +
              std::to_string(result.voxelColumns) + " voxel columns)");
    return true;
}

bool NavMesh::SamplePosition(Vector3 sourcePosition, NavMeshHit& hit, float maxDistance, int areaMask) {
    // Cleared before the checks, so a false return never leaves an earlier hit in place.
    hit = NavMeshHit{};
    const NavMeshData* mesh = Current();
    // Written as a negated comparison so that NaN is refused along with negative distances.
    if (mesh == nullptr || !IncludesWalkArea(areaMask) || !(maxDistance >= 0.0f)) return false;
    Vector3 nearest;
    if (mesh->FindNearest(sourcePosition, {maxDistance, maxDistance, maxDistance}, nearest) == 0)
        return false;
    const float distance = Vector3::Distance(sourcePosition, nearest);
    // The search covers a box, whose corners lie farther out than maxDistance. With maxDistance 1,
    // a point 0.9 away in both x and z is inside the box but about 1.27 away, so it is refused.
    if (distance > maxDistance) return false;
    hit = {nearest, distance, true};
    return true;
}

bool NavMesh::CalculatePath(Vector3 sourcePosition, Vector3 targetPosition, int areaMask, NavMeshPath& path) {
    path.ClearCorners();
    const NavMeshData* mesh = Current();
    if (mesh == nullptr || !IncludesWalkArea(areaMask)) return false;
    Vector3 start;
    Vector3 end;
    // Both ends are moved to their nearest points on the mesh, and the path runs between those,
    // not between the positions passed in.
    const NavMeshData::PolyRef startRef = mesh->FindNearest(sourcePosition, kQueryExtents, start);
    const NavMeshData::PolyRef endRef = mesh->FindNearest(targetPosition, kQueryExtents, end);
    if (startRef == 0 || endRef == 0) return false;
    mesh->FindPath(startRef, start, endRef, end, path);
    return path.status != NavMeshPathStatus::PathInvalid;
}

} // namespace Engine
