#pragma once

#include <cstdint>
#include <limits>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Vector3.h"
#include "engine/nav/NavMeshData.h"
#include "engine/nav/NavMeshPath.h"
#include "engine/scene/ComponentRegistry.h"

namespace Engine {

// A character that walks the navigation mesh. Our own steering, not a crowd: agents do
// not avoid each other. Every enabled agent steps once per frame in the navigation phase,
// right after the behaviours' Update, in the order the agents were enabled:
//   1. a transform moved by code since the last step slides along the surface from where
//      the agent stood toward the new point and stops at walls (the player walks this way);
//   2. a destination set during the frame gets its path (pathPending until then);
//   3. the agent accelerates along the path's corners (one leg at a time), brakes to rest at stoppingDistance
//      (autoBraking) and turns toward its move at angularSpeed.
// An agent that finds no mesh under it warns once and never moves or arrives.
class NavMeshAgent : public MonoBehaviour {
public:
    float speed = 3.5f;          // units per second
    float angularSpeed = 120.0f; // degrees per second
    float acceleration = 8.0f;   // units per second squared
    float stoppingDistance = 0.0f;
    bool autoBraking = true;
    bool isStopped = false; // keeps the path but does not move

    // Asks for a path to target, computed in this frame's navigation phase. False on an
    // agent that is not active and enabled.
    bool SetDestination(Vector3 target);
    Vector3 destination() const { return destination_; }
    // True from SetDestination until the navigation phase has computed the path.
    bool pathPending() const { return pathPending_; }
    bool hasPath() const { return !path_.corners.empty(); }
    NavMeshPathStatus pathStatus() const { return path_.status; }
    const NavMeshPath& path() const { return path_; }
    // Along the remaining corners; infinity without a path (and while one is pending).
    float remainingDistance() const { return remainingDistance_; }
    Vector3 velocity() const { return velocity_; }
    bool isOnNavMesh() const;
    // Moves the agent to position (onto the mesh) and drops its path; false when off the mesh.
    bool Warp(Vector3 position);
    void ResetPath();

    void OnEnable() override;
    void OnDisable() override;

    // The navigation phase: steps every enabled agent by deltaSeconds.
    static void StepAll(float deltaSeconds);

private:
    void Step(float deltaSeconds);
    bool FindPolygon();
    void FollowMovedTransform();
    void ComputePath();
    void Steer(float deltaSeconds);
    Vector3 PointAlongPath(float distance) const;
    float DistanceAlongPath() const;
    void Face(Vector3 move, float deltaSeconds);
    void MarkOffMesh();

    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    Vector3 destination_;
    bool pathPending_ = false;
    NavMeshPath path_;
    std::size_t corner_ = 0; // the corner walked toward
    float remainingDistance_ = kInfinity;
    float currentSpeed_ = 0.0f;
    Vector3 velocity_;
    Vector3 position_; // where the agent stands on the mesh, as last written to the transform
    NavMeshData::PolyRef polygon_ = 0;
    std::uint32_t meshGeneration_ = 0;
    bool warnedOffMesh_ = false;
};

inline const ComponentRegistration<NavMeshAgent> kNavMeshAgentRegistration{
    "NavMeshAgent", [](ComponentTypeBuilder<NavMeshAgent>& type) {
        type.Field("speed", &NavMeshAgent::speed)
            .Field("angularSpeed", &NavMeshAgent::angularSpeed)
            .Field("acceleration", &NavMeshAgent::acceleration)
            .Field("stoppingDistance", &NavMeshAgent::stoppingDistance)
            .Field("autoBraking", &NavMeshAgent::autoBraking);
    }};

} // namespace Engine
