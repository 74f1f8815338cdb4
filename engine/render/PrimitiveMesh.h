#pragma once

#include <span>
#include <vector>

#include "engine/core/Vector3.h"
#include "engine/graphics/MeshRenderer.h"

namespace Engine::Render {

// The triangles of each primitive shape at unit size around the origin (a box of edge 1, a
// cylinder of diameter 1 and height 1...), wound counter-clockwise seen from outside, so a
// triangle's normal is Cross(b - a, c - a) pointing out. Made once, shared by every renderer.
class PrimitiveMesh {
public:
    struct Triangle {
        Vector3 a, b, c;
    };

    static std::span<const Triangle> Of(PrimitiveShape shape);
    // Closed shapes hide their back faces; the quad shows both sides.
    static bool IsClosed(PrimitiveShape shape) { return shape != PrimitiveShape::Quad; }

private:
    static std::vector<Triangle> Box();
    static std::vector<Triangle> Cylinder();
    static std::vector<Triangle> Capsule();
    static std::vector<Triangle> Quad();
};

} // namespace Engine::Render
