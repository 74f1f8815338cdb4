// Physics::Raycast over the enabled colliders: nearest hit, layer mask, distance, triggers.
#include <gtest/gtest.h>

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "tests/support/PlayTest.h"

namespace {

using Engine::GameObject;
using Engine::Physics;
using Engine::Ray;
using Engine::RaycastHit;
using Engine::Ref;
using Engine::Vector3;

class RaycastTest : public TestSupport::EngineTest {
protected:
    // Returns the new collider so that a test can go on to change it. The layer is an index, not a
    // mask: layer 8 is selected by the mask 1 << 8.
    template <class C> Ref<C> Make(const std::string& name, Vector3 position, int layer = 0) {
        Ref<GameObject> object = GameObject::Create(name);
        object->layer = layer;
        object->transform().SetPosition(position);
        return object->AddComponent<C>();
    }
    // Gives the name of the object hit, or an empty string for a miss, so one comparison checks
    // both. Colliders used with it therefore need names that are not empty.
    std::string HitName(const Ray& ray, float maxDistance = Physics::Infinity,
                        int layerMask = Physics::DefaultRaycastLayers) {
        RaycastHit hit;
        return Physics::Raycast(ray, hit, maxDistance, layerMask) ? hit.collider->gameObject().name : "";
    }

    // Starts at x = -10, so a surface met at x lies at distance x + 10.
    const Ray alongX{{-10, 0, 0}, {1, 0, 0}};
};

TEST_F(RaycastTest, NearestColliderWinsWithPointNormalAndDistance) {
    // The farther box is created first, so returning the first collider made would not pass.
    Make<Engine::BoxCollider>("far", {5, 0, 0});
    Make<Engine::SphereCollider>("near", {0, 0, 0});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(alongX, hit));
    EXPECT_EQ(hit.collider->gameObject().name, "near");
    EXPECT_NEAR(hit.distance, 9.5f, 1e-4f);
    EXPECT_NEAR(hit.point.x, -0.5f, 1e-4f);
    EXPECT_NEAR(hit.normal.x, -1.0f, 1e-4f);
    EXPECT_EQ(hit.transform()->gameObject().name, "near");
    // Three units up, the ray clears both colliders, which reach only 0.5 above the axis.
    EXPECT_FALSE(Physics::Raycast(Ray({-10, 3, 0}, {1, 0, 0})));
}

TEST_F(RaycastTest, EachShapeIsEnteredOnItsSurface) {
    Ref<Engine::BoxCollider> box = Make<Engine::BoxCollider>("box", {0, 0, 0});
    box->transform().SetEulerAngles({0, 45, 0}); // corner towards the ray
    // Ten units along z keeps the capsule out of the box's ray and the box out of the capsule's
    // rays.
    Make<Engine::CapsuleCollider>("capsule", {0, 0, 10});
    struct Case {
        Ray ray;
        const char* name;
        float distance;
    };
    const Case cases[] = {
        {alongX, "box", 10.0f - 0.70710678f},
        {Ray({0, 5, 10}, {0, -1, 0}), "capsule", 4.0f},    // onto the top cap: 5 - (0.5 + 0.5)
        {Ray({-5, 0.3f, 10}, {1, 0, 0}), "capsule", 4.5f}, // onto the side
    };
    for (const Case& c : cases) {
        RaycastHit hit;
        // ASSERT rather than EXPECT: after a miss there is no collider to read the name from.
        ASSERT_TRUE(Physics::Raycast(c.ray, hit)) << c.name;
        EXPECT_EQ(hit.collider->gameObject().name, c.name);
        EXPECT_NEAR(hit.distance, c.distance, 1e-4f) << c.name;
    }
}

TEST_F(RaycastTest, MaskDistanceAndSwitchedOffCollidersFilter) {
    Ref<Engine::BoxCollider> nearWall = Make<Engine::BoxCollider>("wall", {0, 0, 0}, 9);
    Make<Engine::BoxCollider>("floor", {5, 0, 0}, 8);
    // The nearest of the three on the ray, so the default mask finding "wall" shows that this
    // layer is left out.
    Make<Engine::BoxCollider>("ignored", {-3, 0, 0}, Physics::IgnoreRaycastLayer);
    EXPECT_EQ(HitName(alongX), "wall");
    EXPECT_EQ(HitName(alongX, Physics::Infinity, 1 << 8), "floor");
    EXPECT_EQ(HitName(alongX, Physics::Infinity, Physics::AllLayers), "ignored");
    // The wall's face is at x = -0.5, which is 9.5 from the origin of the ray, so 9.4 stops just
    // short of it.
    EXPECT_EQ(HitName(alongX, 9.4f), "");
    EXPECT_EQ(HitName(alongX, 9.5f), "wall"); // exactly at the surface counts
    nearWall->SetEnabled(false);
    EXPECT_EQ(HitName(alongX), "floor");
    // The collider is switched on again first, so that the next check depends on the inactive
    // object alone.
    nearWall->SetEnabled(true);
    nearWall->gameObject().SetActive(false);
    EXPECT_EQ(HitName(alongX), "floor");
}

TEST_F(RaycastTest, TriggersAreHitUnlessQueriesSkipThem) {
    Make<Engine::BoxCollider>("door", {0, 0, 0})->isTrigger = true;
    Make<Engine::BoxCollider>("wall", {5, 0, 0});
    EXPECT_EQ(HitName(alongX), "door");
    Physics::queriesHitTriggers = false;
    EXPECT_EQ(HitName(alongX), "wall");
    // The flag is static, not part of this fixture, so it is put back by hand. The checks above
    // are EXPECTs, which let the test run on to this line; a failing ASSERT would skip it.
    Physics::queriesHitTriggers = true;
}

TEST_F(RaycastTest, ARayStartingInsideMissesThatCollider) {
    // Scaled to span -2 to 2 on each axis, the box surrounds the origin, where both rays start.
    // The first leaves through x = 2 and goes on to the ball; the second meets nothing, so the
    // exit face does not count as a hit either.
    Make<Engine::BoxCollider>("room", {0, 0, 0})->transform().SetLocalScale({4, 4, 4});
    Make<Engine::SphereCollider>("ball", {5, 0, 0});
    EXPECT_EQ(HitName(Ray({0, 0, 0}, {1, 0, 0})), "ball");
    EXPECT_EQ(HitName(Ray({0, 0, 0}, {-1, 0, 0})), "");
}

// The guide path casts from the main camera through the finger onto the floor.
TEST_F(RaycastTest, ACameraRayFindsTheFloorUnderThePointer) {
    // Centred at -0.5 and 1 thick, the floor has its top at y = 0.
    Ref<Engine::BoxCollider> floor = Make<Engine::BoxCollider>("floor", {0, -0.5f, 0}, 8);
    floor->size = {40, 1, 40};
    Ref<GameObject> eye = GameObject::Create("eye");
    eye->transform().SetPosition({0, 10, -10});
    // Ten up, ten back and pitched down by 45 degrees, the camera looks straight at the world
    // origin.
    eye->transform().SetEulerAngles({45, 0, 0});
    Ref<Engine::Camera> camera = eye->AddComponent<Engine::Camera>();
    RaycastHit hit;
    // Viewport coordinates run from 0 to 1, so this is the centre of the view whatever the screen
    // size or aspect.
    ASSERT_TRUE(Physics::Raycast(camera->ViewportPointToRay({0.5f, 0.5f, 0}), hit));
    EXPECT_NEAR(hit.point.x, 0.0f, 1e-3f);
    EXPECT_NEAR(hit.point.y, 0.0f, 1e-3f);
    EXPECT_NEAR(hit.point.z, 0.0f, 1e-3f);
}

} // namespace
