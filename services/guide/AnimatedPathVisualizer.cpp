/*
 * Draws a navigation path as a dashed line and moves the dashes through a shader value each frame.
 * DrawPath fills in the points and the length, and Update uses that length to wrap the offset. The
 * stored end point lets the path be redrawn from a new start until ClearPath forgets it.
 */
#include "services/guide/AnimatedPathVisualizer.h"

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/nav/NavMesh.h"
#include "engine/physics/Physics.h"

namespace Game::Guide {

void AnimatedPathVisualizer::Start() {
    lineRenderer = GetComponent<Engine::LineRenderer>();
    if (!lineRenderer) lineRenderer = gameObject().AddComponent<Engine::LineRenderer>();
    lineRenderer->startWidth = lineWidth;
    lineRenderer->endWidth = lineWidth;
    lineRenderer->material = {};
    lineRenderer->material.shader = DashShader;
    lineRenderer->material.SetFloat("_DashSize", dashLength);
    lineRenderer->material.SetFloat("_GapSize", gapLength);
    lineRenderer->startColor = pathColor;
    lineRenderer->endColor = pathColor;
    lineRenderer->SetPositionCount(0);
    path = {};
}

// The dashes run along the line and start over once they have run its length.
void AnimatedPathVisualizer::Update() {
    if (!lineRenderer) return;
    dashOffset += Engine::Time::deltaTime * animationSpeed;
    // At 2 units per second a path of length 6 starts over after about 3 seconds; before a path is
    // drawn the length is 0 and the offset stays at 0.
    if (dashOffset > pathLength) dashOffset = 0.0f;
    lineRenderer->material.SetFloat("_DashOffset", -dashOffset);
}

void AnimatedPathVisualizer::DrawPath(Engine::Vector3 start, Engine::Vector3 end) {
    _endPoint = end;
    // A failed search keeps the old points, though _endPoint already holds the new target for the
    // next redraw.
    if (!lineRenderer || !Engine::NavMesh::CalculatePath(start, end, Engine::NavMesh::AllAreas, path)) return;
    std::vector<Engine::Vector3> points;
    pathLength = 0.0f;
    for (const Engine::Vector3& corner : path.corners) {
        const Engine::Vector3 raised = corner + Engine::Vector3::up() * heightOffset;
        if (!points.empty()) pathLength += (raised - points.back()).magnitude();
        points.push_back(raised);
    }
    lineRenderer->SetPositions(std::move(points));
}

void AnimatedPathVisualizer::DrawPath(Engine::Vector3 start) {
    if (_endPoint.sqrMagnitude() >= 1e-10f) DrawPath(start, _endPoint);
}

bool AnimatedPathVisualizer::IsHasPath() const {
    return lineRenderer && lineRenderer->positionCount() > 0;
}

void AnimatedPathVisualizer::ClearPath() {
    if (lineRenderer) lineRenderer->SetPositionCount(0);
    // A zero end point makes DrawPath(start) do nothing, so a redraw cannot bring the cleared line
    // back.
    _endPoint = {};
}

void AnimatedPathVisualizer::SetStartPosition(Engine::Vector3 start) {
    if (Engine::Input::touchCount() == 0) return;
    const Engine::Touch primary = Engine::Input::GetTouch(0);
    // Only the frame in which the first touch begins counts, so a held finger does not search for
    // a path each frame.
    if (primary.phase != Engine::TouchPhase::Began) return;
    const Engine::Ref<Engine::Camera> camera = Engine::Camera::main();
    if (!camera) return;
    Engine::RaycastHit hit;
    if (Engine::Physics::Raycast(camera->ScreenPointToRay({primary.position.x, primary.position.y, 0.0f}), hit))
        DrawPath(start, hit.point);
}

} // namespace Game::Guide
