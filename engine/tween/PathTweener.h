#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector3.h"
#include "engine/tween/CatmullRomPath.h"
#include "engine/tween/Tween.h"

#include <memory>
#include <vector>

namespace Engine {

class CatmullRomPathCache;

// Moves a transform's world position along a Catmull-Rom curve in full 3D that
// starts where the transform is when the tween starts and runs through the
// waypoints, at constant speed. The ease shapes the progress along the curve
// (clamped to it); the last step puts the transform on the last waypoint exactly.
// With a cache, a curve measured before through the same points is walked again.
class PathTweener final : public Tween {
public:
    PathTweener(Ref<Transform> transform, std::vector<Vector3> waypoints, float duration, int resolution,
                CatmullRomPathCache* paths = nullptr);

protected:
    void OnStartup() override;
    void OnRender(double position) override;
    void OnRenderEnd() override;
    void OnRewind() override;

private:
    Ref<Transform> transform_;
    std::vector<Vector3> waypoints_;
    int resolution_;
    CatmullRomPathCache* paths_;
    Vector3 start_;
    std::shared_ptr<const CatmullRomPath> path_;
    std::size_t sample_ = 1; // where along the path's samples the last step was
};

} // namespace Engine
