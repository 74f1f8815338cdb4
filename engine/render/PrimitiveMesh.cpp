/*
 * Builds the triangles of four unit shapes and hands out read-only views of them. The first call
 * of Of makes all four lists as function-local statics, so the spans need no owner. The order in
 * which a builder gives its corners decides which way a face points.
 */
#include "engine/render/PrimitiveMesh.h"

#include <cmath>
#include <numbers>

namespace Engine::Render {
namespace {

// These set the cost: a cylinder has 8 * 4 = 32 triangles, a capsule 8 * (2 + 2 * 4) = 80.
constexpr int kSegments = 8;  // around a cylinder or capsule
constexpr int kCapRings = 2;  // from a capsule's equator to its pole

using Triangle = PrimitiveMesh::Triangle;

// Two triangles of a face whose corners run counter-clockwise seen from outside.
void AddQuad(std::vector<Triangle>& out, Vector3 a, Vector3 b, Vector3 c, Vector3 d) {
    out.push_back({a, b, c});
    out.push_back({a, c, d});
}

// The angle grows from +x towards +z. Segment kSegments lands on segment 0 again within rounding,
// so callers pass i + 1 without wrapping it.
Vector3 Around(int segment, float radius, float y) {
    const double angle = 2.0 * std::numbers::pi * segment / kSegments;
    return {radius * static_cast<float>(std::cos(angle)), y, radius * static_cast<float>(std::sin(angle))};
}

} // namespace

std::span<const Triangle> PrimitiveMesh::Of(PrimitiveShape shape) {
    static const std::vector<Triangle> box = Box();
    static const std::vector<Triangle> cylinder = Cylinder();
    static const std::vector<Triangle> capsule = Capsule();
    static const std::vector<Triangle> quad = Quad();
    switch (shape) {
    case PrimitiveShape::Box:
        return box;
    case PrimitiveShape::Cylinder:
        return cylinder;
    case PrimitiveShape::Capsule:
        return capsule;
    case PrimitiveShape::Quad:
        return quad;
    }
    // Reached only by a value outside the four cases.
    return box;
}

std::vector<Triangle> PrimitiveMesh::Box() {
    const float h = 0.5f;
    const Vector3 p[8] = {{-h, -h, -h}, {h, -h, -h}, {h, h, -h}, {-h, h, -h},
                          {-h, -h, h},  {h, -h, h},  {h, h, h},  {-h, h, h}};
    std::vector<Triangle> out;
    AddQuad(out, p[0], p[3], p[2], p[1]); // -z
    AddQuad(out, p[4], p[5], p[6], p[7]); // +z
    AddQuad(out, p[0], p[4], p[7], p[3]); // -x
    AddQuad(out, p[1], p[2], p[6], p[5]); // +x
    AddQuad(out, p[0], p[1], p[5], p[4]); // -y
    AddQuad(out, p[3], p[7], p[6], p[2]); // +y
    return out;
}

std::vector<Triangle> PrimitiveMesh::Cylinder() {
    std::vector<Triangle> out;
    const Vector3 top{0.0f, 0.5f, 0.0f};
    const Vector3 bottom{0.0f, -0.5f, 0.0f};
    for (int i = 0; i < kSegments; ++i) {
        const Vector3 b0 = Around(i, 0.5f, -0.5f), b1 = Around(i + 1, 0.5f, -0.5f);
        const Vector3 t0 = Around(i, 0.5f, 0.5f), t1 = Around(i + 1, 0.5f, 0.5f);
        AddQuad(out, b0, t0, t1, b1);
        // The ends take the ring in opposite orders: t1 before t0 turns the normal to +y, b0
        // before b1 to -y.
        out.push_back({top, t1, t0});
        out.push_back({bottom, b0, b1});
    }
    return out;
}

std::vector<Triangle> PrimitiveMesh::Capsule() {
    // Within the unit height: a body between y = -0.25 and 0.25 and half-sphere caps of radius 0.25
    // scaled to the diameter (so a capsule of size (0.5, 2, 0.5) has round ends of 0.25).
    std::vector<Triangle> out;
    const float body = 0.25f;
    // Level 0 has radius 0.5 at y 0.25, level 1 about 0.354 at 0.427, level 2 almost 0 at 0.5. So
    // at the pole one triangle of each quad has next to no area.
    auto ring = [&](int level, int segment, float sign) {
        const double angle = 0.5 * std::numbers::pi * level / kCapRings;
        const float radius = 0.5f * static_cast<float>(std::cos(angle));
        const float y = sign * (body + 0.25f * static_cast<float>(std::sin(angle)));
        return Around(segment, radius, y);
    };
    for (int i = 0; i < kSegments; ++i) {
        AddQuad(out, ring(0, i, -1.0f), ring(0, i, 1.0f), ring(0, i + 1, 1.0f), ring(0, i + 1, -1.0f));
        for (int level = 0; level < kCapRings; ++level) {
            AddQuad(out, ring(level, i, 1.0f), ring(level + 1, i, 1.0f), ring(level + 1, i + 1, 1.0f),
                    ring(level, i + 1, 1.0f));
            // Mirroring in y reverses the winding, so the lower cap lists its corners the other
            // way round.
            AddQuad(out, ring(level, i, -1.0f), ring(level, i + 1, -1.0f), ring(level + 1, i + 1, -1.0f),
                    ring(level + 1, i, -1.0f));
        }
    }
    return out;
}

std::vector<Triangle> PrimitiveMesh::Quad() {
    std::vector<Triangle> out;
    // The normal is Cross((0, 1, 0), (1, 1, 0)) = (0, 0, -1): the front faces -z.
    AddQuad(out, {-0.5f, -0.5f, 0.0f}, {-0.5f, 0.5f, 0.0f}, {0.5f, 0.5f, 0.0f}, {0.5f, -0.5f, 0.0f});
    return out;
}

} // namespace Engine::Render
