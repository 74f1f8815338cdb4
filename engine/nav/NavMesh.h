#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Vector3.h"
#include "engine/nav/NavBox.h"
#include "engine/nav/NavMeshBuildSettings.h"
#include "engine/nav/NavMeshData.h"
#include "engine/nav/NavMeshHit.h"
#include "engine/nav/NavMeshPath.h"

namespace Engine {

// The navigation mesh of the loaded hotel: one at a time, baked from the scene's boxes
// before its objects wake (or from a list of boxes by tests and tools), dropped with it.
// The surface has one area (0); area masks that leave out bit 0 find nothing.
class NavMesh {
public:
    static constexpr int AllAreas = -1;
    // How far from a point (across, up and down) the agents and path queries look for the mesh.
    static constexpr Vector3 kQueryExtents{0.5f, 1.0f, 0.5f};

    // The point of the mesh nearest to sourcePosition, within maxDistance of it.
    static bool SamplePosition(Vector3 sourcePosition, NavMeshHit& hit, float maxDistance, int areaMask);
    // A path over the mesh; true when one was found (complete or partial). Start and
    // target must lie on the mesh (within kQueryExtents).
    static bool CalculatePath(Vector3 sourcePosition, Vector3 targetPosition, int areaMask,
                              NavMeshPath& path);

    // Bakes and makes the result current; a failed bake is logged and leaves no mesh.
    // The bake time is logged with source (the scene name).
    static bool Bake(std::span<const NavBox> boxes, std::string_view source,
                     const NavMeshBuildSettings& settings = {});
    static void Clear();

    // Scene loads: a level scene (build index above 0) bakes its boxes before its objects
    // wake; the mesh goes when that scene closes.
    static void BakeScene(Scene scene, const std::vector<Ref<GameObject>>& roots);
    // Why the scene's boxes are too large to bake, or empty (NavMeshBuilder::CheckBounds): a
    // downloaded scene is refused on it, a built-in one plays without a mesh.
    static std::string SceneTooLarge(const std::vector<Ref<GameObject>>& roots);
    static void ForgetScene(Scene scene);

    static const NavMeshData* Current();
    // Changes with every bake and clear, so agents find their polygon again.
    static std::uint32_t Generation();
    static const NavMeshBuildSettings& Settings();
};

} // namespace Engine
