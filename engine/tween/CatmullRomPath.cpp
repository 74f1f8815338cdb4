#include "engine/tween/CatmullRomPath.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Engine {

namespace {

using Point = CatmullRomPath::Point;

Point Sub(Point a, Point b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
Point Scale(Point a, double s) {
    return {a.x * s, a.y * s, a.z * s};
}
double Distance(Point a, Point b) {
    const Point d = Sub(a, b);
    return std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
}

} // namespace

CatmullRomPath::CatmullRomPath(std::vector<Point> points, int resolution)
    : points_(std::move(points)), resolution_(std::max(1, resolution)) {
    Prepare();
    Measure();
}

void CatmullRomPath::Prepare() {
    if (points_.size() < 2) return;
    const std::size_t last = points_.size() - 1;
    segments_.reserve(last);
    for (std::size_t segment = 0; segment < last; ++segment) {
        const Point& p1 = points_[segment];
        const Point& p2 = points_[segment + 1];
        // The curve's ends continue straight: the missing outer points are mirrored.
        const Point p0 = segment > 0 ? points_[segment - 1] : Sub(Scale(p1, 2.0), p2);
        const Point p3 = segment + 2 <= last ? points_[segment + 2] : Sub(Scale(p2, 2.0), p1);
        // Each term exactly as the full formula forms it, so the curve is the same to the bit.
        auto terms = [](double a, double b, double c, double d) {
            return std::array<double, 4>{2.0 * b, -a + c, 2.0 * a - 5.0 * b + 4.0 * c - d,
                                         -a + 3.0 * b - 3.0 * c + d};
        };
        const auto x = terms(p0.x, p1.x, p2.x, p3.x);
        const auto y = terms(p0.y, p1.y, p2.y, p3.y);
        const auto z = terms(p0.z, p1.z, p2.z, p3.z);
        segments_.push_back({{x[0], y[0], z[0]}, {x[1], y[1], z[1]}, {x[2], y[2], z[2]}, {x[3], y[3], z[3]}});
    }
}

Point CatmullRomPath::OnSegment(std::size_t segment, double u) const {
    const Segment& k = segments_[segment];
    const double u2 = u * u;
    const double u3 = u2 * u;
    auto axis = [&](double k0, double k1, double k2, double k3) {
        return 0.5 * (k0 + k1 * u + k2 * u2 + k3 * u3);
    };
    return {axis(k.k0.x, k.k1.x, k.k2.x, k.k3.x), axis(k.k0.y, k.k1.y, k.k2.y, k.k3.y),
            axis(k.k0.z, k.k1.z, k.k2.z, k.k3.z)};
}

void CatmullRomPath::Measure() {
    cumulative_.clear();
    if (points_.size() < 2) return;
    cumulative_.push_back(0.0);
    Point previous = points_.front();
    for (std::size_t segment = 0; segment + 1 < points_.size(); ++segment) {
        for (int step = 1; step <= resolution_; ++step) {
            const Point next = OnSegment(segment, static_cast<double>(step) / resolution_);
            cumulative_.push_back(cumulative_.back() + Distance(previous, next));
            previous = next;
        }
    }
}

Point CatmullRomPath::Evaluate(double t) const {
    std::size_t sample = 1;
    return Evaluate(t, sample);
}

// The first sample at or past `length` (what lower_bound over the samples after the first finds),
// looked for a few steps forward from `hint` before searching.
std::size_t CatmullRomPath::FirstSampleReaching(double length, std::size_t hint) const {
    constexpr int kSteps = 8;
    const std::size_t count = cumulative_.size();
    std::size_t at = hint;
    // Every sample before `at` must lie short of the length for the walk to start there.
    if (at < 1 || at > count || (at > 1 && cumulative_[at - 1] >= length)) at = 1;
    for (int step = 0; step < kSteps && at < count; ++step, ++at)
        if (cumulative_[at] >= length) return at;
    const auto it = std::lower_bound(cumulative_.begin() + static_cast<std::ptrdiff_t>(at), cumulative_.end(), length);
    return static_cast<std::size_t>(it - cumulative_.begin());
}

Point CatmullRomPath::Evaluate(double t, std::size_t& hint) const {
    if (points_.empty()) return {};
    if (points_.size() == 1 || t <= 0.0) return points_.front();
    if (t >= 1.0) return points_.back();
    const double total = Length();
    if (total <= 0.0) return points_.back();
    const double wanted = t * total;
    // First sample at or past the wanted length; interpolate the curve parameter inside it.
    const std::size_t sample = FirstSampleReaching(wanted, hint); // 1..count
    hint = sample;
    const double before = cumulative_[sample - 1];
    const double span = cumulative_[sample] - before;
    const double within = span > 0.0 ? (wanted - before) / span : 1.0;
    const std::size_t index = sample - 1; // samples before this one
    const std::size_t segment = std::min(index / resolution_, points_.size() - 2);
    const double u = (static_cast<double>(index % resolution_) + within) / resolution_;
    return OnSegment(segment, u);
}

} // namespace Engine
