#include "engine/ui/UiComponents.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneSerializer.h"
#include "engine/scene/Template.h"
#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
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
    LogCapture log;
    Ref<GameObject> window =
        Instantiate(Template::FromJson(nlohmann::ordered_json::parse(kWindow), "Window"));
    ASSERT_TRUE(window);
    EXPECT_EQ(log.Count(LogLevel::Error) + log.Count(LogLevel::Warning), 0);
    EXPECT_EQ(window->GetComponent<Canvas>()->sortingOrder, 3);
    auto layout = window->GetComponent<VerticalLayoutGroup>();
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
    EXPECT_EQ(volume->GetComponent<Slider>()->fillRect,
              window->transform().Find("Volume/Fill")->GetComponent<RectTransform>());
    EXPECT_TRUE(window->transform().Find("Sound")->GetComponent<Toggle>()->isOn());
    Ref<Text> price = window->transform().Find("Price")->GetComponent<Text>();
    EXPECT_FLOAT_EQ(price->resizeTextMaxSize, 1.8f);
    EXPECT_EQ(price->alignment, TextAnchor::MiddleLeft);

    // Written back, the same fields come out.
    Json written = SceneSerializer::WriteObject(*window);
    EXPECT_EQ(written["components"][2]["fields"]["padding"], Json::parse("[1, 2, 3, 4]"));
}

TEST(UiComponents, BadPaddingIsLoggedAndSkipped) {
    Testing::UiTestScene scene;
    LogCapture log;
    Ref<GameObject> window = Instantiate(Template::FromJson(
        nlohmann::ordered_json::parse(
            R"({"name": "W", "components": [{"type": "VerticalLayoutGroup", "fields": {"padding": [1, 2]}}]})"),
        "W"));
    ASSERT_TRUE(window);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "left, right, top, bottom") ||
                log.Contains(LogLevel::Warning, "left, right, top, bottom"));
    EXPECT_EQ(window->GetComponent<VerticalLayoutGroup>()->padding.left, 0);
}

} // namespace
} // namespace Engine
