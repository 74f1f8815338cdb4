/*
 * Moves agents over the current mesh and keeps their transforms on it. position_ and polygon_
 * belong together: both come from the same mesh query, and position_ is then written to the
 * transform, so a transform that differs at the next step was moved by other code. SetDestination
 * only notes the target; Step turns it into corners through ComputePath, and Steer walks them with
 * corner_ as its place in the list. A polygon reference counts only for the mesh generation it was
 * found in.
 */
#include "engine/nav/NavMeshAgent.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/PhaseMembers.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMesh.h"

namespace Engine {

namespace {

constexpr float kCornerReached = 0.01f; // a corner this near (across) counts as passed
constexpr float kRadiansToDegrees = 57.29578f;

void StepAgents() {
    NavMeshAgent::StepAll(Time::deltaTime);
}

PhaseMembers<NavMeshAgent>& Agents() {
    static PhaseMembers<NavMeshAgent> agents(FramePhase::Update, &StepAgents);
    return agents;
}

// Height is left out, so a corner counts as passed even if the surface under the agent lies a
// little above or below it.
float HorizontalDistance(Vector3 a, Vector3 b) {
    const float dx = a.x - b.x;
    const float dz = a.z - b.z;
    return std::sqrt(dx * dx + dz * dz);
}

} // namespace

void NavMeshAgent::StepAll(float deltaSeconds) {
    for (NavMeshAgent* agent : Agents().members())
        agent->Step(deltaSeconds);
}

void NavMeshAgent::OnEnable() {
    polygon_ = 0; // the agent finds its place on the mesh again from wherever it was put
    Agents().Add(this);
}

void NavMeshAgent::OnDisable() {
    ResetPath();
    polygon_ = 0;
    Agents().Remove(this);
}

// The old corners stay until the next step replaces them. Setting the distance to infinity keeps a
// caller that tests for arrival from reading the old path's distance.
bool NavMeshAgent::SetDestination(Vector3 target) {
    if (!isActiveAndEnabled()) return false;
    destination_ = target;
    pathPending_ = true;
    remainingDistance_ = kInfinity;
    return true;
}

void NavMeshAgent::ResetPath() {
    path_.ClearCorners();
    pathPending_ = false;
    corner_ = 0;
    remainingDistance_ = kInfinity;
    currentSpeed_ = 0.0f;
    velocity_ = Vector3::zero();
}

// A nonzero reference is not enough: after another bake it would point into a mesh that is gone.
bool NavMeshAgent::isOnNavMesh() const {
    return polygon_ != 0 && meshGeneration_ == NavMesh::Generation() && NavMesh::Current() != nullptr;
}

// When no mesh is near, the transform still stays at position; only the return value tells the
// caller.
bool NavMeshAgent::Warp(Vector3 position) {
    ResetPath();
    transform().SetPosition(position);
    polygon_ = 0;
    return FindPolygon();
}

void NavMeshAgent::Step(float deltaSeconds) {
    if (!isOnNavMesh() && !FindPolygon()) {
        MarkOffMesh();
        return;
    }
    // Comes before ComputePath so that a new path starts from where the agent was moved to.
    FollowMovedTransform();
    // Done even when isStopped is set, so a stopped agent still reports its path and distance.
    if (pathPending_) ComputePath();
    if (!hasPath() || isStopped) {
        currentSpeed_ = 0.0f;
        velocity_ = Vector3::zero();
        return;
    }
    // Steer divides by the time step, so a frame of zero length must not reach it.
    if (deltaSeconds > 0.0f) Steer(deltaSeconds);
}

// Places the agent on the polygon under its transform (and the transform on the mesh).
bool NavMeshAgent::FindPolygon() {
    const NavMeshData* mesh = NavMesh::Current();
    polygon_ = 0;
    if (mesh == nullptr) return false;
    Vector3 nearest;
    polygon_ = mesh->FindNearest(transform().position(), NavMesh::kQueryExtents, nearest);
    if (polygon_ == 0) return false;
    meshGeneration_ = NavMesh::Generation();
    position_ = nearest;
    transform().SetPosition(nearest);
    // Lets the warning appear again if the agent loses the mesh later.
    warnedOffMesh_ = false;
    return true;
}

void NavMeshAgent::MarkOffMesh() {
    if (!warnedOffMesh_) {
        warnedOffMesh_ = true;
        Log::Warning("NavMeshAgent on '" + name() + "' is not on the navigation mesh; it stays put");
    }
    // A waiting destination is dropped, so an agent that gets a mesh later needs a new
    // SetDestination.
    pathPending_ = false;
    path_.ClearCorners();
    remainingDistance_ = kInfinity;
    currentSpeed_ = 0.0f;
    velocity_ = Vector3::zero();
}

// Code that moved the transform (the player's steering) walks it along the surface: walls stop it.
void NavMeshAgent::FollowMovedTransform() {
    const Vector3 wanted = transform().position();
    if (wanted == position_) return;
    Vector3 reached;
    polygon_ = NavMesh::Current()->MoveAlongSurface(polygon_, position_, wanted, reached);
    // Behind a wall reached falls short of wanted, and writing it back pulls the transform to the
    // wall.
    position_ = reached;
    transform().SetPosition(reached);
    if (hasPath()) remainingDistance_ = DistanceAlongPath();
}

void NavMeshAgent::ComputePath() {
    // Cleared whether or not a path is found: a failed search is not repeated, and shows as no
    // path with infinite distance.
    pathPending_ = false;
    corner_ = 0;
    const NavMeshData* mesh = NavMesh::Current();
    Vector3 end;
    const NavMeshData::PolyRef endRef = mesh->FindNearest(destination_, NavMesh::kQueryExtents, end);
    if (endRef == 0) {
        path_.ClearCorners();
    } else {
        mesh->FindPath(polygon_, position_, endRef, end, path_);
    }
    // The path begins where the agent stands, so walking starts at the second corner if there is
    // one.
    corner_ = path_.corners.size() > 1 ? 1 : 0;
    remainingDistance_ = hasPath() ? DistanceAlongPath() : kInfinity;
}

// From (0,0,0) with corners (3,0,0) and (3,0,4) left, this is 3 + 4 = 7.
float NavMeshAgent::DistanceAlongPath() const {
    const std::vector<Vector3>& corners = path_.corners;
    if (corner_ >= corners.size()) return 0.0f;
    float distance = Vector3::Distance(position_, corners[corner_]);
    for (std::size_t i = corner_ + 1; i < corners.size(); ++i)
        distance += Vector3::Distance(corners[i - 1], corners[i]);
    return distance;
}

// The point distance further toward the corner being walked to, never past it: cutting
// from one leg into the next would leave the mesh at the corner.
Vector3 NavMeshAgent::PointAlongPath(float distance) const {
    const Vector3 corner = path_.corners[corner_];
    const float leg = Vector3::Distance(position_, corner);
    // On a leg of 2, a distance of 0.5 gives a quarter of the way and 3 gives the corner itself.
    // The test for a zero leg avoids dividing by it.
    return distance >= leg || leg <= 0.0f ? corner
                                          : Vector3::LerpUnclamped(position_, corner, distance / leg);
}

void NavMeshAgent::Steer(float deltaSeconds) {
    const std::vector<Vector3>& corners = path_.corners;
    // Stops at the last corner, so corner_ always names a point to walk to.
    while (corner_ + 1 < corners.size() && HorizontalDistance(position_, corners[corner_]) < kCornerReached)
        ++corner_;
    const float toStop = std::max(remainingDistance_ - stoppingDistance, 0.0f);
    // Braking: the speed from which the agent comes to rest exactly at the stopping distance.
    float wanted = toStop > 0.0f ? speed : 0.0f;
    // With acceleration 8 and 0.25 left, the limit is sqrt(2 * 8 * 0.25) = 2 units per second.
    if (autoBraking) wanted = std::min(wanted, std::sqrt(2.0f * acceleration * toStop));
    // Only speeding up is limited by acceleration; a lower wanted speed takes effect at once.
    currentSpeed_ = std::min(wanted, currentSpeed_ + acceleration * deltaSeconds);
    // The cap at toStop keeps the agent from overrunning the stopping distance, also without
    // autoBraking.
    const float step = std::min(currentSpeed_ * deltaSeconds, toStop);
    if (step <= 0.0f) {
        currentSpeed_ = 0.0f;
        velocity_ = Vector3::zero();
        return;
    }
    const Vector3 target = PointAlongPath(step);
    Vector3 reached;
    polygon_ = NavMesh::Current()->MoveAlongSurface(polygon_, position_, target, reached);
    const Vector3 move = reached - position_;
    // Taken from the distance really covered, so a step cut short at a corner or wall shows a
    // lower velocity while currentSpeed_ is kept.
    velocity_ = move / deltaSeconds;
    position_ = reached;
    transform().SetPosition(reached);
    Face(move, deltaSeconds);
    while (corner_ + 1 < corners.size() && HorizontalDistance(position_, corners[corner_]) < kCornerReached)
        ++corner_;
    remainingDistance_ = DistanceAlongPath();
}

void NavMeshAgent::Face(Vector3 move, float deltaSeconds) {
    // The limit is on the squared length, so moves up to 0.00001 across do not turn the agent. A
    // zero move would otherwise read as yaw 0.
    if (move.x * move.x + move.z * move.z <= 1e-10f) return;
    // x comes first so that yaw 0 faces +z and a move along +x gives 90.
    const float yaw = std::atan2(move.x, move.z) * kRadiansToDegrees;
    Transform& self = transform();
    // At 120 degrees per second a step of 0.1 s turns at most 12 degrees. The goal has no pitch or
    // roll, so slopes do not tilt the agent.
    self.SetRotation(Quaternion::RotateTowards(self.rotation(), Quaternion::Euler(0.0f, yaw, 0.0f),
                                               angularSpeed * deltaSeconds));
}

} // namespace Engine
