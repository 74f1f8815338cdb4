/*
 * Walks a transform along a curve built when the tween starts. OnStartup runs once, before the
 * other hooks, and fixes the start position and the path; a restart reuses both rather than
 * reading the transform again.
 */
#include "engine/tween/PathTweener.h"

#include "engine/tween/CatmullRomPathCache.h"

#include <algorithm>

namespace Engine {

namespace {
CatmullRomPath::Point ToPoint(Vector3 v) {
    return {v.x, v.y, v.z};
}
Vector3 ToVector(CatmullRomPath::Point p) {
    return {static_cast<float>(p.x), static_cast<float>(p.y), static_cast<float>(p.z)};
}
} // namespace

PathTweener::PathTweener(Ref<Transform> transform, std::vector<Vector3> waypoints, float duration,
                         int resolution, CatmullRomPathCache* paths)
    : Tween(duration), transform_(std::move(transform)), waypoints_(std::move(waypoints)),
      resolution_(resolution), paths_(paths) {}

void PathTweener::OnStartup() {
    start_ = transform_->position();
    std::vector<CatmullRomPath::Point> points;
    points.reserve(waypoints_.size() + 1);
    points.push_back(ToPoint(start_));
    for (const Vector3& waypoint : waypoints_)
        points.push_back(ToPoint(waypoint));
    // The path is shared, so it stays valid after the cache gives its slot to another; the cache
    // itself is used only here.
    path_ = paths_ ? paths_->Get(std::move(points), resolution_)
                   : std::make_shared<const CatmullRomPath>(std::move(points), resolution_);
    sample_ = 1;
}

void PathTweener::OnRender(double position) {
    // OutBack can return about 1.10, which would lie beyond the curve's end.
    const double along = std::clamp(static_cast<double>(EasedProgress(position)), 0.0, 1.0);
    transform_->SetPosition(ToVector(path_->Evaluate(along, sample_)));
}

void PathTweener::OnRenderEnd() {
    transform_->SetPosition(waypoints_.empty() ? start_ : waypoints_.back());
}

void PathTweener::OnRewind() {
    transform_->SetPosition(start_);
}

} // namespace Engine
