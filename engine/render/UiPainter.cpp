#include "engine/render/UiPainter.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Engine::Render {
namespace {

Uint8 Channel(float value) {
    return static_cast<Uint8>(std::clamp(value, 0.0f, 1.0f) * 255.0f + 0.5f);
}

} // namespace

void UiPainter::Draw(const ScreenMapping& mapping) {
    mapping_ = mapping;
    for (const Ref<Canvas>& canvas : Canvas::RootsInDrawOrder()) {
        // A root canvas is placed in whatever holds it (the screen, as a rule).
        Ref<Transform> holder = canvas->transform().parent();
        Ref<RectTransform> holderRect = holder ? holder->GetComponent<RectTransform>() : nullptr;
        const RectTransform::Placement start = holderRect ? holderRect->Place() : RectTransform::ScreenPlacement();
        DrawTree(canvas->transform(), start, CanvasGroup::AlphaAt(canvas->gameObject()));
    }
    texts_.EndFrame();
}

void UiPainter::DrawTree(Transform& at, const RectTransform::Placement& parent, float alpha) {
    GameObject& object = at.gameObject();
    if (!object.activeSelf()) return;
    if (Ref<CanvasGroup> group = object.GetComponent<CanvasGroup>(); group && group->enabled())
        alpha = (group->ignoreParentGroups ? 1.0f : alpha) * group->alpha;
    if (alpha <= 0.0f) return; // a fully faded group hides its whole subtree
    Ref<RectTransform> rect = object.GetComponent<RectTransform>();
    const RectTransform::Placement placement = rect ? rect->PlaceIn(parent) : parent;
    if (rect) DrawGraphic(at, placement, alpha);
    for (int i = 0; i < at.childCount(); ++i) DrawTree(at.GetChild(i), placement, alpha);
}

void UiPainter::DrawGraphic(Transform& at, const RectTransform::Placement& placement, float alpha) {
    const Rect onScreen = RectTransform::WorldRectOf(placement);
    const Vector2 topLeft = mapping_.ToPixels({onScreen.x, onScreen.y + onScreen.height});
    const float scale = mapping_.scale();
    SDL_FRect box{topLeft.x, topLeft.y, onScreen.width * scale, onScreen.height * scale};
    if (box.w <= 0.0f || box.h <= 0.0f) return;

    if (Ref<Image> image = at.GetComponent<Image>(); image && image->enabled()) {
        const Color color = image->color;
        const float opacity = color.a * alpha;
        const float fill = image->fillAmount();
        if (opacity > 0.0f && fill > 0.0f) {
            SDL_FRect shown = box;
            shown.w = box.w * fill;
            if (image->sprite.empty()) {
                SDL_SetRenderDrawColor(renderer_, Channel(color.r), Channel(color.g), Channel(color.b),
                                       Channel(opacity));
                SDL_RenderFillRectF(renderer_, &shown);
            } else if (SDL_Texture* picture = sprites_.For(image->sprite)) {
                const SDL_Rect source{0, 0, std::max(1, static_cast<int>(std::lround(SpritePlaceholders::kSize * fill))),
                                      SpritePlaceholders::kSize};
                SDL_SetTextureColorMod(picture, Channel(color.r), Channel(color.g), Channel(color.b));
                SDL_SetTextureAlphaMod(picture, Channel(opacity));
                SDL_RenderCopyF(renderer_, picture, &source, &shown);
            }
        }
    }
    if (Ref<Text> text = at.GetComponent<Text>(); text && text->enabled()) {
        Color color = text->color;
        color.a *= alpha;
        const int pixelSize = static_cast<int>(std::lround(static_cast<float>(text->fontSize) * scale));
        texts_.Draw(text->PlainText(), pixelSize, color, box, TextPainter::Align::Middle, TextPainter::Align::Middle);
    }
}

} // namespace Engine::Render
