// Cameras: projection between world, viewport and screen, rays, the main camera, file fields.
#include <gtest/gtest.h>

#include <functional>

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/device/Screen.h"
#include "engine/scene/FieldCodec.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Template.h"
#include "engine/scene/WorldComponents.h"
#include "tests/support/PlayTest.h"

namespace {

using Engine::Camera;
using Engine::GameObject;
using Engine::Ref;
using Engine::Vector3;

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// A screen of 1000 x 500 pixels, restored afterwards.
class CameraTest : public TestSupport::EngineTest {
protected:
    // The initialiser list saves the static screen size before the body overwrites it.
    CameraTest() : width_(Engine::Screen::width), height_(Engine::Screen::height) {
        Engine::Screen::width = 1000;
        Engine::Screen::height = 500;
    }
    // Also undoes the width of 720 that the kept projection test sets.
    ~CameraTest() override {
        Engine::Screen::width = width_;
        Engine::Screen::height = height_;
    }

    // At the origin looking along +z with a 90 degree field of view: one unit ahead the
    // picture is 2 high and 4 wide (aspect 2).
    Ref<Camera> MakeCamera(std::string name = "camera", std::string tag = "MainCamera") {
        Ref<GameObject> object = GameObject::Create(std::move(name));
        object->tag = std::move(tag);
        Ref<Camera> camera = object->AddComponent<Camera>();
        // Half of 90 degrees has a tangent of 1, so half the picture's height equals the distance,
        // which keeps the expected values below easy to work out.
        camera->fieldOfView = 90.0f;
        return camera;
    }

private:
    int width_;
    int height_;
};

TEST_F(CameraTest, PerspectiveProjectsWorldPointsToViewportAndScreen) {
    Ref<Camera> camera = MakeCamera();
    EXPECT_FLOAT_EQ(camera->aspect(), 2.0f);
    struct Case {
        Vector3 world;
        Vector3 viewport;
    };
    // At depth 10 the picture is 20 high and 40 wide. The point (10, -5) therefore lands at 0.5 +
    // 10/40 = 0.75 and 0.5 - 5/20 = 0.25. Behind the camera the division is by a negative depth,
    // which turns 0.75 into 0.25.
    const Case cases[] = {
        {{0, 0, 10}, {0.5f, 0.5f, 10}},     // straight ahead
        {{20, 10, 10}, {1, 1, 10}},         // top-right corner
        {{-20, -10, 10}, {0, 0, 10}},       // bottom-left corner
        {{10, -5, 10}, {0.75f, 0.25f, 10}}, // halfway to the right, down
        {{0, 0, -10}, {0.5f, 0.5f, -10}},   // behind: negative depth
        {{10, 0, -10}, {0.25f, 0.5f, -10}}, // behind comes out mirrored
    };
    for (const Case& c : cases) {
        ExpectNear(camera->WorldToViewportPoint(c.world), c.viewport);
        // Viewport values are scaled by the screen size while depth passes through unchanged. The
        // tolerance is wider because the scaling enlarges rounding errors up to a thousandfold.
        ExpectNear(camera->WorldToScreenPoint(c.world),
                   {c.viewport.x * 1000, c.viewport.y * 500, c.viewport.z}, 1e-2f);
    }
}

TEST_F(CameraTest, ProjectionFollowsTheCameraTransform) {
    Ref<Camera> camera = MakeCamera();
    Ref<GameObject> rig = GameObject::Create("rig");
    rig->transform().SetPosition({5, 2, 0});
    rig->transform().SetEulerAngles({0, 90, 0}); // forward is +x
    // With false the camera keeps its local pose and so takes on the rig's position and turn, on
    // which the expectations below depend.
    camera->transform().SetParent(&rig->transform(), false);
    ExpectNear(camera->forward(), {1, 0, 0});
    // The rig stands at x = 5, so x = 15 is 10 units ahead. At that depth half the width is 20,
    // which puts z = -20 exactly on the right edge.
    ExpectNear(camera->WorldToViewportPoint({15, 2, 0}), {0.5f, 0.5f, 10});
    // Looking along +x, world -z is on the right.
    ExpectNear(camera->WorldToViewportPoint({15, 2, -20}), {1.0f, 0.5f, 10});
}

// Compares for exact equality, without a tolerance, so that a projection left over from a tiny
// change cannot pass. The points lie at different depths and off the centre, where a change of
// lens or aspect shows.
void ExpectSameProjection(const Camera::Projection& kept, const Camera::Projection& fresh) {
    for (const Vector3 point : {Vector3{0, 0, 10}, Vector3{3, -2, 7}, Vector3{-8, 4, 20}}) {
        const Vector3 a = kept.WorldToScreenPoint(point), b = fresh.WorldToScreenPoint(point);
        EXPECT_EQ(a.x, b.x);
        EXPECT_EQ(a.y, b.y);
        EXPECT_EQ(a.z, b.z);
    }
}

// The kept projection is exactly a fresh one after every change that moves the picture: the
// camera or a parent moving or turning, a re-parenting, the lens, the aspect and the screen.
TEST_F(CameraTest, TheKeptProjectionIsRetakenWheneverThePictureChanges) {
    Ref<Camera> camera = MakeCamera();
    Ref<GameObject> rig = GameObject::Create("rig");
    Ref<GameObject> otherRig = GameObject::Create("other rig");
    otherRig->transform().SetPosition({-4, 1, 2});
    camera->transform().SetParent(&rig->transform(), false);
    // The changes add up, so their order matters. The rig moves while the camera is its child,
    // ResetAspect comes before the new screen width so that the aspect follows the screen again,
    // and orthographic is switched on before its size is changed.
    const std::function<void()> changes[] = {
        [&] { camera->transform().SetLocalPosition({1, 2, 3}); },
        [&] { rig->transform().SetPosition({5, 2, 0}); },
        [&] { rig->transform().SetEulerAngles({0, 90, 0}); },
        [&] { camera->transform().SetParent(&otherRig->transform(), false); },
        [&] { camera->fieldOfView = 40.0f; },
        [&] { camera->SetAspect(0.5f); },
        [&] { camera->ResetAspect(); },
        [&] { Engine::Screen::width = 720; },
        [&] { camera->orthographic = true; },
        [&] { camera->orthographicSize = 9.0f; },
    };
    // Takes the kept projection once before any change, so that there is an old one that could
    // wrongly be reused.
    ExpectSameProjection(camera->CurrentProjection(), camera->TakeProjection());
    for (const auto& change : changes) {
        change();
        ExpectSameProjection(camera->CurrentProjection(), camera->TakeProjection());
        // Nothing has changed since the line above, so this covers the case where the kept
        // projection can be reused.
        ExpectSameProjection(camera->CurrentProjection(), camera->TakeProjection()); // and kept
    }
}

TEST_F(CameraTest, ViewportToWorldAndRaysInvertTheProjection) {
    Ref<Camera> camera = MakeCamera();
    camera->transform().SetPosition({1, 2, 3});
    camera->transform().SetEulerAngles({30, 45, 0});
    const Vector3 world{4, -1, 12};
    const Vector3 viewport = camera->WorldToViewportPoint(world);
    // The viewport point carries its depth in z, which is what lets the inverse find one world
    // point instead of a whole ray.
    ExpectNear(camera->ViewportToWorldPoint(viewport), world, 1e-3f);

    const Engine::Ray ray = camera->ScreenPointToRay(camera->WorldToScreenPoint(world));
    // Measured from the ray's own origin, because the ray does not start at the camera's position.
    const Vector3 toWorld = (world - ray.origin).normalized();
    ExpectNear(ray.direction, toWorld, 1e-3f);
    // The ray starts on the near plane.
    EXPECT_NEAR(camera->WorldToViewportPoint(ray.origin).z, camera->nearClipPlane, 1e-4f);
    // (500, 250) is the centre of the 1000 x 500 screen, where the ray must run straight ahead.
    ExpectNear(camera->ScreenPointToRay({500, 250, 0}).direction, camera->forward());
}

TEST_F(CameraTest, OrthographicIgnoresDepth) {
    Ref<Camera> camera = MakeCamera();
    camera->orthographic = true;
    // The size is half the height; the width follows from the aspect of 2. That puts (10, 5) in
    // the top-right corner at whatever depth.
    camera->orthographicSize = 5.0f; // 10 high, 20 wide
    ExpectNear(camera->WorldToViewportPoint({10, 5, 3}), {1, 1, 3});
    ExpectNear(camera->WorldToViewportPoint({10, 5, 300}), {1, 1, 300});
    // Orthographic rays are parallel: a corner moves the origin to (-10, -5) and leaves the
    // direction alone.
    const Engine::Ray ray = camera->ViewportPointToRay({0, 0, 0});
    ExpectNear(ray.direction, {0, 0, 1});
    ExpectNear(ray.origin, {-10, -5, camera->nearClipPlane});
}

TEST_F(CameraTest, TargetTextureAndAspectOverrideSetThePicture) {
    Ref<Camera> camera = MakeCamera();
    // The texture replaces the screen as the picture: the aspect becomes 256 / 512 = 0.5 and the
    // centre (128, 256).
    camera->targetTexture = Engine::RenderTexture{"MapTexture", 256, 512};
    EXPECT_EQ(camera->pixelWidth(), 256);
    EXPECT_FLOAT_EQ(camera->aspect(), 0.5f);
    ExpectNear(camera->WorldToScreenPoint({0, 0, 1}), {128, 256, 1});
    // An aspect set by hand wins over that of the texture until ResetAspect. Once the texture is
    // gone too, the screen's 1000 / 500 = 2 applies again.
    camera->SetAspect(1.0f);
    EXPECT_FLOAT_EQ(camera->aspect(), 1.0f);
    camera->ResetAspect();
    camera->targetTexture.reset();
    EXPECT_FLOAT_EQ(camera->aspect(), 2.0f);
}

TEST_F(CameraTest, CullingMaskSelectsLayers) {
    Ref<Camera> camera = MakeCamera();
    EXPECT_TRUE(camera->SeesLayer(0));
    // Layer 31 is the sign bit of a 32-bit int, so the test must work for a negative mask as well.
    EXPECT_TRUE(camera->SeesLayer(31));
    camera->cullingMask &= ~(1 << 10); // the rig hides the player's layer while a room is shown
    EXPECT_FALSE(camera->SeesLayer(10));
    EXPECT_TRUE(camera->SeesLayer(9));
    // Shifting a 32-bit int by 32 is undefined in C++, so a layer outside the mask has to be
    // answered without the shift.
    EXPECT_FALSE(camera->SeesLayer(32));
}

TEST_F(CameraTest, MainIsTheFirstEnabledCameraTaggedMainCamera) {
    EXPECT_FALSE(Camera::main());
    Ref<Camera> ui = MakeCamera("ui", "Untagged");
    EXPECT_FALSE(Camera::main());
    Ref<Camera> first = MakeCamera("first");
    Ref<Camera> second = MakeCamera("second");
    EXPECT_EQ(Camera::main(), first);
    // The list includes the untagged camera, which main() passes over.
    EXPECT_EQ(Camera::allCameras().size(), 3u);

    first->SetEnabled(false);
    EXPECT_EQ(Camera::main(), second);
    first->SetEnabled(true);
    // Disabling does not cost the first camera its place: once enabled again it comes before the
    // second.
    EXPECT_EQ(Camera::main(), first);
    first->gameObject().SetActive(false);
    EXPECT_EQ(Camera::main(), second);
    // Makes first the main camera again, so that the switch to second below is due to its
    // destruction.
    first->gameObject().SetActive(true);

    // Takes effect at once, unlike Destroy further down, which is given a frame before its result
    // is checked.
    Engine::SceneObject::DestroyImmediate(&first->gameObject());
    EXPECT_EQ(Camera::main(), second);
    Engine::SceneObject::Destroy(&second->gameObject());
    RunFrames(1);
    EXPECT_FALSE(Camera::main());
    // The untagged camera is still alive, so main() is empty because of the tag and not for lack
    // of cameras.
    EXPECT_TRUE(ui);
}

TEST_F(CameraTest, FileFieldsAreRead) {
    // Comes before the template is instantiated, so that the type name "Camera" in the JSON is
    // known.
    Engine::WorldComponents::Register();
    const auto tree = Engine::Json::parse(R"({
        "name": "MapCamera", "tag": "Untagged",
        "components": [{"type": "Camera", "fields": {
            "fieldOfView": 40, "nearClipPlane": 1, "farClipPlane": 80, "orthographic": true,
            "orthographicSize": 12, "cullingMask": 1024, "depth": 2,
            "targetTexture": {"name": "MapTexture", "width": 512, "height": 256}}}]})");
    Ref<GameObject> made = Engine::Instantiate(Engine::Template::FromJson(tree, "MapCamera"));
    ASSERT_TRUE(made);
    Ref<Camera> camera = made->GetComponent<Camera>();
    ASSERT_TRUE(camera);
    // The file gives whole numbers, which must be accepted for float fields.
    EXPECT_FLOAT_EQ(camera->fieldOfView, 40.0f);
    EXPECT_FLOAT_EQ(camera->farClipPlane, 80.0f);
    EXPECT_TRUE(camera->orthographic);
    EXPECT_FLOAT_EQ(camera->orthographicSize, 12.0f);
    // 1024 is 1 << 10, a mask that selects layer 10 alone.
    EXPECT_EQ(camera->cullingMask, 1024);
    ASSERT_TRUE(camera->targetTexture);
    EXPECT_EQ(*camera->targetTexture, (Engine::RenderTexture{"MapTexture", 512, 256}));
}

} // namespace
