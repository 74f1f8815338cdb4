/*
 * Checks the position, rotation, scale, sibling order, active state and change stamps of small
 * object hierarchies. Each test builds its objects in the world that the fixture supplies, links
 * them through SetParent and reads the derived values back. Rotated values are compared with a
 * tolerance, and links and indices exactly.
 */
#include <functional>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "tests/support/PlayTest.h"

namespace {

using Engine::GameObject;
using Engine::Quaternion;
using Engine::Ref;
using Engine::Vector3;

// Compares each component on its own, because turning a vector through a quaternion leaves small
// rounding errors.
void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

using TransformTest = TestSupport::EngineTest;

TEST_F(TransformTest, WorldValuesFollowTheParentChain) {
    Ref<GameObject> parent = GameObject::Create("parent");
    Ref<GameObject> child = GameObject::Create("child");
    Engine::Transform& p = parent->transform();
    Engine::Transform& c = child->transform();
    p.SetPosition({10, 0, 0});
    p.SetEulerAngles({0, 90, 0});
    p.SetLocalScale({2, 2, 2});
    c.SetParent(&p, false);
    c.SetLocalPosition({0, 0, 1});
    // Yaw 90 turns +z into +x; the parent's scale doubles the offset.
    ExpectNear(c.position(), {12, 0, 0});
    ExpectNear(c.forward(), {1, 0, 0});
    // The way back: the offset of 2 along x turns into z and is halved by the parent's scale,
    // which gives 1.
    ExpectNear(p.InverseTransformPoint(c.position()), {0, 0, 1});

    c.SetParent(nullptr, true); // world position stays
    ExpectNear(c.position(), {12, 0, 0});
    // The child's own scale was 1 under a parent of 2, so keeping its world size without the
    // parent needs a local scale of 2. Attaching it again divides by 2 and gives 1.
    ExpectNear(c.localScale(), {2, 2, 2});
    c.SetParent(&p, true);
    ExpectNear(c.localPosition(), {0, 0, 1});
    ExpectNear(c.localScale(), {1, 1, 1});
}

TEST_F(TransformTest, EulerAnglesRoundTripInEngineOrder) {
    const Vector3 cases[] = {{0, 0, 0}, {10, 20, 30}, {45, 270, 0}, {300, 15, 200}, {0, 180, 90}};
    for (Vector3 angles : cases) {
        const Quaternion q = Quaternion::Euler(angles);
        // The rotations are compared rather than the angles, because several angle triples can
        // describe the same rotation.
        const Quaternion back = Quaternion::Euler(q.eulerAngles());
        EXPECT_NEAR(Quaternion::Angle(q, back), 0.0f, 0.05f)
            << angles.x << "," << angles.y << "," << angles.z;
    }
    // z first, then x, then y.
    const Quaternion composed =
        Quaternion::Euler(0, 30, 0) * Quaternion::Euler(20, 0, 0) * Quaternion::Euler(0, 0, 10);
    // In a product the rightmost factor turns first, so the z rotation stands last.
    EXPECT_NEAR(Quaternion::Angle(composed, Quaternion::Euler(20, 30, 10)), 0.0f, 0.01f);
    ExpectNear(Quaternion::Euler(20, 30, 10).eulerAngles(), {20, 30, 10});
}

TEST_F(TransformTest, SiblingIndexOrdersChildrenAndRoots) {
    Ref<GameObject> parent = GameObject::Create("parent");
    Ref<GameObject> a = GameObject::Create("a");
    Ref<GameObject> b = GameObject::Create("b");
    Ref<GameObject> c = GameObject::Create("c");
    for (const auto& child : {a, b, c})
        child->transform().SetParent(&parent->transform(), false);
    // The order becomes c, a, b, which puts a at index 1. Moving a to the end then gives c, b, a.
    c->transform().SetAsFirstSibling();
    EXPECT_EQ(&parent->transform().GetChild(0), &c->transform());
    EXPECT_EQ(a->transform().GetSiblingIndex(), 1);
    a->transform().SetSiblingIndex(99); // clamped to last
    EXPECT_EQ(a->transform().GetSiblingIndex(), 2);
    EXPECT_THROW(parent->transform().GetChild(3), std::out_of_range);

    Ref<GameObject> otherRoot = GameObject::Create("other");
    // Roots have sibling indices as well, so this puts the newer root ahead of the parent made
    // before it.
    otherRoot->transform().SetSiblingIndex(0);
    EXPECT_EQ(world->activeScene().GetRootGameObjects().front(), otherRoot);
}

TEST_F(TransformTest, ParentingUnderOwnDescendantIsRefused) {
    Ref<GameObject> root = GameObject::Create("root");
    Ref<GameObject> child = GameObject::Create("child");
    child->transform().SetParent(&root->transform());
    // Would close a loop in the hierarchy. The call does nothing and does not throw, and both
    // existing links stay as they were.
    root->transform().SetParent(&child->transform());
    EXPECT_FALSE(root->transform().parent());
    EXPECT_EQ(child->transform().parent().Get(), &root->transform());
}

TEST_F(TransformTest, ReparentingUnderAnInactiveParentDeactivates) {
    Ref<GameObject> hidden = GameObject::Create("hidden");
    hidden->SetActive(false);
    Ref<GameObject> object = GameObject::Create("object");
    object->transform().SetParent(&hidden->transform());
    // The object's own flag is untouched by the parent, while activeInHierarchy also depends on
    // the ancestors. That is why detaching it is enough to make it active again, without a call to
    // SetActive.
    EXPECT_TRUE(object->activeSelf());
    EXPECT_FALSE(object->activeInHierarchy());
    object->transform().SetParent(nullptr);
    EXPECT_TRUE(object->activeInHierarchy());
}

} // namespace

namespace {

// Caches of world values (colliders) rely on the chain stamp growing with every change up the chain.
TEST_F(TransformTest, ChainChangeStampGrowsWithAnyChangeUpTheChain) {
    Ref<GameObject> root = GameObject::Create("root");
    Ref<GameObject> middle = GameObject::Create("middle");
    Ref<GameObject> leaf = GameObject::Create("leaf");
    Ref<GameObject> elsewhere = GameObject::Create("elsewhere");
    middle->transform().SetParent(&root->transform());
    leaf->transform().SetParent(&middle->transform());
    // The order matters: the sixth change moves middle from root to elsewhere, so the seventh can
    // reach the leaf through elsewhere. From then on root is outside the chain, which the last
    // check relies on.
    const std::function<void()> changes[] = {
        [&] { leaf->transform().SetLocalPosition({1, 0, 0}); },
        [&] { middle->transform().SetLocalEulerAngles({0, 30, 0}); },
        [&] { root->transform().SetLocalScale({2, 2, 2}); },
        [&] { root->transform().SetPosition({0, 5, 0}); },
        [&] { middle->transform().SetRotation(Quaternion::Euler(10, 0, 0)); },
        [&] { middle->transform().SetParent(&elsewhere->transform()); },
        [&] { elsewhere->transform().Translate({0, 0, 1}); },
    };
    for (const auto& change : changes) {
        const std::uint64_t before = leaf->transform().chainChangeStamp();
        change();
        // Only growth is promised, not a step of one, so a cache should compare stamps and not
        // count them.
        EXPECT_GT(leaf->transform().chainChangeStamp(), before);
    }
    // A change beside the chain leaves it alone.
    const std::uint64_t settled = leaf->transform().chainChangeStamp();
    root->transform().SetLocalPosition({3, 3, 3});
    EXPECT_EQ(leaf->transform().chainChangeStamp(), settled);
}

} // namespace
