// The scene as the window draws it: primitives through the main camera, flat shaded, nearest
// on top, and only what the camera is meant to show.
#include "engine/anim/LineRenderer.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/render/GamePainter.h"
#include "engine/render/ScenePainter.h"
#include "engine/render/SpritePlaceholders.h"
#include "tests/support/PlayTest.h"
#include "tests/window/TestWindow.h"

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::MeshRenderer;
using Engine::Ref;
using Engine::Vector3;
using WindowTest::Rgb;

class ScenePainterTest : public WindowTest::SceneInWindow {
protected:
    // The size is the full extent and the position is the middle, so a top face lies at y plus
    // half the height: a floor at 0 that is 0.2 high has its top at 0.1. The tests pick their
    // sample points by this rule. The renderer is returned so that a test can go on to hide, mask,
    // recolour or reparent the box.
    Ref<MeshRenderer> Box(const char* name, Vector3 position, Vector3 size, Color color) {
        Ref<GameObject> object = GameObject::Create(name);
        object->transform().SetPosition(position);
        Ref<MeshRenderer> renderer = object->AddComponent<MeshRenderer>();
        renderer->size = size;
        renderer->color = color;
        return renderer;
    }

    // The expected colour of a face with this normal. It takes the brightness from the painter's
    // own function, so the tests check which face and colour land on a pixel, not the shading
    // formula. The casts cut fractions off rather than round, which is one reason the callers
    // allow a difference of 3.
    static Rgb Lit(Color color, Vector3 normal) {
        const float light = Engine::Render::ScenePainter::Brightness(normal);
        return {static_cast<int>(color.r * 255 * light), static_cast<int>(color.g * 255 * light),
                static_cast<int>(color.b * 255 * light)};
    }
};

TEST_F(ScenePainterTest, ObjectsAppearWhereTheCameraProjectsThemShadedByTheirFaces) {
    ASSERT_TRUE(window);
    const Color red{1.0f, 0.2f, 0.2f, 1.0f};
    const Color green{0.2f, 0.9f, 0.3f, 1.0f};
    Box("Floor", {0, 0, 0}, {4, 0.2f, 4}, red);
    Box("Crate", {-3, 0.5f, 3}, {1, 1, 1}, green);
    const auto picture = Paint();
    EXPECT_TRUE(WindowTest::Near(At(picture, {0, 0.1f, 0}), Lit(red, Vector3::up()), 3));
    // The floor reaches from -2 to 2 on both axes, so this point near a corner shows that the
    // whole face is filled, not just its middle.
    EXPECT_TRUE(WindowTest::Near(At(picture, {1.5f, 0.1f, -1.5f}), Lit(red, Vector3::up()), 3));
    // The crate's side toward the camera is lit differently from its top.
    EXPECT_TRUE(WindowTest::Near(At(picture, {-3, 1.0f, 3}), Lit(green, Vector3::up()), 3));
    // The crate is centred at z = 3 and is 1 deep, so its side toward the camera lies at z = 2.5
    // and faces back.
    EXPECT_TRUE(WindowTest::Near(At(picture, {-3, 0.5f, 2.5f}), Lit(green, Vector3::back()), 3));
    // Off every object: the camera's background.
    EXPECT_TRUE(WindowTest::Near(At(picture, {5, 0, 0}), {0, 0, 0}, 1));
}

TEST_F(ScenePainterTest, TheNearerObjectCoversTheFartherOne) {
    ASSERT_TRUE(window);
    const Color far{0.9f, 0.9f, 0.1f, 1.0f};
    const Color nearColor{0.7f, 0.1f, 0.8f, 1.0f};
    // Created near first: drawing order must come from depth, not from creation.
    Box("Near", {0, 1, -2}, {1, 2, 1}, nearColor);
    // The far box is 3 wide and the near one 1 wide, so they reach 1.5 and 0.5 to each side. At x
    // = 0 the near box has to win, while at x = 1.2 the far one is still in view beside it.
    Box("Far", {0, 1, 0}, {3, 8, 1}, far);
    const auto picture = Paint();
    EXPECT_TRUE(WindowTest::Near(At(picture, {0, 1, -2.5f}), Lit(nearColor, Vector3::back()), 3));
    EXPECT_TRUE(WindowTest::Near(At(picture, {1.2f, 1, -0.5f}), Lit(far, Vector3::back()), 3));
}

TEST_F(ScenePainterTest, HiddenDisabledAndMaskedOutObjectsAreNotDrawn) {
    ASSERT_TRUE(window);
    const Color blue{0.1f, 0.3f, 1.0f, 1.0f};
    // Each box is kept out of the picture by a different rule: an inactive object, a disabled
    // renderer, a layer missing from the camera's mask, and a place behind the camera.
    Box("Hidden", {-2, 0, 0}, {1, 1, 1}, blue)->gameObject().SetActive(false);
    Box("Switched off", {0, 0, 0}, {1, 1, 1}, blue)->SetEnabled(false);
    Ref<MeshRenderer> masked = Box("Player layer", {2, 0, 0}, {1, 1, 1}, blue);
    masked->gameObject().layer = 10;
    // Clears bit 10 alone, so layer 10 is masked out and the other layers still draw.
    camera->cullingMask = ~(1 << 10);
    Box("Behind the camera", {0, 10, -14}, {1, 1, 1}, blue);
    const auto picture = Paint();
    for (Vector3 point : {Vector3{-2, 0.5f, 0}, Vector3{0, 0.5f, 0}, Vector3{2, 0.5f, 0}})
        EXPECT_TRUE(WindowTest::Near(At(picture, point), {0, 0, 0}, 1));
    // This looks for the box behind the camera. Points there have negative depth, and a
    // perspective division without clipping could mirror them into the picture.
    EXPECT_TRUE(WindowTest::Near(WindowTest::Split(picture.At(270, 480)), {0, 0, 0}, 1));
    // With all bits set the masked box has to appear at the point that was black before, which
    // proves that the mask hid it and not its position.
    camera->cullingMask = -1;
    const auto shown = Paint();
    EXPECT_TRUE(WindowTest::Near(At(shown, {2, 0.5f, 0}), Lit(blue, Vector3::up()), 3));
}

TEST_F(ScenePainterTest, AnObjectCrossingTheNearPlaneIsCutNotLost) {
    ASSERT_TRUE(window);
    const Color white{1.0f, 1.0f, 1.0f, 1.0f};
    // A long wall from behind the camera to far in front of it.
    Box("Wall", {0, 0, 0}, {2, 0.2f, 40}, white);
    // The wall runs from z = -20 to 20, so its top face has corners on both sides of the near
    // plane. Dropping a face because one corner is behind the camera would leave the origin black.
    const auto picture = Paint();
    EXPECT_TRUE(WindowTest::Near(At(picture, {0, 0.1f, 0}), Lit(white, Vector3::up()), 3));
}

TEST_F(ScenePainterTest, AMovedRecolouredOrReplacedObjectIsDrawnAsItIsNow) {
    ASSERT_TRUE(window);
    const Color red{1.0f, 0.2f, 0.2f, 1.0f};
    const Color green{0.2f, 0.9f, 0.3f, 1.0f};
    Ref<MeshRenderer> crate = Box("Crate", {-2, 0.5f, 0}, {1, 1, 1}, red);
    Ref<GameObject> holder = GameObject::Create("Holder");
    Ref<MeshRenderer> carried = Box("Carried", {0, 0.5f, 0}, {1, 1, 1}, green);
    // The holder still stands at the origin, so moving it to z = 2 later shifts the box by exactly
    // that much, although the box's own transform is never touched again.
    carried->transform().SetParent(&holder->transform(), true);
    // One painter for every picture: what it keeps from a frame must not outlive a change.
    Engine::Render::GamePainter painter(*window);
    auto paint = [&] {
        painter.Paint();
        return window->ReadPixels();
    };
    EXPECT_TRUE(WindowTest::Near(At(paint(), {-2, 1.0f, 0}), Lit(red, Vector3::up()), 3));

    crate->transform().SetPosition({2, 0.5f, 0}); // the object itself moves
    crate->color = green;                          // and changes colour
    holder->transform().SetPosition({0, 0, 2});    // a parent carries the other one
    auto picture = paint();
    // Both the old and the new places are sampled: a stale copy would still colour the old one,
    // and a lost update would leave the new one black.
    EXPECT_TRUE(WindowTest::Near(At(picture, {-2, 1.0f, 0}), {0, 0, 0}, 1));
    EXPECT_TRUE(WindowTest::Near(At(picture, {2, 1.0f, 0}), Lit(green, Vector3::up()), 3));
    EXPECT_TRUE(WindowTest::Near(At(picture, {0, 1.0f, 0}), {0, 0, 0}, 1));
    EXPECT_TRUE(WindowTest::Near(At(picture, {0, 1.0f, 2}), Lit(green, Vector3::up()), 3));

    // A renderer made where a destroyed one stood is drawn in its own shape.
    Engine::SceneObject::DestroyImmediate(crate->gameObject());
    Box("Flat", {2, 0.05f, 0}, {1, 0.1f, 1}, red);
    picture = paint();
    EXPECT_TRUE(WindowTest::Near(At(picture, {2, 0.1f, 0}), Lit(red, Vector3::up()), 3));
    EXPECT_TRUE(WindowTest::Near(At(picture, {2, 1.0f, 0}), {0, 0, 0}, 1));
}

TEST_F(ScenePainterTest, APlayingEffectShowsSparksAboveItsObjectUntilItStops) {
    ASSERT_TRUE(window);
    Ref<GameObject> holder = GameObject::Create("Effect");
    Ref<Engine::ParticleSystem> effect = holder->AddComponent<Engine::ParticleSystem>();
    effect->effect = "cash";
    effect->loop = true;
    // The colour is looked up under the same key as the effect's name, so the test follows the
    // palette. It is rounded and not passed through Lit, as sparks are compared unshaded.
    const Engine::Color spark = Engine::Render::SpritePlaceholders::For("cash").tint;
    const Rgb sparkColour{static_cast<int>(spark.r * 255 + 0.5f), static_cast<int>(spark.g * 255 + 0.5f),
                          static_cast<int>(spark.b * 255 + 0.5f)};
    // Pixels of the spark colour in the picture's middle third, around and above the object.
    auto sparks = [&] {
        const auto picture = Paint();
        int count = 0;
        for (int y = 0; y < picture.height; ++y)
            for (int x = picture.width / 3; x < 2 * picture.width / 3; ++x)
                if (WindowTest::Near(WindowTest::Split(picture.At(x, y)), sparkColour, 1)) ++count;
        return count;
    };
    effect->Play();
    EXPECT_GT(sparks(), 20);
    effect->Stop();
    EXPECT_EQ(sparks(), 0);
    // Playing again first makes the next zero the result of the inactive holder and not of the
    // earlier Stop.
    effect->Play();
    holder->SetActive(false);
    EXPECT_EQ(sparks(), 0);
}

TEST_F(ScenePainterTest, ALineIsABandAlongItsPointsAndTheGuidesArrowsShowOnlyWhileVisible) {
    ASSERT_TRUE(window);
    Ref<Engine::LineRenderer> line = GameObject::Create("Path")->AddComponent<Engine::LineRenderer>();
    // The path turns a right angle at the origin. A width of 0.5 reaches 0.25 to each side, so the
    // sample at z = 0.6 lies outside the band while those on its middle line lie inside.
    line->SetPositions({{-3, 0.05f, 0}, {0, 0.05f, 0}, {0, 0.05f, 3}});
    line->startWidth = line->endWidth = 0.5f;
    line->startColor = line->endColor = {0.0f, 1.0f, 0.0f, 1.0f};
    auto picture = Paint();
    EXPECT_TRUE(WindowTest::Near(At(picture, {-1.5f, 0.05f, 0}), {0, 255, 0}, 1));
    EXPECT_TRUE(WindowTest::Near(At(picture, {0, 0.05f, 1.5f}), {0, 255, 0}, 1)) << "round the corner";
    EXPECT_TRUE(WindowTest::Near(At(picture, {-1.5f, 0.05f, 0.6f}), {0, 0, 0}, 1)) << "beside the band";

    // The guide's arrows: their material says when they show; their own colours are clear.
    line->startColor = line->endColor = {1.0f, 1.0f, 1.0f, 0.0f};
    line->material.shader = "Scene/FlowingArrow";
    line->material.SetFloat("_IsVisible", 0.0f);
    EXPECT_TRUE(WindowTest::Near(At(Paint(), {-1.5f, 0.05f, 0}), {0, 0, 0}, 1));
    line->material.SetFloat("_IsVisible", 1.0f);
    const Engine::Color tint = Engine::Render::SpritePlaceholders::For("Scene/FlowingArrow").tint;
    const Rgb arrows{static_cast<int>(tint.r * 255 + 0.5f), static_cast<int>(tint.g * 255 + 0.5f),
                     static_cast<int>(tint.b * 255 + 0.5f)};
    EXPECT_TRUE(WindowTest::Near(At(Paint(), {-1.5f, 0.05f, 0}), arrows, 1));
    // The material still says visible, so the band can only vanish because the renderer is
    // disabled.
    line->SetEnabled(false);
    EXPECT_TRUE(WindowTest::Near(At(Paint(), {-1.5f, 0.05f, 0}), {0, 0, 0}, 1));
}

} // namespace

TEST_F(ScenePainterTest, TheScreenShowsTheDeepestCameraWhileItIsOnThenTheMainCameraAgain) {
    ASSERT_TRUE(window);
    const Color red{1.0f, 0.2f, 0.2f, 1.0f};
    Box("Crate", {0, 0.5f, 0}, {1, 1, 1}, red);
    // A flight camera high above, looking straight down over a white background.
    Ref<GameObject> flight = GameObject::Create("Flight");
    flight->transform().SetPosition({30, 20, 30});
    // A pitch of 90 degrees points the camera straight down at the ground around (30, 0, 30), far
    // from the crate at the origin.
    flight->transform().SetRotation(Engine::Quaternion::Euler(90.0f, 0.0f, 0.0f));
    Ref<Engine::Camera> flying = flight->AddComponent<Engine::Camera>();
    flying->depth = 1;
    flying->backgroundColor = {1.0f, 1.0f, 1.0f, 1.0f};
    // A camera drawing into a texture never takes the screen, however deep.
    Ref<Engine::Camera> preview = GameObject::Create("Preview")->AddComponent<Engine::Camera>();
    preview->depth = 5;
    preview->targetTexture = Engine::RenderTexture{"Preview", 64, 64};

    // The preview has the greater depth, 5 against 1, but is passed over because it has a target
    // texture. The flight camera then wins over the fixture's main camera.
    EXPECT_EQ(Engine::Render::GamePainter::ScreenCamera(), flying);
    auto picture = Paint();
    EXPECT_TRUE(WindowTest::Near(At(picture, {0, 1.0f, 0}), {255, 255, 255}, 1)) << "the crate is out of its sight";

    // Switching the object off is enough to hand the screen back: the choice is made again at the
    // next call, and nothing has to be reset on the main camera.
    flight->SetActive(false);
    EXPECT_EQ(Engine::Render::GamePainter::ScreenCamera(), camera);
    picture = Paint();
    EXPECT_TRUE(WindowTest::Near(At(picture, {0, 1.0f, 0}), Lit(red, Vector3::up()), 3));
}
