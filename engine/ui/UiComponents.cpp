/*
 * Binds the names used in files to component members: Register gives ComponentRegistry each
 * component type with its name, then chains a Field call for each member to be stored. The two
 * FieldCodec specialisations turn padding and rectangles into arrays of four numbers and back.
 * They stand above Register because a specialisation must be declared before the first use that
 * would instantiate it. GraphicFields adds the fields that Image, RawImage and Text share. The
 * quoted names are the file format, so changing one breaks files that use it, while renaming a C++
 * member does not.
 */
#include "engine/ui/UiComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/camera/Camera.h"
#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/Button.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ClickTarget.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/graphics/MaterialField.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/LoopListView.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace Engine {

// Padding as [left, right, top, bottom].
template <> struct FieldCodec<LayoutGroup::Padding> {
    // On bad input v keeps the value it had and the error is reported with the read context. As an
    // example, [10, 20, 5, 0] gives left 10, right 20, top 5 and bottom 0.
    static void Read(const Json& j, LayoutGroup::Padding& v, const FieldReadContext& c) {
        // The order of the tests matters: an index is valid only once j is known to be an array of
        // exactly four, and || stops at the first failure. Whole and fractional numbers both pass,
        // so 8 and 8.5 are accepted, while a quoted "8" is not.
        if (!j.is_array() || j.size() != 4 || !j[0].is_number() || !j[1].is_number() || !j[2].is_number() ||
            !j[3].is_number()) {
            ReportFieldError(c, "expected [left, right, top, bottom]");
            return;
        }
        // The values are taken by position, so this order has to agree with the struct as well as
        // with Write.
        v = {j[0].get<float>(), j[1].get<float>(), j[2].get<float>(), j[3].get<float>()};
    }
    static Json Write(const LayoutGroup::Padding& v, const FieldWriteContext&) {
        // Same order as Read, so that a written padding reads back with its sides in place.
        return Json::array({v.left, v.right, v.top, v.bottom});
    }
};

// A rectangle as [x, y, width, height].
template <> struct FieldCodec<Rect> {
    // The last two numbers are a size, not a second corner: [0.5, 0, 0.5, 1] starts at x 0.5 and
    // is 0.5 wide, so it ends at x 1. A wrong length or an entry that is no number leaves v as it
    // was.
    static void Read(const Json& j, Rect& v, const FieldReadContext& c) {
        if (!j.is_array() || j.size() != 4 || !j[0].is_number() || !j[1].is_number() || !j[2].is_number() ||
            !j[3].is_number()) {
            ReportFieldError(c, "expected [x, y, width, height]");
            return;
        }
        v = {j[0].get<float>(), j[1].get<float>(), j[2].get<float>(), j[3].get<float>()};
    }
    static Json Write(const Rect& v, const FieldWriteContext&) { return Json::array({v.x, v.y, v.width, v.height}); }
};

namespace {

// Takes the builder by reference, so a caller must hold it in a named variable and can go on
// adding its own fields afterwards. T has to derive from Graphic for these member pointers to
// apply.
template <class T> void GraphicFields(ComponentTypeBuilder<T>& type) {
    type.Field("color", &Graphic::color)
        .Field("raycastTarget", &Graphic::raycastTarget)
        .Field("material", &Graphic::material);
}

} // namespace

// Each enum is registered ahead of the component whose field holds it; keep to that order when
// adding one.
void UiComponents::Register() {
    // The resolver is a plain function pointer, so a repeated call just sets the same one again.
    ScriptedInputSource::SetClickResolver(&ClickTarget::ScreenPointOf);
    // Alignment is bound by name, so reordering the enumerators in C++ does not change what a name
    // in a file means. A new enumerator needs its own row here.
    ComponentRegistry::RegisterEnum<TextAnchor>({{"UpperLeft", TextAnchor::UpperLeft},
                                                 {"UpperCenter", TextAnchor::UpperCenter},
                                                 {"UpperRight", TextAnchor::UpperRight},
                                                 {"MiddleLeft", TextAnchor::MiddleLeft},
                                                 {"MiddleCenter", TextAnchor::MiddleCenter},
                                                 {"MiddleRight", TextAnchor::MiddleRight},
                                                 {"LowerLeft", TextAnchor::LowerLeft},
                                                 {"LowerCenter", TextAnchor::LowerCenter},
                                                 {"LowerRight", TextAnchor::LowerRight}});
    ComponentRegistry::Register<RectTransform>("RectTransform")
        .Field("anchorMin", &RectTransform::anchorMin)
        .Field("anchorMax", &RectTransform::anchorMax)
        .Field("anchoredPosition", &RectTransform::anchoredPosition)
        .Field("sizeDelta", &RectTransform::sizeDelta)
        .Field("pivot", &RectTransform::pivot);
    // The enum is nested in Canvas, but its names in files are bare, such as "WorldSpace".
    ComponentRegistry::RegisterEnum<Canvas::RenderMode>({
        {"ScreenSpaceOverlay", Canvas::RenderMode::ScreenSpaceOverlay},
        {"ScreenSpaceCamera", Canvas::RenderMode::ScreenSpaceCamera},
        {"WorldSpace", Canvas::RenderMode::WorldSpace},
    });
    ComponentRegistry::Register<Canvas>("Canvas")
        .Field("sortingOrder", &Canvas::sortingOrder)
        .Field("renderMode", &Canvas::renderMode)
        .Field("worldCamera", &Canvas::worldCamera)
        .Field("planeDistance", &Canvas::planeDistance);
    ComponentRegistry::Register<CanvasGroup>("CanvasGroup")
        .Field("alpha", &CanvasGroup::alpha)
        .Field("interactable", &CanvasGroup::interactable)
        .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts)
        .Field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups);
    // The builder is kept in a variable because GraphicFields cannot bind to a temporary; the
    // fields of the image itself follow on the same builder.
    auto image = ComponentRegistry::Register<Image>("Image");
    GraphicFields(image);
    // The key fillAmount leads to fillAmount_, so the underscore of the member does not show in
    // files.
    image.Field("sprite", &Image::sprite).Field("fillAmount", &Image::fillAmount_);
    auto rawImage = ComponentRegistry::Register<RawImage>("RawImage");
    GraphicFields(rawImage);
    // uvRect is a Rect and so takes the [x, y, width, height] form defined above.
    rawImage.Field("texture", &RawImage::texture).Field("uvRect", &RawImage::uvRect);
    auto text = ComponentRegistry::Register<Text>("Text");
    GraphicFields(text);
    // Only the raw text is bound, with its sprite tags; the plain text and the sprite names are
    // worked out from it when asked for.
    text.Field("text", &Text::text)
        .Field("fontSize", &Text::fontSize)
        .Field("resizeTextMaxSize", &Text::resizeTextMaxSize)
        .Field("alignment", &Text::alignment);
    // interactable is named through Selectable, and a pointer to a base class member serves
    // Button, Toggle and Slider alike.
    ComponentRegistry::Register<Button>("Button").Field("interactable", &Selectable::interactable);
    // isOn is bound to the private member, not to SetIsOn, so the group's rule and onValueChanged
    // play no part in the binding. Toggle's friend declaration covers this class only, so the line
    // would not compile in a free helper such as GraphicFields.
    ComponentRegistry::Register<Toggle>("Toggle")
        .Field("interactable", &Selectable::interactable)
        .Field("isOn", &Toggle::isOn_)
        .Field("group", &Toggle::group);
    // No list of members is bound: each toggle names its group, and the group finds its toggles
    // through that field.
    ComponentRegistry::Register<ToggleGroup>("ToggleGroup")
        .Field("allowSwitchOff", &ToggleGroup::allowSwitchOff);
    // As with the toggle, the key value is bound to the stored member value_ itself.
    ComponentRegistry::Register<Slider>("Slider")
        .Field("interactable", &Selectable::interactable)
        .Field("minValue", &Slider::minValue)
        .Field("maxValue", &Slider::maxValue)
        .Field("wholeNumbers", &Slider::wholeNumbers)
        .Field("fillRect", &Slider::fillRect)
        .Field("value", &Slider::value_);
    // padding is named through LayoutGroup in all three layout components, so they share the
    // [left, right, top, bottom] form.
    ComponentRegistry::Register<HorizontalLayoutGroup>("HorizontalLayoutGroup")
        .Field("padding", &LayoutGroup::padding)
        .Field("spacing", &HorizontalLayoutGroup::spacing);
    ComponentRegistry::Register<VerticalLayoutGroup>("VerticalLayoutGroup")
        .Field("padding", &LayoutGroup::padding)
        .Field("spacing", &VerticalLayoutGroup::spacing);
    ComponentRegistry::Register<GridLayoutGroup>("GridLayoutGroup")
        .Field("padding", &LayoutGroup::padding)
        .Field("cellSize", &GridLayoutGroup::cellSize)
        .Field("spacing", &GridLayoutGroup::spacing)
        .Field("constraintCount", &GridLayoutGroup::constraintCount);
    ComponentRegistry::RegisterEnum<AspectRatioFitter::AspectMode>({
        {"None", AspectRatioFitter::AspectMode::None},
        {"WidthControlsHeight", AspectRatioFitter::AspectMode::WidthControlsHeight},
        {"HeightControlsWidth", AspectRatioFitter::AspectMode::HeightControlsWidth},
        {"FitInParent", AspectRatioFitter::AspectMode::FitInParent},
        {"EnvelopeParent", AspectRatioFitter::AspectMode::EnvelopeParent},
    });
    ComponentRegistry::Register<AspectRatioFitter>("AspectRatioFitter")
        .Field("aspectMode", &AspectRatioFitter::aspectMode)
        .Field("aspectRatio", &AspectRatioFitter::aspectRatio);
    ComponentRegistry::Register<EventSystem>("EventSystem")
        .Field("pixelDragThreshold", &EventSystem::pixelDragThreshold);
    ComponentRegistry::Register<LoopListView>("LoopListView")
        .Field("content", &LoopListView::content)
        .Field("itemTemplates", &LoopListView::itemTemplates)
        .Field("itemSpacing", &LoopListView::itemSpacing);
    // This key starts with a capital like its member, whereas the other field keys in this method
    // start in lower case.
    ComponentRegistry::Register<LoopListViewItem>("LoopListViewItem")
        .Field("ItemPrefabName", &LoopListViewItem::ItemPrefabName);
}

} // namespace Engine
