#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector3.h"
#include "engine/tween/CatmullRomPath.h"
#include "engine/tween/Tween.h"

#include <optional>
#include <vector>

namespace Engine {

// Moves a transform's world position along a Catmull-Rom curve in full 3D that
// starts where the transform is when the tween starts and runs through the
// waypoints, at constant speed. The ease shapes the progress along the curve
// (clamped to it); the last step puts the transform on the last waypoint exactly.
class PathTweener final : public Tween {
public:
    PathTweener(Ref<Transform> transform, std::vector<Vector3> waypoints, float duration, int resolution);

protected:
    void OnStartup() override;
    void OnRender(double position) override;
    void OnRenderEnd() override;
    void OnRewind() override;

private:
    Ref<Transform> transform_;
    std::vector<Vector3> waypoints_;
    int resolution_;
    Vector3 start_;
    std::optional<CatmullRomPath> path_;
};

} // namespace Engine
