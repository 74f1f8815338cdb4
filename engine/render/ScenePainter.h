#pragma once

#include <vector>

#include <SDL.h>

#include "engine/core/Vector3.h"
#include "engine/render/ScreenMapping.h"

namespace Engine {
class Camera;
class MeshRenderer;
} // namespace Engine

namespace Engine::Render {

// Draws the scene's renderers through the main camera: each primitive's triangles placed by
// its object's transform, clipped at the near plane, projected by the camera, shaded flat by
// the face's normal and drawn back to front in one geometry call. Renderers that are disabled,
// on inactive objects or on layers outside the camera's culling mask are skipped.
class ScenePainter {
public:
    explicit ScenePainter(SDL_Renderer* renderer) : renderer_(renderer) {}

    // Draws what the camera sees; returns the number of triangles drawn.
    int Draw(const Camera& camera, const ScreenMapping& mapping);

    // The light's direction (toward the light) and how much of a face's colour stays in shadow.
    static constexpr Vector3 kLightDirection{0.35f, 0.85f, -0.4f};
    static constexpr float kAmbient = 0.55f;
    // The brightness of a face with this outward normal.
    static float Brightness(Vector3 normal);

private:
    struct Face {
        SDL_Vertex corners[3];
        float depth;
    };

    void AddRenderer(const MeshRenderer& renderer);
    void AddTriangle(const Vector3 (&world)[3], const SDL_Color& color);

    SDL_Renderer* renderer_;
    // Per frame: what the camera sees, then the faces to draw.
    const Camera* camera_ = nullptr;
    ScreenMapping mapping_;
    Vector3 eye_;
    Vector3 forward_;
    float near_ = 0.3f;
    float far_ = 1000.0f;
    std::vector<Face> faces_;
    std::vector<SDL_Vertex> vertices_;
};

} // namespace Engine::Render
