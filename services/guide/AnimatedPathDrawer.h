#pragma once

#include "engine/anim/LineRenderer.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "engine/nav/NavMeshPath.h"

namespace Game::Guide {

// The guide's line of flowing arrows on the ground, along the navigation path from the player
// to a target (the storeroom's pad while the guide teaches restocking). One per game: the object
// "PathManager" keeps it across hotels. The walking player redraws it from its position while it
// shows; a target out of reach keeps the line drawn last.
class AnimatedPathDrawer : public Engine::MonoBehaviour {
public:
    static constexpr const char* ObjectName = "PathManager";
    static constexpr const char* MaterialPath = "Materials/FlowingArrow";
    static constexpr float ScrollSpeed = -0.5f; // texture widths per second along the line

    float arrowWidth = 1.0f;
    float arrowHeight = 0.2f; // how far above the path the line floats
    Engine::Ref<Engine::LineRenderer> lineRenderer;
    Engine::NavMeshPath path;
    bool hasArrowMaterial = false; // the arrow material was found among the built-in resources
    float pathLength = 0.0f;
    Engine::Vector3 _endPoint; // zero: no target yet
    bool isVisible = false;

    // The drawer of the object "PathManager", made (and kept across scene loads) when missing.
    static Engine::Ref<AnimatedPathDrawer> FindOrCreate();

    void SetVisible(bool visible);
    bool IsVisible() const { return isVisible; }
    void DrawPath(Engine::Vector3 start, Engine::Vector3 end);
    // Toward the last target; nothing before the first.
    void DrawPath(Engine::Vector3 start);
    // One frame of the arrows' scroll while the line shows (nothing runs it by itself).
    void AnimatePath(float deltaTime);

    void Start() override;
};

} // namespace Game::Guide
