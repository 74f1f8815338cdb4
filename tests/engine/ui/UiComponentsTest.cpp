/*
 * Checks that widgets described in template files come to life with the right fields, and that
 * images behave as UI elements once built. JSON text is parsed into a template and instantiated
 * while a log capture listens, so a type or field that causes a complaint shows up even when the
 * object is still created. The remaining tests cover writing an object back to JSON, taking an
 * element's size from a picture file, and a malformed field value.
 */
#include "engine/ui/UiComponents.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneSerializer.h"
#include "engine/scene/Template.h"
#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/EventSystem.h"
#include "engine/assets/Resources.h"
#include "engine/files/Files.h"
#include "tests/engine/files/TempFolder.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "tests/engine/ui/UiTestScene.h"

namespace Engine {
namespace {

// A window as a template file writes it.
const char* kWindow = R"({
  "name": "Window",
  "components": [
    {"type": "Canvas", "fields": {"sortingOrder": 3}},
    {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}},
    {"type": "VerticalLayoutGroup", "fields": {"padding": [1, 2, 3, 4], "spacing": 6}},
    {"type": "AspectRatioFitter", "fields": {"aspectMode": "HeightControlsWidth", "aspectRatio": 0.5625}}
  ],
  "children": [
    {"name": "Close", "components": [
      {"type": "RectTransform", "fields": {"sizeDelta": [80, 40]}},
      {"type": "Image", "fields": {"sprite": "btn_close", "fillAmount": 0.5, "color": [1, 0, 0, 1]}},
      {"type": "Button", "fields": {"interactable": false}}]},
    {"name": "Volume", "components": [
      {"type": "RectTransform"},
      {"type": "Slider", "fields": {"maxValue": 10, "value": 4, "fillRect": {"ref": "fill"}}}],
     "children": [{"name": "Fill", "id": "fill", "components": [{"type": "RectTransform"}]}]},
    {"name": "Sound", "components": [{"type": "Toggle", "fields": {"isOn": true}}]},
    {"name": "Price", "components": [
      {"type": "Text", "fields": {"text": "300", "resizeTextMaxSize": 1.8, "alignment": "MiddleLeft"}}]}
  ]
})";

TEST(UiComponents, TemplateFilesNameTheWidgetsAndTheirFields) {
    Testing::UiTestScene scene;
    // Must exist before the template is instantiated, or the messages from loading would go
    // uncounted.
    LogCapture log;
    Ref<GameObject> window =
        Instantiate(Template::FromJson(nlohmann::ordered_json::parse(kWindow), "Window"));
    // Fatal, as everything below reads through this reference.
    ASSERT_TRUE(window);
    // Warnings count as well as errors, so a field name that is merely reported and skipped fails
    // the test too.
    EXPECT_EQ(log.Count(LogLevel::Error) + log.Count(LogLevel::Warning), 0);
    EXPECT_EQ(window->GetComponent<Canvas>()->sortingOrder, 3);
    auto layout = window->GetComponent<VerticalLayoutGroup>();
    // The four numbers are left, right, top, bottom. Checking the first and the last catches a
    // reversed order.
    EXPECT_EQ(layout->padding.left, 1);
    EXPECT_EQ(layout->padding.bottom, 4);
    EXPECT_EQ(layout->spacing, 6);
    EXPECT_EQ(window->GetComponent<AspectRatioFitter>()->aspectMode,
              AspectRatioFitter::AspectMode::HeightControlsWidth);

    Ref<Transform> close = window->transform().Find("Close");
    ASSERT_TRUE(close);
    EXPECT_EQ(close->GetComponent<Image>()->sprite, "btn_close");
    EXPECT_EQ(close->GetComponent<Image>()->fillAmount(), 0.5f);
    EXPECT_EQ(close->GetComponent<Image>()->color, Color::red());
    EXPECT_FALSE(close->GetComponent<Button>()->interactable);

    Ref<Transform> volume = window->transform().Find("Volume");
    EXPECT_EQ(volume->GetComponent<Slider>()->value(), 4.0f);
    // The slider names its bar by {"ref": "fill"}, which matches the "id" of a child that comes
    // later in the file. The reference can thus be resolved only once the children are known, and
    // it yields the child's RectTransform rather than the object.
    EXPECT_EQ(volume->GetComponent<Slider>()->fillRect,
              window->transform().Find("Volume/Fill")->GetComponent<RectTransform>());
    EXPECT_TRUE(window->transform().Find("Sound")->GetComponent<Toggle>()->isOn());
    Ref<Text> price = window->transform().Find("Price")->GetComponent<Text>();
    EXPECT_FLOAT_EQ(price->resizeTextMaxSize, 1.8f);
    EXPECT_EQ(price->alignment, TextAnchor::MiddleLeft);

    // Written back, the same fields come out.
    Json written = SceneSerializer::WriteObject(*window);
    // Index 2 is the layout group, which relies on the components being written in the order they
    // had in the file.
    EXPECT_EQ(written["components"][2]["fields"]["padding"], Json::parse("[1, 2, 3, 4]"));
}

TEST(UiComponents, RawImagesAndMaterialsAndCameraCanvasesReadFromFiles) {
    Testing::UiTestScene scene;
    LogCapture log;
    // Covers the values with structure of their own: an enum given by name, a rectangle as four
    // numbers and a material as a nested object.
    Ref<GameObject> window = Instantiate(Template::FromJson(nlohmann::ordered_json::parse(R"({"name": "Preview",
        "components": [{"type": "Canvas", "fields": {"renderMode": "ScreenSpaceCamera", "planeDistance": 5}}],
        "children": [{"name": "Ride", "components": [{"type": "RectTransform"},
            {"type": "RawImage", "fields": {"texture": "RideShow", "uvRect": [0, 0.5, 1, 0.5],
                                            "material": {"floats": {"_Glow": 1}}}}]}]})"),
                                                         "Preview"));
    ASSERT_TRUE(window);
    EXPECT_EQ(log.Count(LogLevel::Error) + log.Count(LogLevel::Warning), 0);
    EXPECT_EQ(window->GetComponent<Canvas>()->renderMode, Canvas::RenderMode::ScreenSpaceCamera);
    EXPECT_FLOAT_EQ(window->GetComponent<Canvas>()->planeDistance, 5.0f);
    Ref<RawImage> ride = window->transform().Find("Ride")->GetComponent<RawImage>();
    ASSERT_TRUE(ride);
    EXPECT_EQ(ride->texture, "RideShow");
    EXPECT_EQ(ride->uvRect, (Rect{0, 0.5f, 1, 0.5f}));
    // The file sets the value as the integer 1, and it has to arrive as a float.
    EXPECT_FLOAT_EQ(ride->material.GetFloat("_Glow"), 1.0f);
    // The raycast is static and works here although no event system was created. The point is the
    // middle of the element's own rectangle, and the result is compared by address to show that
    // the very same object was hit.
    EXPECT_EQ(EventSystem::RaycastTopmost(ride->rectTransform()->WorldRect().center()).Get(), &ride->gameObject())
        << "a raw image catches fingers as any graphic";
}

TEST(UiComponents, NativeSizeIsThePicturesPixelSize) {
    Testing::UiTestScene scene;
    Testing::TempFolder folder;
    // The resource root is static, so it is pointed at this test's own folder here and reset on
    // the last line. The checks between are all EXPECT, so that line is reached even when one
    // fails.
    Resources::SetRoot(folder / "resources");
    // Only the beginning of a PNG is written, up to the 64 by 48 in its header, with no pixel
    // data. The size must therefore come from the header alone, without decoding the picture.
    Files::WriteBytes(folder / "resources/UITexture/fan.png",
                      Bytes{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R', 0, 0, 0, 64,
                            0, 0, 0, 48});
    Ref<GameObject> icon = scene.MakeElement(scene.MakeCanvas("Canvas"), "Icon", {0, 0, 10, 10});
    Ref<Image> image = icon->AddComponent<Image>();
    // The name is relative to the root and has no extension; it still has to find fan.png.
    image->sprite = "UITexture/fan";
    EXPECT_TRUE(image->SetNativeSize());
    EXPECT_EQ(icon->GetComponent<RectTransform>()->sizeDelta, (Vector2{64, 48}));
    image->sprite = "UITexture/missing";
    // A missing picture is reported by the return value, and the size from the successful call
    // before stays in place.
    EXPECT_FALSE(image->SetNativeSize());
    EXPECT_EQ(icon->GetComponent<RectTransform>()->sizeDelta, (Vector2{64, 48})) << "unchanged";
    Resources::SetRoot({});
}

TEST(UiComponents, BadPaddingIsLoggedAndSkipped) {
    Testing::UiTestScene scene;
    LogCapture log;
    // Two numbers are given where four are needed.
    Ref<GameObject> window = Instantiate(Template::FromJson(
        nlohmann::ordered_json::parse(
            R"({"name": "W", "components": [{"type": "VerticalLayoutGroup", "fields": {"padding": [1, 2]}}]})"),
        "W"));
    // One bad field must not cost the whole object: the window is still built.
    ASSERT_TRUE(window);
    // The message has to name the expected order of the values; either severity is accepted.
    EXPECT_TRUE(log.Contains(LogLevel::Error, "left, right, top, bottom") ||
                log.Contains(LogLevel::Warning, "left, right, top, bottom"));
    // The default of 0 remains. A 1 here would mean that the short list had been applied in part.
    EXPECT_EQ(window->GetComponent<VerticalLayoutGroup>()->padding.left, 0);
}

} // namespace
} // namespace Engine
