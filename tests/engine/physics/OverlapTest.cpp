// Exact overlap of placed shapes: contact counts, near misses do not, rotation and scale apply.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/ColliderShape.h"
#include "tests/support/PlayTest.h"

namespace {

using Engine::LocalShape;
using Engine::Vector3;

// One side of a case: a shape and the transform values that Place applies to it. A table entry
// that stops after the position gets no turn and unit scale from the initializers here. An
// explicit {} for euler, as in ScaledSphereReaches, bypasses them and takes Vector3's own default.
struct Placed {
    LocalShape shape;
    Vector3 position;
    Vector3 euler = Vector3::zero();
    Vector3 scale = Vector3::one();
};

LocalShape Box(Vector3 size = Vector3::one()) {
    LocalShape shape;
    shape.kind = LocalShape::Kind::Box;
    shape.size = size;
    return shape;
}
LocalShape Sphere(float radius = 0.5f) {
    LocalShape shape;
    shape.kind = LocalShape::Kind::Sphere;
    shape.radius = radius;
    return shape;
}
// Direction picks the long axis: 1 is y and 0 is x. The height includes both caps, so the default
// capsule has a straight core from -0.5 to 0.5 and its tips at y = -1 and 1.
LocalShape Capsule(int direction = 1, float height = 2.0f, float radius = 0.5f) {
    LocalShape shape;
    shape.kind = LocalShape::Kind::Capsule;
    shape.direction = direction;
    shape.height = height;
    shape.radius = radius;
    return shape;
}

struct OverlapCase {
    const char* name;
    Placed first;
    Placed second;
    bool overlaps;
};

// Readable case names in the test list.
void PrintTo(const OverlapCase& c, std::ostream* out) {
    *out << c.name;
}

// Distances sit just on or beside the limit, and exact touching counts as overlap. A box turned by
// 45 degrees reaches 0.707 along x, so with the other's half width 0.5 it meets at 1.2 and misses
// at 1.22. Two boxes both turned that way are 1.42 * 0.707 = 1.004 apart along their face normals,
// just over 1. A sphere scaled by {2, 1, 1} takes the largest factor: 1 + 0.5 reaches 1.5. A
// capsule of height 0.5 and radius 0.5 acts as a ball of radius 0.5.
const OverlapCase kCases[] = {
    {"SpheresTouching", {Sphere(), {0, 0, 0}}, {Sphere(), {1, 0, 0}}, true},
    {"SpheresApart", {Sphere(), {0, 0, 0}}, {Sphere(), {1.001f, 0, 0}}, false},
    {"BoxesFaceToFace", {Box(), {0, 0, 0}}, {Box(), {1, 0, 0}}, true},
    {"BoxesApart", {Box(), {0, 0, 0}}, {Box(), {1.01f, 0, 0}}, false},
    {"TurnedBoxCornerReaches", {Box(), {0, 0, 0}, {0, 45, 0}}, {Box(), {1.2f, 0, 0}}, true},
    {"TurnedBoxCornerShort", {Box(), {0, 0, 0}, {0, 45, 0}}, {Box(), {1.22f, 0, 0}}, false},
    {"TurnedBoxesEdgeGap", {Box(), {0, 0, 0}, {0, 45, 0}}, {Box(), {1.42f, 0, 0}, {0, 45, 0}}, false},
    {"SphereOnBoxFace", {Box(), {0, 0, 0}}, {Sphere(), {1, 0, 0}}, true},
    {"SphereInBoxCorner", {Box(), {0, 0, 0}}, {Sphere(), {0.8f, 0.8f, 0}}, true},
    {"SphereOffBoxCorner", {Box(), {0, 0, 0}}, {Sphere(), {0.9f, 0.9f, 0}}, false}, // bounds meet, shapes not
    {"SphereOnCapsuleEnd", {Capsule(), {0, 0, 0}}, {Sphere(), {0, 1.5f, 0}}, true},
    {"SphereBeyondCapsuleEnd", {Capsule(), {0, 0, 0}}, {Sphere(), {0, 1.51f, 0}}, false},
    {"SphereOnCapsuleSide", {Capsule(), {0, 0, 0}}, {Sphere(), {1, 0.3f, 0}}, true},
    {"CapsulesCrossingTouch", {Capsule(1), {0, 0, 0}}, {Capsule(0), {0, 0, 1}}, true},
    {"CapsulesCrossingApart", {Capsule(1), {0, 0, 0}}, {Capsule(0), {0, 0, 1.01f}}, false},
    {"CapsulesParallel", {Capsule(1), {0, 0, 0}}, {Capsule(1), {0.99f, 1.0f, 0}}, true},
    {"CapsuleBesideBox", {Box(), {0, 0, 0}}, {Capsule(), {1, 0, 0}}, true},
    {"CapsuleLyingOnBox", {Box(), {0, 0, 0}}, {Capsule(0), {0, 1, 0}}, true},
    {"CapsuleLyingAboveBox", {Box(), {0, 0, 0}}, {Capsule(0), {0, 1.01f, 0}}, false},
    {"CapsuleByBoxEdge", {Box(), {0, 0, 0}}, {Capsule(), {0.9f, 0.9f, 0}}, true},
    {"TiltedCapsuleOffBoxCorner", {Box(), {0, 0, 0}}, {Capsule(), {1.1f, 1.1f, 0}, {0, 0, 45}}, false},
    {"TiltedCapsuleThroughBox", {Box(), {0, 0, 0}}, {Capsule(), {0.8f, 0.8f, 0}, {0, 0, 45}}, true},
    {"ScaledSphereReaches", {Sphere(), {0, 0, 0}, {}, {2, 1, 1}}, {Sphere(), {1.5f, 0, 0}}, true},
    {"StretchedTurnedBoxAlongZ", {Box(), {0, 0, 0}, {0, 90, 0}, {2, 1, 1}}, {Sphere(), {0, 0, 1.45f}}, true},
    {"StretchedTurnedBoxNarrowInX",
     {Box(), {0, 0, 0}, {0, 90, 0}, {2, 1, 1}},
     {Sphere(), {1.01f, 0, 0}},
     false},
    {"ShortCapsuleIsABall", {Capsule(1, 0.5f), {0, 0, 0}}, {Sphere(), {0, 1, 0}}, true},
    {"ShortCapsuleBallApart", {Capsule(1, 0.5f), {0, 0, 0}}, {Sphere(), {0, 1.01f, 0}}, false},
    {"CapsuleScaledAlongAxis", {Capsule(), {0, 0, 0}, {}, {1, 2, 1}}, {Sphere(), {0, 2.5f, 0}}, true},
};

// Serves the table-driven test and also a plain TEST_F below. The latter has no parameter, so it
// must not call GetParam.
class OverlapCases : public TestSupport::EngineTest, public testing::WithParamInterface<OverlapCase> {
protected:
    // The object gets no collider and no parent: PlaceShape needs just the local shape and a
    // transform, and the local scale is then the world scale too.
    Engine::WorldShape Place(const Placed& placed) {
        Engine::Ref<Engine::GameObject> object = Engine::GameObject::Create("shape");
        object->transform().SetPosition(placed.position);
        object->transform().SetEulerAngles(placed.euler);
        object->transform().SetLocalScale(placed.scale);
        return Engine::PlaceShape(placed.shape, object->transform());
    }
};

TEST_P(OverlapCases, ExactInWorldSpaceBothWays) {
    const OverlapCase& c = GetParam();
    const Engine::WorldShape first = Place(c.first);
    const Engine::WorldShape second = Place(c.second);
    EXPECT_EQ(Engine::Overlaps(first, second), c.overlaps);
    // The table lists mixed kinds in one order only, such as box before sphere, so the swapped
    // call is what covers sphere before box.
    EXPECT_EQ(Engine::Overlaps(second, first), c.overlaps);
    // Overlapping shapes always have intersecting bounds (the broad phase relies on it).
    if (c.overlaps) {
        // Checked in this direction only, since bounds may meet while the shapes do not.
        // Intersects has to count touching as well: in SpheresTouching the two bounds share
        // nothing but the plane x = 0.5.
        EXPECT_TRUE(Engine::BoundsOf(first).Intersects(Engine::BoundsOf(second)));
    }
}

// The case name becomes the last part of the test name, so googletest needs it to be unique and
// free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(Shapes, OverlapCases, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<OverlapCase>& info) { return info.param.name; });

// A child collider is placed through its parents: the centre offset turns and scales with them.
TEST_F(OverlapCases, CentreOffsetFollowsTheParentChain) {
    Engine::Ref<Engine::GameObject> parent = Engine::GameObject::Create("parent");
    parent->transform().SetPosition({10, 0, 0});
    parent->transform().SetEulerAngles({0, 90, 0});
    parent->transform().SetLocalScale({2, 2, 2});
    Engine::Ref<Engine::GameObject> child = Engine::GameObject::Create("child");
    // With false the child keeps its local values and takes on the parent's placement. If its
    // world placement were kept instead, the child would stay at the origin and the expected x of
    // 12 would fail.
    child->transform().SetParent(&parent->transform(), false);
    LocalShape sphere = Sphere(0.5f);
    sphere.center = {0, 0, 1}; // turned to +x, doubled: (12, 0, 0), radius 1
    // std::get throws if the placed shape is not a sphere, so a wrong kind fails the test here.
    const auto placed = std::get<Engine::WorldSphere>(Engine::PlaceShape(sphere, child->transform()));
    EXPECT_NEAR(placed.center.x, 12.0f, 1e-4f);
    EXPECT_NEAR(placed.center.z, 0.0f, 1e-4f);
    EXPECT_FLOAT_EQ(placed.radius, 1.0f);
}

} // namespace
