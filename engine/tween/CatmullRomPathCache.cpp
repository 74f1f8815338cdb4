/*
 * Looks a curve up among the few kept ones and measures a new one only on a miss. Callers share
 * ownership, so a replaced path lives on while a tween still holds it.
 */
#include "engine/tween/CatmullRomPathCache.h"

#include <algorithm>
#include <bit>
#include <cstdint>

namespace Engine {

namespace {

using Point = CatmullRomPath::Point;

// Bit for bit: -0 and +0 (and NaNs) would measure apart.
bool Same(const Point& a, const Point& b) {
    return std::bit_cast<std::uint64_t>(a.x) == std::bit_cast<std::uint64_t>(b.x) &&
           std::bit_cast<std::uint64_t>(a.y) == std::bit_cast<std::uint64_t>(b.y) &&
           std::bit_cast<std::uint64_t>(a.z) == std::bit_cast<std::uint64_t>(b.z);
}

bool SamePoints(const std::vector<Point>& a, const std::vector<Point>& b) {
    // The four-iterator form also compares lengths, so a shorter list never matches as a prefix.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), Same);
}

// What the path's constructor makes of a resolution.
int Effective(int resolution) {
    return std::max(1, resolution);
}

} // namespace

std::shared_ptr<const CatmullRomPath> CatmullRomPathCache::Get(std::vector<Point> points, int resolution) {
    for (const auto& path : kept_)
        if (path && path->resolution() == Effective(resolution) && SamePoints(path->points(), points))
            return path;
    auto made = std::make_shared<const CatmullRomPath>(std::move(points), resolution);
    kept_[next_] = made;
    // Slots are refilled in turn, 0, 1, 2, 3, then 0 again; a hit does not renew a path's place.
    next_ = (next_ + 1) % kKept;
    return made;
}

} // namespace Engine
