// Whether a world point shows on a camera's picture.
#include <gtest/gtest.h>

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/device/Screen.h"
#include "framework/core/CameraUtils.h"
#include "tests/support/PlayTest.h"

namespace {

using Engine::Camera;
using Engine::Vector3;

using CameraUtilsTest = TestSupport::EngineTest;

// A point is in view only in front of the camera and inside the picture.
TEST_F(CameraUtilsTest, IsInViewNeedsFrontAndInsideThePicture) {
    // At the origin looking along +z; 90 degrees high, on a 2:1 picture: 4 wide one unit ahead.
    Engine::Ref<Camera> camera = Engine::GameObject::Create("camera")->AddComponent<Camera>();
    camera->fieldOfView = 90.0f;
    camera->SetAspect(2.0f);
    struct Case {
        Vector3 point;
        bool inView;
    };
    const Case cases[] = {
        {{0, 0, 10}, true},         {{20, 10, 10}, true}, // on the corner
        {{20.1f, 0, 10}, false},                          // just past the right edge
        {{0, -10.1f, 10}, false},                         // just below
        {{0, 0, -10}, false},       // behind, though its mirrored viewport point is centred
        {{0, 0, 0}, false},         // at the camera
        {{0, 0, 0.000001f}, false}, // closer than the tolerance: no direction
    };
    for (const Case& c : cases)
        EXPECT_EQ(CameraUtils::IsInView(*camera, c.point), c.inView)
            << c.point.x << "," << c.point.y << "," << c.point.z;
}

} // namespace
