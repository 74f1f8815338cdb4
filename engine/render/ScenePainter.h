#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include <SDL.h>

#include "engine/camera/Camera.h"
#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/render/DepthRasterizer.h"
#include "engine/render/ScreenMapping.h"

namespace Engine::Render {

// Draws the scene's renderers through the main camera: each primitive's triangles placed by
// its object's transform, clipped at the near plane, projected by the camera, shaded flat by
// the face's normal and filled with a depth per pixel (see-through ones last, farthest first)
// into a picture that covers the window, over the camera's background. Renderers that are
// disabled, on inactive objects or on layers outside the camera's culling mask are skipped.
// A renderer's world triangles are kept while its transform chain and its own fields stay as
// they were, so a still scene is placed once; only facing, clipping and projection run per frame.
class ScenePainter {
public:
    explicit ScenePainter(SDL_Renderer* renderer) : renderer_(renderer) {}

    // Draws what the camera sees; returns the number of triangles drawn.
    int Draw(const Camera& camera, const ScreenMapping& mapping);
    // Draws what a camera with a target texture sees into this painter's own picture, which the
    // interface's raw images of that texture show (it is not put on the screen); null when the
    // camera has no target or nothing could be made. At most kPictureSide pixels a side.
    SDL_Texture* DrawPicture(const Camera& camera);
    static constexpr int kPictureSide = 1024;

    // The light's direction (toward the light) and how much of a face's colour stays in shadow.
    static constexpr Vector3 kLightDirection{0.35f, 0.85f, -0.4f};
    static constexpr float kAmbient = 0.55f;
    // The brightness of a face with this outward normal.
    static float Brightness(Vector3 normal);

private:
    // A see-through triangle, kept to be drawn after the opaque ones.
    struct Face {
        DepthRasterizer::Corner corners[3];
        std::uint32_t argb;
        float depth;
    };
    // A triangle placed in the world, with its colour lit from either side (an open shape
    // shows its back).
    struct PlacedTriangle {
        Vector3 world[3];
        Vector3 normal; // not normalised: its direction is what counts
        SDL_Color front, back;
    };
    // One renderer's triangles as of its transform's change stamp and its fields.
    struct PlacedShape {
        std::uint64_t stamp = UINT64_MAX; // none yet
        PrimitiveShape shape = PrimitiveShape::Box;
        Vector3 size, center;
        Color color;
        std::uint64_t lastDrawn = 0;
        Vector3 boundsCenter;
        float boundsRadius = 0.0f;
        std::vector<PlacedTriangle> triangles;
    };

    const PlacedShape& PlacedShapeOf(const MeshRenderer& renderer);
    static void Place(const MeshRenderer& renderer, PlacedShape& placed);
    bool OutsideView(Vector3 center, float radius) const;
    void AddShape(const PlacedShape& placed);
    void AddParticles(const Camera& camera);
    void AddLines(const Camera& camera);
    static constexpr const char* kArrowShader = "Scene/FlowingArrow"; // the guide's path
    void AddTriangle(const Vector3 (&world)[3], const SDL_Color& color);
    int Render(const Camera& camera, const ScreenMapping& mapping);
    // The raster into the picture texture; false when there is none.
    bool Upload();
    void Show();

    SDL_Renderer* renderer_;
    // Per frame: what the camera sees, then the faces to draw.
    Camera::Projection projection_;
    ScreenMapping mapping_;
    Vector3 eye_;
    Vector3 forward_;
    float near_ = 0.3f;
    float far_ = 1000.0f;
    std::uint64_t frame_ = 0;
    struct InView {
        float depth; // of the shape's middle
        const PlacedShape* placed;
    };
    std::vector<InView> inView_;
    int triangles_ = 0;
    std::vector<Face> seeThrough_;
    DepthRasterizer raster_;
    struct TextureDeleter {
        void operator()(SDL_Texture* texture) const;
    };
    std::unique_ptr<SDL_Texture, TextureDeleter> texture_; // the picture shown, as big as the raster
    int textureWidth_ = 0, textureHeight_ = 0;
    // By the renderer's handle, never its address: a handle is not given out again, so a new
    // renderer is never taken for a destroyed one, and a stale entry is never read.
    std::unordered_map<ObjectHandle, PlacedShape> placed_;
};

} // namespace Engine::Render
