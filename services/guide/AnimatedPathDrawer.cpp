/*
 * Turns a navigation path into a line lifted above the ground and scrolls its texture.
 * FindOrCreate supplies the shared object, and Start fetches its line renderer, loads the arrow
 * material and hides the line. DrawPath remembers the target, rebuilds the points and shows the
 * line; AnimatePath then moves the texture, relying on the pathLength that DrawPath measured.
 */
#include "services/guide/AnimatedPathDrawer.h"

#include <cmath>

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/graphics/MaterialField.h"
#include "engine/nav/NavMesh.h"

namespace Game::Guide {
namespace {

// Compares the squared length, so a vector shorter than 0.00001 counts as zero; a target at the
// world origin therefore reads as no target.
bool IsZero(Engine::Vector3 v) {
    return v.sqrMagnitude() < 1e-10f;
}

} // namespace

Engine::Ref<AnimatedPathDrawer> AnimatedPathDrawer::FindOrCreate() {
    Engine::Ref<Engine::GameObject> holder = Engine::GameObject::Find(ObjectName);
    if (holder) {
        if (Engine::Ref<AnimatedPathDrawer> drawer = holder->GetComponent<AnimatedPathDrawer>()) return drawer;
    } else {
        holder = Engine::GameObject::Create(ObjectName);
        Engine::SceneObject::DontDestroyOnLoad(holder);
    }
    // An object of that name may exist without the drawer, so a line renderer is added only where
    // it is missing.
    if (!holder->GetComponent<Engine::LineRenderer>()) holder->AddComponent<Engine::LineRenderer>();
    return holder->AddComponent<AnimatedPathDrawer>();
}

void AnimatedPathDrawer::Start() {
    lineRenderer = GetComponent<Engine::LineRenderer>();
    path = {};
    if (lineRenderer) {
        if (const auto json = Engine::Resources::LoadJson(MaterialPath)) {
            Engine::FieldReadContext context;
            context.where = std::string("material ") + MaterialPath;
            Engine::FieldCodec<Engine::Material>::Read(*json, lineRenderer->material, context);
            hasArrowMaterial = true;
        } else {
            Engine::Log::Warning(std::string("guide path: no material ") + MaterialPath);
        }
        lineRenderer->startWidth = arrowWidth;
        lineRenderer->endWidth = arrowWidth;
        lineRenderer->textureMode = Engine::LineRenderer::TextureMode::Tile;
        lineRenderer->startColor = Engine::Color{1, 1, 1, 0};
        lineRenderer->endColor = Engine::Color{1, 1, 1, 0};
    }
    SetVisible(false);
}

void AnimatedPathDrawer::SetVisible(bool visible) {
    isVisible = visible;
    if (lineRenderer && hasArrowMaterial) lineRenderer->material.SetFloat("_IsVisible", visible ? 1.0f : 0.0f);
}

void AnimatedPathDrawer::DrawPath(Engine::Vector3 start, Engine::Vector3 end) {
    _endPoint = end;
    if (Engine::NavMesh::CalculatePath(start, end, Engine::NavMesh::AllAreas, path) && lineRenderer) {
        std::vector<Engine::Vector3> points;
        points.reserve(path.corners.size());
        pathLength = 0.0f;
        for (const Engine::Vector3& corner : path.corners) {
            const Engine::Vector3 raised = corner + Engine::Vector3(0.0f, arrowHeight, 0.0f);
            // Corners (0,0,0), (3,0,0) and (3,0,4) give 3 + 4 = 7; the equal lift of both ends
            // cancels out.
            if (!points.empty()) pathLength += (raised - points.back()).magnitude();
            points.push_back(raised);
        }
        lineRenderer->SetPositions(std::move(points));
    }
    SetVisible(true);
}

void AnimatedPathDrawer::DrawPath(Engine::Vector3 start) {
    if (!IsZero(_endPoint)) DrawPath(start, _endPoint);
}

void AnimatedPathDrawer::AnimatePath(float deltaTime) {
    if (!isVisible || !lineRenderer || !hasArrowMaterial) return;
    Engine::Vector2& offset = lineRenderer->material.mainTextureOffset;
    offset.x += ScrollSpeed * deltaTime;
    // The scroll runs negative, so its magnitude is compared: at 0.5 per second a path of length 4
    // starts over after 8 seconds.
    if (offset.magnitude() >= pathLength) offset = Engine::Vector2::zero();
}

} // namespace Game::Guide
