#pragma once

#include "engine/anim/LineRenderer.h"
#include "engine/core/Color.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "engine/nav/NavMeshPath.h"

namespace Game::Guide {

// A dashed path line along the navigation path, its dashes running toward the target: kept
// beside the arrows' line (AnimatedPathDrawer) for a scene that wants it; nothing uses it yet.
class AnimatedPathVisualizer : public Engine::MonoBehaviour {
public:
    static constexpr const char* DashShader = "Custom/DashedLine";

    Engine::Color pathColor{0.0f, 1.0f, 0.0f, 1.0f};
    float lineWidth = 0.2f;
    float heightOffset = 0.1f;
    float animationSpeed = 2.0f;
    float dashLength = 1.0f;
    float gapLength = 2.0f;
    Engine::Ref<Engine::LineRenderer> lineRenderer;
    Engine::NavMeshPath path;
    float pathLength = 0.0f;
    float dashOffset = 0.0f;
    Engine::Vector3 _endPoint;

    void DrawPath(Engine::Vector3 start, Engine::Vector3 end);
    void DrawPath(Engine::Vector3 start);
    bool IsHasPath() const;
    void ClearPath();
    // A press this frame on a collider seen by the main camera: the line goes there from start.
    void SetStartPosition(Engine::Vector3 start);

    void Start() override;
    void Update() override;
};

} // namespace Game::Guide
