/*
 * Places collider shapes in the world and works out their bounds, whether two overlap, and where a
 * ray first enters one. PlaceShape turns a LocalShape and a Transform into a WorldShape; BoundsOf,
 * Overlaps and IntersectRay visit that variant and pick the code for the kind it holds. Pairs with
 * a round shape compare a squared distance with a squared reach, while two boxes are tested on
 * separating axes. Touching shapes overlap, and a ray that starts inside a shape does not hit it.
 */
#include "engine/physics/ColliderShape.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "engine/core/Transform.h"

namespace Engine {
namespace {

// The segment distances compare it with squared lengths, where it stands for a length of 0.001;
// SegmentBoxDistanceSquared and RayCapsule compare it with plain lengths.
constexpr float kParallel = 1e-6f; // below this a direction is treated as zero

float AxisOf(Vector3 v, int axis) {
    return axis == 0 ? v.x : axis == 1 ? v.y : v.z;
}

Vector3 Abs(Vector3 v) {
    return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)};
}

// ---------------------------------------------------------------- distances

float PointSegmentDistanceSquared(Vector3 p, Vector3 a, Vector3 b) {
    const Vector3 d = b - a;
    const float length2 = d.sqrMagnitude();
    // The fraction along the segment nearest to p, held to the ends. With a at x = 0, b at x = 10
    // and p at x = 4 it is 0.4. A segment of almost no length counts as the point a, which avoids
    // dividing by zero.
    const float t = length2 > kParallel ? std::clamp(Vector3::Dot(p - a, d) / length2, 0.0f, 1.0f) : 0.0f;
    return (a + d * t - p).sqrMagnitude();
}

// Closest points of two segments (clamped to both).
float SegmentSegmentDistanceSquared(Vector3 p1, Vector3 q1, Vector3 p2, Vector3 q2) {
    const Vector3 d1 = q1 - p1;
    const Vector3 d2 = q2 - p2;
    const Vector3 r = p1 - p2;
    const float a = d1.sqrMagnitude();
    const float e = d2.sqrMagnitude();
    const float f = Vector3::Dot(d2, r);
    // s and t are the fractions along the first and second segment. The general case finds s
    // first, then the t that suits it, and solves s again when t had to be clamped.
    float s = 0.0f;
    float t = 0.0f;
    if (a <= kParallel && e <= kParallel) return r.sqrMagnitude();
    // The first segment is a point, so s stays 0 and the point is projected onto the second one.
    if (a <= kParallel) {
        t = std::clamp(f / e, 0.0f, 1.0f);
    } else {
        const float c = Vector3::Dot(d1, r);
        if (e <= kParallel) {
            s = std::clamp(-c / a, 0.0f, 1.0f);
        } else {
            const float b = Vector3::Dot(d1, d2);
            const float denom = a * e - b * b;
            // For parallel segments denom is 0 and no single s is best, so 0 is taken and t is
            // fitted to it.
            s = denom > 0.0f ? std::clamp((b * f - c * e) / denom, 0.0f, 1.0f) : 0.0f;
            t = (b * s + f) / e;
            if (t < 0.0f) {
                t = 0.0f;
                // With t held at an end, the best s is (b * t - c) / a, which gives -c / a for t =
                // 0 and (b - c) / a for t = 1.
                s = std::clamp(-c / a, 0.0f, 1.0f);
            } else if (t > 1.0f) {
                t = 1.0f;
                s = std::clamp((b - c) / a, 0.0f, 1.0f);
            }
        }
    }
    return (p1 + d1 * s - (p2 + d2 * t)).sqrMagnitude();
}

// A world point in the box's frame (relative to its centre, along its axes).
Vector3 ToBox(const WorldBox& box, Vector3 p) {
    const Vector3 r = p - box.center;
    return {Vector3::Dot(r, box.axes[0]), Vector3::Dot(r, box.axes[1]), Vector3::Dot(r, box.axes[2])};
}

// How far x lies beyond the slab from -half to half, squared, and 0 within it: x = -5 with half 3
// gives 4.
float OutsideSquared(float x, float half) {
    const float out = std::fabs(x) - half;
    return out > 0.0f ? out * out : 0.0f;
}

float PointBoxDistanceSquared(Vector3 local, Vector3 half) {
    return OutsideSquared(local.x, half.x) + OutsideSquared(local.y, half.y) +
           OutsideSquared(local.z, half.z);
}

// Distance from a segment (in the box's frame) to the box. The squared distance along the
// segment is convex and quadratic between the parameters where the segment crosses a face
// plane, so its minimum is one span's vertex or a crossing: exact, with no iteration.
float SegmentBoxDistanceSquared(Vector3 p0, Vector3 p1, Vector3 half) {
    const Vector3 d = p1 - p0;
    // Room for both ends of the segment and two face crossings on each of the three axes.
    std::array<float, 8> cuts{};
    int count = 0;
    cuts[count++] = 0.0f;
    for (int axis = 0; axis < 3; ++axis) {
        const float da = AxisOf(d, axis);
        // The segment runs along this pair of planes, so it has no useful crossing and da is too
        // small to divide by.
        if (std::fabs(da) <= kParallel) continue;
        for (const float plane : {-AxisOf(half, axis), AxisOf(half, axis)}) {
            const float t = (plane - AxisOf(p0, axis)) / da;
            if (t > 0.0f && t < 1.0f) cuts[count++] = t;
        }
    }
    cuts[count++] = 1.0f;
    for (int i = 1; i < count; ++i) { // at most eight values: insertion sort
        for (int j = i; j > 0 && cuts[j - 1] > cuts[j]; --j)
            std::swap(cuts[j - 1], cuts[j]);
    }
    auto at = [&](float t) { return PointBoxDistanceSquared(p0 + d * t, half); };
    float best = std::min(at(0.0f), at(1.0f));
    for (int span = 0; span + 1 < count; ++span) {
        const float t0 = cuts[span];
        const float t1 = cuts[span + 1];
        // Equal cuts occur where the segment passes through an edge or corner of the slabs; such a
        // span has no inside to search.
        if (t1 <= t0) continue;
        // Inside this span each axis is below, inside or above its slab: sum the quadratics.
        const float mid = 0.5f * (t0 + t1);
        float quadratic = 0.0f;
        float linear = 0.0f;
        for (int axis = 0; axis < 3; ++axis) {
            const float x = AxisOf(p0, axis) + AxisOf(d, axis) * mid;
            const float h = AxisOf(half, axis);
            if (std::fabs(x) <= h) continue;
            // Distance past the face on this axis is offset + d * t. With p0 at -5, d = 10 and h =
            // 1, the first span is 0 to 0.4 and offset is -4, so quadratic is 100, linear is -80
            // and the vertex is 80 / 200 = 0.4, just where the segment meets the face.
            const float offset = AxisOf(p0, axis) - (x > 0.0f ? h : -h);
            quadratic += AxisOf(d, axis) * AxisOf(d, axis);
            linear += 2.0f * AxisOf(d, axis) * offset;
        }
        // The clamp keeps the vertex in the span for which the sums hold. When quadratic is 0 the
        // distance is constant over the span, and a neighbouring span or the segment's ends supply
        // that value.
        if (quadratic > 0.0f) best = std::min(best, at(std::clamp(-linear / (2.0f * quadratic), t0, t1)));
    }
    return best;
}

// ---------------------------------------------------------------- overlaps

bool BoxBox(const WorldBox& a, const WorldBox& b) {
    // Separating axes: the 3 + 3 face normals and the 9 edge cross products. The small
    // term keeps near-parallel edges from inventing a separation.
    constexpr float kEpsilon = 1e-6f;
    float r[3][3];
    float absR[3][3];
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            // The cosine between axis i of a and axis j of b. With this table the tests below
            // measure both boxes without building the axes in world space.
            r[i][j] = Vector3::Dot(a.axes[i], b.axes[j]);
            absR[i][j] = std::fabs(r[i][j]) + kEpsilon;
        }
    }
    const Vector3 offset = b.center - a.center;
    const float t[3] = {Vector3::Dot(offset, a.axes[0]), Vector3::Dot(offset, a.axes[1]),
                        Vector3::Dot(offset, a.axes[2])};
    const float ea[3] = {a.halfExtents.x, a.halfExtents.y, a.halfExtents.z};
    const float eb[3] = {b.halfExtents.x, b.halfExtents.y, b.halfExtents.z};
    for (int i = 0; i < 3; ++i) {
        // How far b reaches along axis i of a. The boxes are apart when their centres lie farther
        // apart on it than both reaches together: aligned boxes with half extents of 1 and centres
        // 3 apart give 3 against about 2.
        const float rb = eb[0] * absR[i][0] + eb[1] * absR[i][1] + eb[2] * absR[i][2];
        if (std::fabs(t[i]) > ea[i] + rb) return false;
    }
    for (int j = 0; j < 3; ++j) {
        const float ra = ea[0] * absR[0][j] + ea[1] * absR[1][j] + ea[2] * absR[2][j];
        // The same test on b's face normals, with the offset between the centres carried over from
        // a's frame.
        if (std::fabs(t[0] * r[0][j] + t[1] * r[1][j] + t[2] * r[2][j]) > ra + eb[j]) return false;
    }
    for (int i = 0; i < 3; ++i) {
        const int i1 = (i + 1) % 3;
        const int i2 = (i + 2) % 3;
        for (int j = 0; j < 3; ++j) {
            const int j1 = (j + 1) % 3;
            const int j2 = (j + 2) % 3;
            // The axis here is axis i of a crossed with axis j of b. It is perpendicular to both,
            // so ea[i] and eb[j] add nothing and drop out. It is not of unit length, which does no
            // harm because both sides of the comparison scale alike.
            const float ra = ea[i1] * absR[i2][j] + ea[i2] * absR[i1][j];
            const float rb = eb[j1] * absR[i][j2] + eb[j2] * absR[i][j1];
            if (std::fabs(t[i2] * r[i1][j] - t[i1] * r[i2][j]) > ra + rb) return false;
        }
    }
    // None of the 15 axes separates them, which for two boxes means that they overlap.
    return true;
}

// Compares squares to save a root. The reach must not be negative, since squaring would hide the
// sign; PlaceShape makes its radii from absolute values.
bool Within(float distanceSquared, float reach) {
    return distanceSquared <= reach * reach;
}

// std::visit needs an overload for each of the nine ordered pairs of kinds. A capsule is treated
// as the points within its radius of a segment and a sphere as those within its radius of a
// centre, so radii are added up and the rest is a distance between points, segments and boxes.
struct OverlapTest {
    bool operator()(const WorldSphere& a, const WorldSphere& b) const {
        return Within((a.center - b.center).sqrMagnitude(), a.radius + b.radius);
    }
    bool operator()(const WorldSphere& a, const WorldCapsule& b) const {
        return Within(PointSegmentDistanceSquared(a.center, b.a, b.b), a.radius + b.radius);
    }
    bool operator()(const WorldSphere& a, const WorldBox& b) const {
        return Within(PointBoxDistanceSquared(ToBox(b, a.center), b.halfExtents), a.radius);
    }
    bool operator()(const WorldCapsule& a, const WorldCapsule& b) const {
        return Within(SegmentSegmentDistanceSquared(a.a, a.b, b.a, b.b), a.radius + b.radius);
    }
    bool operator()(const WorldCapsule& a, const WorldBox& b) const {
        const Vector3 p0 = ToBox(b, a.a);
        const Vector3 p1 = ToBox(b, a.b);
        // Distance to the box changes no faster than the point moves, so the middle of the
        // segment settles most cases before the exact search: an end within reach overlaps;
        // the middle farther than reach plus half the length does not.
        if (Within(PointBoxDistanceSquared(p0, b.halfExtents), a.radius) ||
            Within(PointBoxDistanceSquared(p1, b.halfExtents), a.radius)) {
            return true;
        }
        // A segment of length 4 has no point more than 2 from its middle. With radius 1 and the
        // middle 3.5 from the box, 3.5 > 1 + 2 rules an overlap out.
        const float middle = std::sqrt(PointBoxDistanceSquared((p0 + p1) * 0.5f, b.halfExtents));
        if (middle > a.radius + 0.5f * (p1 - p0).magnitude()) return false;
        return Within(SegmentBoxDistanceSquared(p0, p1, b.halfExtents), a.radius);
    }
    bool operator()(const WorldBox& a, const WorldBox& b) const { return BoxBox(a, b); }
    // The remaining orders swap to one of the above.
    bool operator()(const WorldCapsule& a, const WorldSphere& b) const { return (*this)(b, a); }
    bool operator()(const WorldBox& a, const WorldSphere& b) const { return (*this)(b, a); }
    bool operator()(const WorldBox& a, const WorldCapsule& b) const { return (*this)(b, a); }
};

// ---------------------------------------------------------------- rays

bool RaySphere(Vector3 center, float radius, const Ray& ray, ShapeHit& hit) {
    // Solves t * t + 2 * b * t + c = 0 for the nearer root, which holds for a direction of unit
    // length. From 5 away, aimed at the centre of a ball of radius 1, b is -5 and c is 24, so the
    // discriminant is 1 and the distance 4.
    const Vector3 m = ray.origin - center;
    const float b = Vector3::Dot(m, ray.direction);
    const float c = m.sqrMagnitude() - radius * radius;
    if (c < 0.0f || b > 0.0f) return false; // starts inside, or points away
    const float discriminant = b * b - c;
    if (discriminant < 0.0f) return false;
    // Rounding can put a start on the surface slightly below zero, hence the floor.
    hit.distance = std::max(0.0f, -b - std::sqrt(discriminant));
    hit.normal = (ray.GetPoint(hit.distance) - center).normalized();
    return true;
}

// Treats the box as three slabs: the ray enters at the latest of the near crossings and leaves at
// the earliest of the far ones. Starting at x = -5 along +x towards a box of half size 1, it
// enters at 4 and leaves at 6, with the normal along -x.
bool RayBox(const WorldBox& box, const Ray& ray, ShapeHit& hit) {
    const Vector3 origin = ToBox(box, ray.origin);
    const float half[3] = {box.halfExtents.x, box.halfExtents.y, box.halfExtents.z};
    float enter = -std::numeric_limits<float>::infinity();
    float exit = std::numeric_limits<float>::infinity();
    Vector3 normal;
    bool inside = true;
    for (int axis = 0; axis < 3; ++axis) {
        const float o = AxisOf(origin, axis);
        const float d = Vector3::Dot(ray.direction, box.axes[axis]);
        inside = inside && std::fabs(o) < half[axis];
        // The ray runs parallel to these two faces. Outside them it can never enter; between them
        // this axis sets no limit, and dividing by d is avoided.
        if (std::fabs(d) <= 1e-12f) {
            if (std::fabs(o) > half[axis]) return false;
            continue;
        }
        // The sign of d decides which of the two faces is met first.
        const float near = ((d > 0.0f ? -half[axis] : half[axis]) - o) / d;
        const float far = ((d > 0.0f ? half[axis] : -half[axis]) - o) / d;
        if (near > enter) {
            enter = near;
            normal = box.axes[axis] * (d > 0.0f ? -1.0f : 1.0f);
        }
        exit = std::min(exit, far);
    }
    // Entering after leaving means that the slabs are crossed at separate times, a miss; a
    // negative entry lies behind the origin.
    if (inside || enter > exit || enter < 0.0f) return false;
    hit = {enter, normal};
    return true;
}

bool RayCapsule(const WorldCapsule& capsule, const Ray& ray, ShapeHit& hit) {
    // Has to come before the part tests: a start inside the cylinder can lie outside an end sphere
    // and would then hit that sphere from within.
    if (PointSegmentDistanceSquared(ray.origin, capsule.a, capsule.b) < capsule.radius * capsule.radius)
        return false;
    // Outside the capsule, its first entry is the first entry into one of its parts: the two
    // end spheres and the side of the cylinder between them.
    bool found = false;
    ShapeHit part;
    for (const Vector3 end : {capsule.a, capsule.b}) {
        if (RaySphere(end, capsule.radius, ray, part) && (!found || part.distance < hit.distance)) {
            hit = part;
            found = true;
        }
    }
    const Vector3 axis = capsule.b - capsule.a;
    const float length = axis.magnitude();
    // Without a length the two spheres are the whole shape, and there is no axis to normalise.
    if (length <= kParallel) return found;
    const Vector3 u = axis / length;
    const Vector3 m = ray.origin - capsule.a;
    // Taking away what runs along the axis leaves a flat problem, a line against a circle around
    // the axis, and the quadratic below solves it for t.
    const Vector3 dPerp = ray.direction - u * Vector3::Dot(ray.direction, u);
    const Vector3 mPerp = m - u * Vector3::Dot(m, u);
    const float a = dPerp.sqrMagnitude();
    const float b = 2.0f * Vector3::Dot(mPerp, dPerp);
    const float c = mPerp.sqrMagnitude() - capsule.radius * capsule.radius;
    const float discriminant = b * b - 4.0f * a * c;
    // When a is close to zero the ray runs along the axis and can first enter through an end
    // sphere alone.
    if (a > 1e-12f && discriminant >= 0.0f) {
        const float t = (-b - std::sqrt(discriminant)) / (2.0f * a);
        // The quadratic describes an endless cylinder, so the hit counts only between the two
        // ends; past them the spheres have already answered.
        const float along = Vector3::Dot(m + ray.direction * t, u);
        if (t >= 0.0f && along >= 0.0f && along <= length && (!found || t < hit.distance)) {
            hit.distance = t;
            // This is the offset from the axis to the hit point, so the normal points straight out
            // of the side.
            hit.normal = (mPerp + dPerp * t).normalized();
            found = true;
        }
    }
    return found;
}

} // namespace

WorldShape PlaceShape(const LocalShape& shape, const Transform& transform) {
    // Most colliders sit at their object's pivot and most objects are not turned: skip the
    // work that would change nothing.
    const Vector3 center =
        shape.center == Vector3::zero() ? transform.position() : transform.TransformPoint(shape.center);
    // Negative scales mirror an object; taking them as positive keeps extents and radii from
    // turning negative.
    const Vector3 scale = Abs(transform.lossyScale());
    const Quaternion rotation = transform.rotation();
    const bool turned = !(rotation == Quaternion::identity());
    auto turn = [&](Vector3 v) { return turned ? rotation * v : v; };
    switch (shape.kind) {
    case LocalShape::Kind::Box: {
        WorldBox box;
        box.center = center;
        box.axes[0] = turn(Vector3::right());
        box.axes[1] = turn(Vector3::up());
        box.axes[2] = turn(Vector3::forward());
        box.halfExtents = Abs(Vector3::Scale(shape.size, scale)) * 0.5f;
        return box;
    }
    case LocalShape::Kind::Sphere:
        // A ball stays a ball under uneven scale by using the largest one: radius 0.5 with scale
        // (1, 2, 1) gives 1.
        return WorldSphere{center, std::fabs(shape.radius) * std::max({scale.x, scale.y, scale.z})};
    case LocalShape::Kind::Capsule: {
        // Keeps a direction outside 0 to 2 on a valid axis: 5 is taken as 2.
        const int axis = std::clamp(shape.direction, 0, 2);
        const float along = AxisOf(scale, axis);
        const float across = std::max(AxisOf(scale, (axis + 1) % 3), AxisOf(scale, (axis + 2) % 3));
        const float radius = std::fabs(shape.radius) * across;
        // Half the distance between the centres of the two end balls. Height 2 with radius 0.5 at
        // scale 1 gives 1 - 0.5 = 0.5. When the height is less than twice the radius it stops at
        // 0, both ends coincide and the shape is a ball.
        const float half = std::max(0.0f, std::fabs(shape.height) * along * 0.5f - radius);
        const Vector3 local = axis == 0 ? Vector3::right() : axis == 1 ? Vector3::up() : Vector3::forward();
        const Vector3 offset = turn(local) * half;
        return WorldCapsule{center - offset, center + offset, radius};
    }
    }
    // Reached for a kind that no case names; the result is a single point.
    return WorldSphere{center, 0.0f};
}

Bounds BoundsOf(const WorldShape& shape) {
    struct Visitor {
        Bounds operator()(const WorldBox& box) const {
            Vector3 reach;
            // Each turned axis adds the size of its share on every world axis. A box of half size
            // 1 turned 45 degrees about y reaches about 1.41 on x and z and still 1 on y.
            for (int i = 0; i < 3; ++i)
                reach += Abs(box.axes[i]) * AxisOf(box.halfExtents, i);
            return {box.center - reach, box.center + reach};
        }
        Bounds operator()(const WorldSphere& sphere) const {
            const Vector3 r{sphere.radius, sphere.radius, sphere.radius};
            return {sphere.center - r, sphere.center + r};
        }
        Bounds operator()(const WorldCapsule& capsule) const {
            const Vector3 r{capsule.radius, capsule.radius, capsule.radius};
            const Vector3 low{std::min(capsule.a.x, capsule.b.x), std::min(capsule.a.y, capsule.b.y),
                              std::min(capsule.a.z, capsule.b.z)};
            const Vector3 high{std::max(capsule.a.x, capsule.b.x), std::max(capsule.a.y, capsule.b.y),
                               std::max(capsule.a.z, capsule.b.z)};
            // The box around the two end points, widened by the radius, also holds everything
            // between them.
            return {low - r, high + r};
        }
    };
    return std::visit(Visitor{}, shape);
}

bool Overlaps(const WorldShape& first, const WorldShape& second) {
    return std::visit(OverlapTest{}, first, second);
}

bool IntersectRay(const WorldShape& shape, const Ray& ray, float maxDistance, ShapeHit& hit) {
    struct Visitor {
        const Ray& ray;
        ShapeHit& hit;
        bool operator()(const WorldBox& box) const { return RayBox(box, ray, hit); }
        bool operator()(const WorldSphere& sphere) const {
            return RaySphere(sphere.center, sphere.radius, ray, hit);
        }
        bool operator()(const WorldCapsule& capsule) const { return RayCapsule(capsule, ray, hit); }
    };
    // The helpers find the first entry however far away it is, and the limit is applied
    // afterwards; an entry at exactly maxDistance counts. Working on a copy leaves hit as it was
    // on a miss.
    ShapeHit found;
    if (!std::visit(Visitor{ray, found}, shape) || found.distance > maxDistance) return false;
    hit = found;
    return true;
}

} // namespace Engine
