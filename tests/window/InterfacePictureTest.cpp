// Interface pictures: the authored ones as drawn (the joystick's ring and knob, round), and for
// names without art each name's placeholder look, round where the name says so, and whole
// textures as their names' looks.
#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/core/Transform.h"
#include "engine/render/GamePainter.h"
#include "engine/render/SpritePlaceholders.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/PlayTest.h"
#include "tests/window/TestWindow.h"

namespace {

using Engine::GameObject;
using Engine::Ref;
using Engine::Render::SpritePlaceholders;
using Engine::Vector2;

class InterfacePictureTest : public WindowTest::SceneInWindow {
protected:
    InterfacePictureTest() { root->AddComponent<Engine::Canvas>(); }

    // A 400 x 400 element in the middle of the screen.
    template <class Picture> Ref<Picture> Element(const char* name) {
        Ref<GameObject> item = GameObject::Create(name);
        item->transform().SetParent(&root->transform(), false);
        Ref<Engine::RectTransform> rect = item->AddComponent<Engine::RectTransform>();
        rect->anchorMin = rect->anchorMax = {0.5f, 0.5f};
        rect->sizeDelta = {400, 400};
        return item->template AddComponent<Picture>();
    }
    // The picture's colour at a point of the element, in shares of its size from its middle.
    WindowTest::Rgb AtShare(const Engine::Render::RenderWindow::Picture& picture, const Engine::RectTransform& rect,
                            Vector2 share) const {
        const Engine::Rect onScreen = rect.WorldRect();
        const Vector2 point{onScreen.x + onScreen.width * (0.5f + share.x), onScreen.y + onScreen.height * (0.5f + share.y)};
        const Vector2 pixel = window->mapping().ToPixels(point);
        return WindowTest::Split(picture.At(static_cast<int>(pixel.x), static_cast<int>(pixel.y)));
    }
    static WindowTest::Rgb Tinted(const std::string& name) {
        const Engine::Color tint = SpritePlaceholders::For(name).tint;
        return {static_cast<int>(tint.r * 255 + 0.5f), static_cast<int>(tint.g * 255 + 0.5f),
                static_cast<int>(tint.b * 255 + 0.5f)};
    }

    Ref<GameObject> root = GameObject::Create("Hud");
};

TEST_F(InterfacePictureTest, TheJoysticksRingAndKnobAreRound) {
    ASSERT_TRUE(window);
    EXPECT_EQ(SpritePlaceholders::For("UI/Joystick/Ring").pattern, SpritePlaceholders::Pattern::Ring);
    EXPECT_EQ(SpritePlaceholders::For("UI/Joystick/Knob").pattern, SpritePlaceholders::Pattern::Disc);
    EXPECT_EQ(SpritePlaceholders::For("UI/Hud/red_dot").pattern, SpritePlaceholders::Pattern::Disc);
    EXPECT_EQ(SpritePlaceholders::For("UI/Hud/ProgressRing2").pattern, SpritePlaceholders::Pattern::Ring);
    using Pattern = SpritePlaceholders::Pattern;
    for (const char* square : {"UI/Ring/Icon", "UI/Splash/Background", "UI/Hud/Earring", "UI/Hud/Dotted"}) {
        const Pattern pattern = SpritePlaceholders::For(square).pattern;
        EXPECT_TRUE(pattern != Pattern::Ring && pattern != Pattern::Disc)
            << square << ": only a whole word of the picture's own name counts";
    }

    // The joystick's own pictures are authored (white, tinted by the image): round on screen.
    Ref<Engine::Image> ring = Element<Engine::Image>("Ring");
    ring->sprite = "UI/Joystick/Ring";
    const auto picture = Paint();
    const Engine::RectTransform& at = *ring->rectTransform();
    const WindowTest::Rgb white{255, 255, 255}, none{0, 0, 0};
    EXPECT_TRUE(WindowTest::Near(AtShare(picture, at, {0.42f, 0.0f}), white, 8)) << "on the ring";
    EXPECT_TRUE(WindowTest::Near(AtShare(picture, at, {0.0f, -0.42f}), white, 8)) << "on the ring";
    EXPECT_TRUE(WindowTest::Near(AtShare(picture, at, {0.0f, 0.0f}), none, 1)) << "its hole";
    EXPECT_TRUE(WindowTest::Near(AtShare(picture, at, {0.45f, 0.45f}), none, 1)) << "outside, in the corner";

    ring->sprite = "UI/Joystick/Knob";
    const auto knob = Paint();
    EXPECT_TRUE(WindowTest::Near(AtShare(knob, at, {0.0f, 0.0f}), white, 8));
    EXPECT_TRUE(WindowTest::Near(AtShare(knob, at, {0.45f, 0.45f}), none, 1));

    // A name without a picture (none the content uses) draws its placeholder: round as well.
    ring->sprite = "Tests/Spinner/Ring";
    const auto placeholder = Paint();
    const WindowTest::Rgb drawn = Tinted(ring->sprite);
    EXPECT_TRUE(WindowTest::Near(AtShare(placeholder, at, {0.42f, 0.0f}), drawn, 2)) << "on the ring";
    EXPECT_TRUE(WindowTest::Near(AtShare(placeholder, at, {0.0f, 0.0f}), none, 1)) << "its hole";
    ring->sprite = "Tests/Spinner/Knob";
    const auto placeholderKnob = Paint();
    EXPECT_TRUE(WindowTest::Near(AtShare(placeholderKnob, at, {0.0f, 0.0f}), Tinted(ring->sprite), 2));
    EXPECT_TRUE(WindowTest::Near(AtShare(placeholderKnob, at, {0.45f, 0.45f}), none, 1));
}

TEST_F(InterfacePictureTest, AWholeTextureShowsItsNamesLookInItsColour) {
    ASSERT_TRUE(window);
    Ref<Engine::RawImage> raw = Element<Engine::RawImage>("Preview");
    raw->color = {1.0f, 1.0f, 1.0f, 1.0f};
    raw->texture = "RenderTextures/RolePreview";
    auto picture = Paint();
    // The middle of the look is its tint or its pattern's colour, whichever pattern the name got.
    const SpritePlaceholders::Look look = SpritePlaceholders::For(raw->texture);
    const WindowTest::Rgb middle = AtShare(picture, *raw->rectTransform(), {0.0f, 0.0f});
    const WindowTest::Rgb accent{static_cast<int>(look.accent.r * 255 + 0.5f), static_cast<int>(look.accent.g * 255 + 0.5f),
                                 static_cast<int>(look.accent.b * 255 + 0.5f)};
    EXPECT_TRUE(WindowTest::Near(middle, Tinted(raw->texture), 2) || WindowTest::Near(middle, accent, 2));
    raw->texture.clear();
    raw->color = {0.0f, 1.0f, 0.0f, 1.0f};
    picture = Paint();
    EXPECT_TRUE(WindowTest::Near(AtShare(picture, *raw->rectTransform(), {0.3f, 0.3f}), {0, 255, 0}, 1));
    raw->SetEnabled(false);
    picture = Paint();
    EXPECT_TRUE(WindowTest::Near(AtShare(picture, *raw->rectTransform(), {0.3f, 0.3f}), {0, 0, 0}, 1));
}

// A camera drawing into a texture (a showcase) shows its picture on the raw images of that
// texture: what only it sees, on its own background; another texture keeps its placeholder.
TEST_F(InterfacePictureTest, ACamerasPictureShowsOnTheRawImagesOfItsTexture) {
    ASSERT_TRUE(window);
    constexpr int kShowcaseLayer = 21;
    camera->cullingMask = ~(1 << kShowcaseLayer);
    Ref<GameObject> model = GameObject::Create("Model");
    model->layer = kShowcaseLayer;
    model->transform().SetPosition({100, 0, 0});
    Ref<Engine::MeshRenderer> box = model->AddComponent<Engine::MeshRenderer>();
    box->size = {1, 1, 1};
    box->color = {1.0f, 0.0f, 0.0f, 1.0f};
    Ref<GameObject> eye = GameObject::Create("ShowcaseCamera");
    eye->transform().SetPosition({100, 0, -3});
    Ref<Engine::Camera> showcase = eye->AddComponent<Engine::Camera>();
    showcase->cullingMask = 1 << kShowcaseLayer;
    showcase->backgroundColor = {0.0f, 0.0f, 1.0f, 1.0f};
    showcase->targetTexture = Engine::RenderTexture{"ShowTexture", 256, 256};

    Ref<Engine::RawImage> raw = Element<Engine::RawImage>("Preview");
    raw->color = {1.0f, 1.0f, 1.0f, 1.0f};
    raw->texture = "ShowTexture";
    auto picture = Paint();
    const Engine::RectTransform& at = *raw->rectTransform();
    const WindowTest::Rgb middle = AtShare(picture, at, {0.0f, 0.0f});
    EXPECT_GT(middle.r, 100) << "the box faces the showcase camera";
    EXPECT_LT(middle.g + middle.b, 40);
    EXPECT_TRUE(WindowTest::Near(AtShare(picture, at, {0.45f, 0.45f}), {0, 0, 255}, 1)) << "its background";

    raw->texture = "OtherTexture";
    picture = Paint();
    EXPECT_FALSE(WindowTest::Near(AtShare(picture, at, {0.45f, 0.45f}), {0, 0, 255}, 1))
        << "a texture no camera draws keeps its placeholder look";
    eye->SetActive(false);
    raw->texture = "ShowTexture";
    picture = Paint();
    EXPECT_FALSE(WindowTest::Near(AtShare(picture, at, {0.45f, 0.45f}), {0, 0, 255}, 1))
        << "a camera switched off draws nothing";
}

// The guide's mask darkens the screen but for a hole around what the player is to press.
TEST_F(InterfacePictureTest, TheGuideMaskDarkensAllButItsHole) {
    ASSERT_TRUE(window);
    Ref<Engine::RectTransform> canvasRect = root->AddComponent<Engine::RectTransform>();
    canvasRect->anchorMin = {0, 0};
    canvasRect->anchorMax = {1, 1};
    canvasRect->sizeDelta = {0, 0};
    auto fullScreen = [&](const char* name) {
        Ref<Engine::Image> image = Element<Engine::Image>(name);
        Ref<Engine::RectTransform> rect = image->rectTransform();
        rect->anchorMin = {0, 0};
        rect->anchorMax = {1, 1};
        rect->sizeDelta = {0, 0};
        return image;
    };
    fullScreen("Below")->color = {1.0f, 0.0f, 0.0f, 1.0f};
    Ref<Engine::Image> mask = fullScreen("Mask");
    mask->sprite = "UI/Guide/Mask";
    mask->material.shader = "UI/GuideMask";
    const Engine::RectTransform& at = *mask->rectTransform();
    const int dimmed = static_cast<int>(255 * (1.0f - 0.6f) + 0.5f);
    // A circle of radius 100 around the canvas's middle (the screen's).
    mask->material.SetFloat("_MaskType", 0.0f);
    mask->material.SetVector("_Origin", {0, 0, 100, 10});
    auto picture = Paint();
    EXPECT_TRUE(WindowTest::Near(AtShare(picture, at, {0.0f, 0.0f}), {255, 0, 0}, 1)) << "the hole";
    EXPECT_TRUE(WindowTest::Near(AtShare(picture, at, {0.4f, 0.4f}), {dimmed, 0, 0}, 2)) << "around it";
    // A rectangle from the middle to 200 units up and right.
    mask->material.SetFloat("_MaskType", 1.0f);
    mask->material.SetVector("_Origin", {0, 0, 200, 200});
    picture = Paint();
    const Engine::Rect screen = at.WorldRect();
    const Engine::Vector2 inside{50.0f / screen.width, 50.0f / screen.height};
    EXPECT_TRUE(WindowTest::Near(AtShare(picture, at, inside), {255, 0, 0}, 1)) << "the hole";
    EXPECT_TRUE(WindowTest::Near(AtShare(picture, at, {-inside.x, -inside.y}), {dimmed, 0, 0}, 2)) << "beside it";
    // A clear mask (the guide's click-anywhere step) hides nothing.
    mask->color = {1.0f, 1.0f, 1.0f, 0.0f};
    picture = Paint();
    EXPECT_TRUE(WindowTest::Near(AtShare(picture, at, {-0.4f, -0.4f}), {255, 0, 0}, 1));
}

} // namespace
