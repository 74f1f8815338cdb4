/*
 * Walks canvas trees depth first and turns each object's layout placement into a pixel box, then
 * into renderer calls. Draw and DrawWorld differ in what they put in frame_, the shared mapping
 * from layout units to window pixels, and in the placement they start from; both then hand over to
 * DrawTree, which passes placement and opacity down, and DrawGraphic. Texts of both passes share
 * one cache, which only Draw sweeps, so world texts keep their marks until then.
 */
#include "engine/render/UiPainter.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/graphics/Material.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"

namespace Engine::Render {
namespace {

Uint8 Channel(float value) {
    return static_cast<Uint8>(std::clamp(value, 0.0f, 1.0f) * 255.0f + 0.5f);
}

// Column and row of a text anchor, in window terms (rows run downward).
std::pair<TextPainter::Align, TextPainter::Align> AlignmentOf(TextAnchor anchor) {
    // The anchor's value counts three columns to a row and must lie in 0 to 8: 5 gives column 2,
    // End, and row 1, Middle.
    const int index = static_cast<int>(anchor);
    constexpr TextPainter::Align order[] = {TextPainter::Align::Start, TextPainter::Align::Middle,
                                            TextPainter::Align::End};
    return {order[index % 3], order[index / 3]};
}

} // namespace

void UiPainter::Draw(const ScreenMapping& mapping) {
    // Layout y grows upward and window y downward, so the origin is the window's bottom edge. In a
    // window 960 high at scale 0.5, the point (100, 200) lands at pixel (50, 860).
    frame_ = {0.0f, static_cast<float>(mapping.pixelHeight), mapping.scale()};
    for (const Ref<Canvas>& canvas : Canvas::RootsInDrawOrder()) {
        // A root canvas is placed in whatever holds it (the screen, as a rule).
        Ref<Transform> holder = canvas->transform().parent();
        Ref<RectTransform> holderRect = holder ? holder->GetComponent<RectTransform>() : nullptr;
        const RectTransform::Placement start = holderRect ? holderRect->Place() : RectTransform::ScreenPlacement();
        DrawTree(canvas->transform(), start, CanvasGroup::AlphaAt(canvas->gameObject()));
    }
    // Must follow the last text of the pass; swept earlier, textures still to be drawn this frame
    // would be destroyed and rendered again.
    texts_.EndFrame();
}

// Collects the canvases whose layer the camera sees and whose pivot lies strictly between the clip
// planes, sorts them by depth, then gives each one its own frame_ before walking its tree.
void UiPainter::DrawWorld(const Camera& camera, const ScreenMapping& mapping) {
    struct Standing {
        Ref<Canvas> canvas;
        Vector3 screen;
    };
    std::vector<Standing> visible;
    for (const Ref<Canvas>& canvas : Canvas::WorldSpaceRoots()) {
        if (!camera.SeesLayer(canvas->gameObject().layer)) continue;
        const Vector3 screen = camera.WorldToScreenPoint(canvas->transform().position());
        if (screen.z > camera.nearClipPlane && screen.z < camera.farClipPlane) visible.push_back({canvas, screen});
    }
    // Far signs go first so that near ones cover them. The stable sort keeps signs at equal depth
    // in their listed order, so they do not swap from frame to frame.
    std::stable_sort(visible.begin(), visible.end(),
                     [](const Standing& a, const Standing& b) { return a.screen.z > b.screen.z; });
    // A step along the camera's own up axis does not change the depth, so its projected length
    // gives the true size at the sign's distance, however the camera is tilted.
    const Vector3 up = camera.transform().up();
    for (const Standing& sign : visible) {
        const Transform& at = sign.canvas->transform();
        // Screen pixels per world unit at the sign's distance, then window pixels.
        const Vector3 above = camera.WorldToScreenPoint(at.position() + up);
        // If the point one unit up projects 40 screen pixels away and the mapping's scale is 0.5,
        // a world unit becomes 20 window pixels.
        const float perUnit = Vector2(above.x - sign.screen.x, above.y - sign.screen.y).magnitude();
        const Vector2 pivot = mapping.ToPixels({sign.screen.x, sign.screen.y});
        frame_ = {pivot.x, pivot.y, perUnit * mapping.scale()};
        // The canvas's own scale turns its layout units into world units.
        Ref<Transform> parent = at.parent();
        const Vector3 parentScale = parent ? parent->lossyScale() : Vector3::one();
        // The origin is zero because frame_ already sits at the canvas's pivot. Only the parent's
        // scale goes in here; the canvas's own is left to its RectTransform in DrawTree.
        const RectTransform::Placement start{{0.0f, 0.0f}, {parentScale.x, parentScale.y}, {}};
        DrawTree(sign.canvas->transform(), start, CanvasGroup::AlphaAt(sign.canvas->gameObject()));
    }
}

// Draws the object before its children, so children cover it. An object without a RectTransform
// draws nothing itself and hands its parent's placement on unchanged.
void UiPainter::DrawTree(Transform& at, const RectTransform::Placement& parent, float alpha) {
    GameObject& object = at.gameObject();
    if (!object.activeSelf()) return;
    // Opacities multiply down the tree: a group of 0.4 under an inherited 0.5 gives 0.2, or 0.4
    // when it ignores its parents. A disabled group changes nothing.
    if (Ref<CanvasGroup> group = object.GetComponent<CanvasGroup>(); group && group->enabled())
        alpha = (group->ignoreParentGroups ? 1.0f : alpha) * group->alpha;
    if (alpha <= 0.0f) return; // a fully faded group hides its whole subtree
    Ref<RectTransform> rect = object.GetComponent<RectTransform>();
    const RectTransform::Placement placement = rect ? rect->PlaceIn(parent) : parent;
    if (rect) DrawGraphic(at, placement, alpha);
    for (int i = 0; i < at.childCount(); ++i) DrawTree(at.GetChild(i), placement, alpha);
}

// An object may carry several graphics; they are drawn as image, raw image, text, so the text ends
// on top.
void UiPainter::DrawGraphic(Transform& at, const RectTransform::Placement& placement, float alpha) {
    const Rect onScreen = RectTransform::WorldRectOf(placement);
    // The rectangle's upper edge is y plus height, as layout y grows upward. A rectangle at (100,
    // 200) sized 300 by 50, in a 960 high window at scale 0.5, gives a box at (50, 835) sized 150
    // by 25.
    const Vector2 topLeft = frame_.ToPixels({onScreen.x, onScreen.y + onScreen.height});
    const float scale = frame_.scale;
    SDL_FRect box{topLeft.x, topLeft.y, onScreen.width * scale, onScreen.height * scale};
    if (box.w <= 0.0f || box.h <= 0.0f) return;

    if (Ref<Image> image = at.GetComponent<Image>(); image && image->enabled()) {
        Color color = image->color;
        color.a *= alpha;
        const float fill = image->fillAmount();
        // The mask is told by its shader's name and does not look at the fill amount.
        if (color.a > 0.0f && image->material.shader == kGuideMaskShader) {
            DrawGuideMask(at, box, color, image->material);
        } else if (color.a > 0.0f && fill > 0.0f) {
            // The cut part keeps the left edge and height: a 150 wide box at fill 0.4 shows 60.
            // The full box is passed along too, so that a sprite keeps its proportions when cut.
            SDL_FRect shown = box;
            shown.w = box.w * fill;
            if (image->sprite.empty())
                FillRect(shown, color);
            else
                DrawSprite(image->sprite, box, shown, color);
        }
    }
    // A whole texture: a camera's picture of it, else its name's placeholder look (the window
    // has no texture files).
    if (Ref<RawImage> raw = at.GetComponent<RawImage>(); raw && raw->enabled()) {
        Color color = raw->color;
        color.a *= alpha;
        if (color.a > 0.0f) {
            if (raw->texture.empty())
                FillRect(box, color);
            else if (const auto picture = pictures_.find(raw->texture); picture != pictures_.end())
                DrawPicture(picture->second, box, color);
            else
                DrawSprite(raw->texture, box, box, color);
        }
    }
    if (Ref<Text> text = at.GetComponent<Text>(); text && text->enabled()) {
        Color color = text->color;
        color.a *= alpha;
        // The font size follows the layout's vertical scale and then the window's: 40 at scales 1
        // and 0.5 gives 20. A size that rounds to 0 is dropped by TextPainter::Draw.
        const float size = static_cast<float>(text->fontSize) * placement.scale.y * scale;
        const auto [horizontal, vertical] = AlignmentOf(text->alignment);
        texts_.Draw(text->PlainText(), static_cast<int>(std::lround(size)), color, box, horizontal, vertical);
    }
}

void UiPainter::DrawPicture(SDL_Texture* picture, const SDL_FRect& box, Color color) {
    const Uint8 opacity = Channel(color.a);
    // Without blending the picture's own alpha is ignored, so at full opacity it replaces whatever
    // lies under it.
    SDL_SetTextureBlendMode(picture, opacity == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    // Colour and alpha modulation stay on a texture between draws, so both are set each time.
    SDL_SetTextureColorMod(picture, Channel(color.r), Channel(color.g), Channel(color.b));
    SDL_SetTextureAlphaMod(picture, opacity);
    SDL_RenderCopyF(renderer_, picture, nullptr, &box);
}

void UiPainter::FillRect(const SDL_FRect& box, Color color) {
    // DrawSprite and DrawGuideMask rely on this: their pieces can come out with a zero or negative
    // size, which means there is nothing to draw.
    if (box.w <= 0.0f || box.h <= 0.0f) return;
    const Uint8 opacity = Channel(color.a);
    // Blending costs the software renderer per pixel: opaque parts skip it.
    SDL_SetRenderDrawBlendMode(renderer_, opacity == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, Channel(color.r), Channel(color.g), Channel(color.b), opacity);
    SDL_RenderFillRectF(renderer_, &box);
}

void UiPainter::DrawSprite(const std::string& sprite, const SDL_FRect& box, const SDL_FRect& shown, Color color) {
    if (SDL_Texture* picture = sprites_.Find(sprite)) {
        // The picture's part that the fill shows, stretched as the image is.
        int width = 0, height = 0;
        SDL_QueryTexture(picture, nullptr, nullptr, &width, &height);
        // The source is cut by the same share as the target, so a partly filled picture is
        // cropped, not squeezed: a 200 pixel wide picture at a quarter fill gives its left 50
        // pixels.
        const float share = box.w > 0.0f ? std::clamp(shown.w / box.w, 0.0f, 1.0f) : 0.0f;
        const SDL_Rect source{0, 0, std::max(1, static_cast<int>(std::lround(width * share))), height};
        SDL_SetTextureColorMod(picture, Channel(color.r), Channel(color.g), Channel(color.b));
        SDL_SetTextureAlphaMod(picture, Channel(color.a));
        SDL_RenderCopyF(renderer_, picture, &source, &shown);
        return;
    }
    const SpritePlaceholders::Look look = SpritePlaceholders::For(sprite);
    const float opacity = color.a;
    Color base = color * look.tint;
    Color accent = color * look.accent;
    // The opacity comes from the image alone; whatever alpha the look's colours brought into the
    // products is replaced.
    base.a = accent.a = opacity;
    if (look.pattern == SpritePlaceholders::Pattern::Ring || look.pattern == SpritePlaceholders::Pattern::Disc) {
        FillRound(box, look.pattern == SpritePlaceholders::Pattern::Ring ? kRingWidth : 1.0f, base);
        return;
    }
    FillRect(shown, base);
    // The pattern's parts, in the image's own proportions, cut where the fill ends.
    auto part = [&](float x, float y, float w, float h) {
        SDL_FRect piece{box.x + box.w * x, box.y + box.h * y, box.w * w, box.h * h};
        const float right = std::min(piece.x + piece.w, shown.x + shown.w);
        piece.w = right - piece.x;
        FillRect(piece, accent);
    };
    // A share of each side, not a pixel width: on a 200 by 50 box the upright strips are 24 wide
    // and the level ones 6 high.
    const float edge = 0.12f;
    switch (look.pattern) {
    case SpritePlaceholders::Pattern::Plain:
        break;
    case SpritePlaceholders::Pattern::Frame:
        part(0, 0, 1, edge);
        part(0, 1 - edge, 1, edge);
        // The upright strips stop short of the level ones, so a translucent accent is not blended
        // twice at the corners.
        part(0, edge, edge, 1 - 2 * edge);
        part(1 - edge, edge, edge, 1 - 2 * edge);
        break;
    case SpritePlaceholders::Pattern::Bands:
        part(0, 0.2f, 1, 0.2f);
        part(0, 0.6f, 1, 0.2f);
        break;
    case SpritePlaceholders::Pattern::Quarters:
        part(0, 0, 0.5f, 0.5f);
        part(0.5f, 0.5f, 0.5f, 0.5f);
        break;
    case SpritePlaceholders::Pattern::Spot:
        part(0.3f, 0.3f, 0.4f, 0.4f);
        break;
    }
}

// An ellipse filling the box, or the outer part of it: width is the share of the radius drawn,
// 1 for a disc. A strip of triangles around the middle.
void UiPainter::FillRound(const SDL_FRect& box, float width, Color color) {
    constexpr int kSegments = 48;
    const Uint8 opacity = Channel(color.a);
    const SDL_Color tone{Channel(color.r), Channel(color.g), Channel(color.b), opacity};
    const float cx = box.x + box.w * 0.5f, cy = box.y + box.h * 0.5f;
    // Radius of the hole as a share of the outer one: width 0.3 leaves 0.7, width 1 leaves no
    // hole.
    const float inner = 1.0f - std::clamp(width, 0.0f, 1.0f);
    // Clearing keeps the vector's memory, so later shapes need not allocate again.
    round_.clear();
    for (int i = 0; i < kSegments; ++i) {
        const float a0 = 6.2831853f * static_cast<float>(i) / kSegments;
        const float a1 = 6.2831853f * static_cast<float>(i + 1) / kSegments;
        // The radius is a share of the box's half sizes, taken separately across and down, which
        // makes an ellipse in a box that is not square.
        auto at = [&](float angle, float radius) {
            return SDL_Vertex{{cx + std::cos(angle) * box.w * 0.5f * radius, cy + std::sin(angle) * box.h * 0.5f * radius},
                              tone,
                              {0.0f, 0.0f}};
        };
        const SDL_Vertex outer0 = at(a0, 1.0f), outer1 = at(a1, 1.0f), inner0 = at(a0, inner), inner1 = at(a1, inner);
        round_.insert(round_.end(), {inner0, outer0, outer1});
        // With no hole both inner points fall on the middle and this triangle would have no area,
        // so a disc takes 144 vertices and a ring 288.
        if (inner > 0.0f) round_.insert(round_.end(), {inner0, outer1, inner1});
    }
    // Geometry without a texture blends by the renderer's draw mode; its colours come from the
    // vertices.
    SDL_SetRenderDrawBlendMode(renderer_, opacity == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(renderer_, nullptr, round_.data(), static_cast<int>(round_.size()), nullptr, 0);
}

// The guide's mask: the screen dimmed except a hole around what the player is to press, a
// circle (_MaskType 0: middle and radius in _Origin x, y, z) or a rectangle (_MaskType 1:
// corners in _Origin x, y and z, w), in the local units of the mask's canvas.
void UiPainter::DrawGuideMask(Transform& at, const SDL_FRect& box, Color color, const Material& material) {
    // Only the image's alpha counts here; the dimming is black whatever its colour.
    const Color dim{0.0f, 0.0f, 0.0f, color.a * kGuideMaskDim};
    Ref<Canvas> canvas = at.GetComponentInParent<Canvas>();
    Ref<RectTransform> canvasRect = canvas ? canvas->GetComponent<RectTransform>() : nullptr;
    const RectTransform::Placement space = canvasRect ? canvasRect->Place() : RectTransform::ScreenPlacement();
    auto toPixels = [&](float x, float y) {
        return frame_.ToPixels({space.origin.x + x * space.scale.x, space.origin.y + y * space.scale.y});
    };
    const Vector4 origin = material.GetVector("_Origin");
    const SDL_Rect clip{static_cast<int>(box.x), static_cast<int>(box.y), static_cast<int>(std::ceil(box.w)),
                        static_cast<int>(std::ceil(box.h))};
    // The ring below is far larger than the box, so the clip trims it. It must be lifted again at
    // the end, or it would cut everything drawn later.
    SDL_RenderSetClipRect(renderer_, &clip);
    if (material.GetFloat("_MaskType") == 0.0f) {
        const Vector2 middle = toPixels(origin.x, origin.y);
        const float radius = origin.z * space.scale.x * frame_.scale;
        const float reach = box.w + box.h; // past every corner of the box
        // A ring from the hole's edge out past the box: width is its share of the outer radius.
        const SDL_FRect around{middle.x - reach, middle.y - reach, 2.0f * reach, 2.0f * reach};
        // For a box of 1080 by 1920 the reach is 3000. A hole of radius 150 is a share of 0.05, so
        // the width is 0.95 and FillRound's inner edge falls back at 150.
        FillRound(around, 1.0f - std::clamp(radius / reach, 0.0f, 1.0f), dim);
    } else {
        const Vector2 a = toPixels(origin.x, origin.y), b = toPixels(origin.z, origin.w);
        // The two corners may come in either order, and the flip of y swaps upper and lower, so
        // the edges are sorted first.
        const float left = std::min(a.x, b.x), right = std::max(a.x, b.x);
        const float top = std::min(a.y, b.y), bottom = std::max(a.y, b.y);
        const float boxRight = box.x + box.w, boxBottom = box.y + box.h;
        // Two strips span the full width and two fill the sides between them. They do not overlap,
        // since the translucent dimming would show darker where it was laid twice. A hole from
        // (100, 400) to (300, 500) in a 1080 wide box leaves side strips of 100 and 780.
        FillRect({box.x, box.y, box.w, top - box.y}, dim);
        FillRect({box.x, bottom, box.w, boxBottom - bottom}, dim);
        FillRect({box.x, top, left - box.x, bottom - top}, dim);
        FillRect({right, top, boxRight - right, bottom - top}, dim);
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
}

} // namespace Engine::Render
