#pragma once

#include "engine/graphics/Material.h"
#include "engine/render/ScreenMapping.h"
#include "engine/render/SpritePictures.h"
#include "engine/render/SpritePlaceholders.h"
#include "engine/render/TextPainter.h"
#include "engine/ui/RectTransform.h"

#include <map>
#include <string>
#include <vector>

#include <SDL.h>

namespace Engine {
class Camera;
class Transform;
} // namespace Engine

namespace Engine::Render {

// Draws every open window and HUD over the scene: root canvases in draw order, each tree
// parent first and children in sibling order, laid out by the engine's RectTransforms on the
// game screen and scaled to the window. Images draw as their colour times the sprite's
// authored picture (its placeholder look when it has none), cut to their fill amount (from the left); texts through the CJK font
// at their size and colour; canvas groups fade what is under them.
class UiPainter {
public:
    explicit UiPainter(SDL_Renderer* renderer) : renderer_(renderer), texts_(renderer), sprites_(renderer) {}

    // The screen's canvases, in draw order.
    void Draw(const ScreenMapping& mapping);
    // The canvases that stand in the scene (signs, fill bars): each where its pivot projects,
    // facing the camera, sized by its distance; the farthest first.
    void DrawWorld(const Camera& camera, const ScreenMapping& mapping);
    TextPainter& texts() { return texts_; }
    // The pictures cameras drew this frame, by target texture name: a raw image of such a
    // texture shows its picture; any other texture shows its name's placeholder look.
    void SetPictures(std::map<std::string, SDL_Texture*> pictures) { pictures_ = std::move(pictures); }

private:
    void DrawTree(Transform& at, const RectTransform::Placement& parent, float alpha);
    void DrawGraphic(Transform& at, const RectTransform::Placement& placement, float alpha);
    void FillRect(const SDL_FRect& box, Color color);
    void DrawPicture(SDL_Texture* picture, const SDL_FRect& box, Color color);
    void FillRound(const SDL_FRect& box, float width, Color color);
    void DrawGuideMask(Transform& at, const SDL_FRect& box, Color color, const Material& material);
    static constexpr const char* kGuideMaskShader = "UI/GuideMask";
    static constexpr float kGuideMaskDim = 0.6f; // how dark the mask makes the screen around the hole
    static constexpr float kRingWidth = 0.3f; // of the radius
    // The sprite's authored picture, else its placeholder look, inside the shown part of the image.
    void DrawSprite(const std::string& sprite, const SDL_FRect& box, const SDL_FRect& shown, Color color);

    // Where a tree's coordinates land in the window: pixels = origin + (x, -y) * scale.
    struct PixelFrame {
        float originX = 0.0f;
        float originY = 0.0f;
        float scale = 1.0f;
        Vector2 ToPixels(Vector2 point) const { return {originX + point.x * scale, originY - point.y * scale}; }
    };

    SDL_Renderer* renderer_;
    TextPainter texts_;
    SpritePictures sprites_;
    std::vector<SDL_Vertex> round_; // reused between round shapes
    PixelFrame frame_;
    std::map<std::string, SDL_Texture*> pictures_;
};

} // namespace Engine::Render
