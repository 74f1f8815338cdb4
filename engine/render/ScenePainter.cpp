#include "engine/render/ScenePainter.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/LineRenderer.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/camera/Camera.h"
#include "engine/core/EnabledRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/MeshRendererRegistry.h"
#include "engine/render/PrimitiveMesh.h"
#include "engine/render/SpritePlaceholders.h"
#include "engine/ui/Canvas.h"

namespace Engine::Render {
namespace {

Uint8 Channel(float value) {
    return static_cast<Uint8>(std::clamp(value, 0.0f, 1.0f) * 255.0f + 0.5f);
}

// The part of a polygon on the near plane's visible side (Sutherland-Hodgman on one plane).
int ClipToNear(const Vector3* in, int count, Vector3 eye, Vector3 forward, float nearPlane, Vector3* out) {
    int kept = 0;
    for (int i = 0; i < count; ++i) {
        const Vector3 a = in[i];
        const Vector3 b = in[(i + 1) % count];
        const float da = Vector3::Dot(a - eye, forward) - nearPlane;
        const float db = Vector3::Dot(b - eye, forward) - nearPlane;
        if (da >= 0.0f) out[kept++] = a;
        if ((da >= 0.0f) != (db >= 0.0f)) out[kept++] = a + (b - a) * (da / (da - db));
    }
    return kept;
}

} // namespace

float ScenePainter::Brightness(Vector3 normal) {
    const float lit = std::max(0.0f, Vector3::Dot(normal, kLightDirection.normalized()));
    return kAmbient + (1.0f - kAmbient) * lit;
}

void ScenePainter::TextureDeleter::operator()(SDL_Texture* texture) const {
    SDL_DestroyTexture(texture);
}

int ScenePainter::Draw(const Camera& camera, const ScreenMapping& mapping) {
    const int drawn = Render(camera, mapping);
    Show();
    return drawn;
}

SDL_Texture* ScenePainter::DrawPicture(const Camera& camera) {
    if (!camera.targetTexture || camera.targetTexture->width <= 0 || camera.targetTexture->height <= 0) return nullptr;
    // The camera projects into its texture's pixels; the raster takes them at most kPictureSide
    // a side, the picture then stretched over the raw image as a texture is.
    ScreenMapping picture;
    picture.screenWidth = camera.targetTexture->width;
    picture.screenHeight = camera.targetTexture->height;
    const float shrink = std::min(1.0f, static_cast<float>(kPictureSide) /
                                            static_cast<float>(std::max(picture.screenWidth, picture.screenHeight)));
    picture.pixelWidth = std::max(1, static_cast<int>(static_cast<float>(picture.screenWidth) * shrink));
    picture.pixelHeight = std::max(1, static_cast<int>(static_cast<float>(picture.screenHeight) * shrink));
    Render(camera, picture);
    return Upload() ? texture_.get() : nullptr;
}

int ScenePainter::Render(const Camera& camera, const ScreenMapping& mapping) {
    projection_ = camera.TakeProjection();
    mapping_ = mapping;
    eye_ = projection_.eye;
    forward_ = camera.forward().normalized();
    near_ = camera.nearClipPlane;
    far_ = camera.farClipPlane;
    ++frame_;
    triangles_ = 0;
    seeThrough_.clear();
    const Color& sky = camera.backgroundColor;
    raster_.Begin(mapping.pixelWidth, mapping.pixelHeight,
                  0xFF000000u | std::uint32_t{Channel(sky.r)} << 16 | std::uint32_t{Channel(sky.g)} << 8 | Channel(sky.b));
    inView_.clear();
    for (const MeshRenderer* renderer : MeshRendererRegistry::OfCurrentWorld()) {
        if (!camera.SeesLayer(renderer->gameObject().layer)) continue;
        const PlacedShape& placed = PlacedShapeOf(*renderer);
        if (!OutsideView(placed.boundsCenter, placed.boundsRadius))
            inView_.push_back({Vector3::Dot(placed.boundsCenter - eye_, forward_), &placed});
    }
    // Nearest first: what they hide is then only read, never written.
    std::sort(inView_.begin(), inView_.end(), [](const InView& a, const InView& b) { return a.depth < b.depth; });
    for (const InView& shape : inView_) AddShape(*shape.placed);
    AddParticles(camera);
    AddLines(camera);
    // Renderers gone or hidden since the last frame give their memory back.
    const std::uint64_t frame = frame_;
    std::erase_if(placed_, [frame](const auto& entry) { return entry.second.lastDrawn != frame; });
    std::stable_sort(seeThrough_.begin(), seeThrough_.end(), [](const Face& a, const Face& b) { return a.depth > b.depth; });
    for (const Face& face : seeThrough_) raster_.AddBlended(face.corners, face.argb);
    return triangles_;
}

// The picture is made straight into a streaming texture, copied to the window without blending.
void ScenePainter::Show() {
    if (Upload()) SDL_RenderCopy(renderer_, texture_.get(), nullptr, nullptr);
}

bool ScenePainter::Upload() {
    if (raster_.width() == 0 || raster_.height() == 0) return false;
    if (!texture_ || textureWidth_ != raster_.width() || textureHeight_ != raster_.height()) {
        texture_.reset(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                         raster_.width(), raster_.height()));
        textureWidth_ = raster_.width();
        textureHeight_ = raster_.height();
        if (!texture_) return false;
        SDL_SetTextureBlendMode(texture_.get(), SDL_BLENDMODE_NONE);
    }
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(texture_.get(), nullptr, &pixels, &pitch) != 0) return false;
    raster_.Finish(pixels, pitch);
    SDL_UnlockTexture(texture_.get());
    return true;
}

const ScenePainter::PlacedShape& ScenePainter::PlacedShapeOf(const MeshRenderer& source) {
    PlacedShape& placed = placed_[source.Handle()];
    const std::uint64_t stamp = source.transform().chainChangeStamp();
    if (placed.stamp != stamp || placed.shape != source.shape || placed.size != source.size ||
        placed.center != source.center || placed.color != source.color) {
        placed.stamp = stamp;
        Place(source, placed);
    }
    placed.lastDrawn = frame_;
    return placed;
}

void ScenePainter::Place(const MeshRenderer& renderer, PlacedShape& placed) {
    placed.shape = renderer.shape;
    placed.size = renderer.size;
    placed.center = renderer.center;
    placed.color = renderer.color;
    placed.triangles.clear();
    const Transform& transform = renderer.transform();
    const Vector3 position = transform.position();
    const Quaternion rotation = transform.rotation();
    const Vector3 scale = transform.lossyScale();
    // The object's axes, scaled: a corner is placed with three multiply-adds, not a rotation.
    const Vector3 axisX = rotation * Vector3{scale.x, 0.0f, 0.0f};
    const Vector3 axisY = rotation * Vector3{0.0f, scale.y, 0.0f};
    const Vector3 axisZ = rotation * Vector3{0.0f, 0.0f, scale.z};
    const SDL_Color color{Channel(renderer.color.r), Channel(renderer.color.g), Channel(renderer.color.b),
                          Channel(renderer.color.a)};
    auto lit = [&color](Vector3 normal) {
        const float brightness = Brightness(normal.normalized());
        return SDL_Color{static_cast<Uint8>(color.r * brightness), static_cast<Uint8>(color.g * brightness),
                         static_cast<Uint8>(color.b * brightness), color.a};
    };
    Vector3 lowest{1e30f, 1e30f, 1e30f}, highest{-1e30f, -1e30f, -1e30f};
    if (color.a != 0) {
        for (const PrimitiveMesh::Triangle& local : PrimitiveMesh::Of(renderer.shape)) {
            auto place = [&](Vector3 corner) {
                const Vector3 local = renderer.center + Vector3::Scale(renderer.size, corner);
                return position + axisX * local.x + axisY * local.y + axisZ * local.z;
            };
            PlacedTriangle triangle{{place(local.a), place(local.b), place(local.c)}, {}, {}, {}};
            triangle.normal = Vector3::Cross(triangle.world[1] - triangle.world[0], triangle.world[2] - triangle.world[0]);
            if (triangle.normal.sqrMagnitude() < 1e-12f) continue; // a pole of a capsule, or a flattened shape
            triangle.front = lit(triangle.normal);
            triangle.back = lit(-triangle.normal);
            for (const Vector3& corner : triangle.world) {
                lowest = {std::min(lowest.x, corner.x), std::min(lowest.y, corner.y), std::min(lowest.z, corner.z)};
                highest = {std::max(highest.x, corner.x), std::max(highest.y, corner.y), std::max(highest.z, corner.z)};
            }
            placed.triangles.push_back(triangle);
        }
    }
    placed.boundsCenter = (lowest + highest) * 0.5f;
    placed.boundsRadius = placed.triangles.empty() ? 0.0f : (highest - lowest).magnitude() * 0.5f;
}

// Whether a sphere lies wholly beyond one side of what the camera sees (near, far, left, right,
// bottom, top): every triangle inside it would be cut or left off the picture anyway.
bool ScenePainter::OutsideView(Vector3 center, float radius) const {
    const Camera::Projection& view = projection_;
    const Vector3 offset = center - view.eye;
    const float x = Vector3::Dot(offset, view.right), y = Vector3::Dot(offset, view.up);
    const float z = Vector3::Dot(offset, view.forward);
    const float margin = radius * 1.01f + 1e-3f; // rounding never hides a visible edge
    if (z + margin < near_ || z - margin > far_) return true;
    if (view.orthographic) return std::abs(x) - margin > view.halfWidth || std::abs(y) - margin > view.halfHeight;
    // Distance past a side plane through the eye: (|x| - half * z) / sqrt(1 + half^2).
    const float pastSide = (std::abs(x) - view.halfWidth * z) / std::sqrt(1.0f + view.halfWidth * view.halfWidth);
    const float pastTop = (std::abs(y) - view.halfHeight * z) / std::sqrt(1.0f + view.halfHeight * view.halfHeight);
    return pastSide > margin || pastTop > margin;
}

void ScenePainter::AddShape(const PlacedShape& placed) {
    const bool closed = PrimitiveMesh::IsClosed(placed.shape);
    for (const PlacedTriangle& triangle : placed.triangles) {
        const Vector3 toEye = projection_.orthographic ? -forward_ : eye_ - triangle.world[0];
        if (Vector3::Dot(triangle.normal, toEye) >= 0.0f) {
            AddTriangle(triangle.world, triangle.front);
        } else if (!closed) { // its back shows: the front faces of a closed shape cover it
            const Vector3 turned[3] = {triangle.world[0], triangle.world[2], triangle.world[1]};
            AddTriangle(turned, triangle.back);
        }
    }
}

// Each playing effect in the scene as a few sparks rising and spreading around its object,
// facing the camera, in a colour of the effect's name. Effects inside interface windows are
// not drawn.
void ScenePainter::AddParticles(const Camera& camera) {
    constexpr int kSparks = 8;
    constexpr float kCycleSeconds = 0.8f;
    constexpr float kGoldenAngle = 2.3999632f;
    for (const ParticleSystem* system : EnabledRegistry<ParticleSystem>::OfCurrentWorld()) {
        if (!system->isPlaying() || !camera.SeesLayer(system->gameObject().layer)) continue;
        if (system->GetComponentInParent<Canvas>(true)) continue;
        const Vector3 origin = system->transform().position();
        const Color tint = SpritePlaceholders::For(system->effect).tint;
        const SDL_Color color{Channel(tint.r), Channel(tint.g), Channel(tint.b), 255};
        const float time = system->time();
        for (int i = 0; i < kSparks; ++i) {
            float phase = time / kCycleSeconds + static_cast<float>(i) / kSparks;
            phase -= std::floor(phase);
            const float angle = kGoldenAngle * static_cast<float>(i);
            const float spread = 0.2f + 0.5f * phase;
            const Vector3 middle = origin + Vector3{std::cos(angle) * spread, 0.3f + 1.2f * phase, std::sin(angle) * spread};
            const float half = 0.06f * (1.0f - 0.6f * phase);
            const Vector3 right = projection_.right * half, up = projection_.up * half;
            const Vector3 first[3] = {middle - right - up, middle + right + up, middle + right - up};
            const Vector3 second[3] = {middle - right - up, middle - right + up, middle + right + up};
            AddTriangle(first, color);
            AddTriangle(second, color);
        }
    }
}

// Each line as a flat band along its points, as wide as its widths say, across the way it goes
// (a path on the floor is seen from above). A line with the flowing-arrow material shows only
// while that material says it is visible, in its placeholder colour; others in their colours.
void ScenePainter::AddLines(const Camera& camera) {
    for (const LineRenderer* line : EnabledRegistry<LineRenderer>::OfCurrentWorld()) {
        const std::vector<Vector3>& points = line->positions();
        if (points.size() < 2 || !camera.SeesLayer(line->gameObject().layer)) continue;
        const bool arrows = line->material.shader == kArrowShader;
        if (arrows && line->material.GetFloat("_IsVisible") == 0.0f) continue;
        const Color arrowTint = SpritePlaceholders::For(kArrowShader).tint;
        const Transform& frame = line->transform();
        auto at = [&](std::size_t i) { return line->useWorldSpace ? points[i] : frame.TransformPoint(points[i]); };
        const float last = static_cast<float>(points.size() - 1);
        for (std::size_t i = 0; i + 1 < points.size(); ++i) {
            const Vector3 from = at(i), to = at(i + 1);
            Vector3 along{to.x - from.x, 0.0f, to.z - from.z};
            if (along.sqrMagnitude() < 1e-8f) continue; // straight up or down: no width to show
            along = along.normalized();
            const Vector3 across{-along.z, 0.0f, along.x};
            const float t0 = static_cast<float>(i) / last, t1 = static_cast<float>(i + 1) / last;
            auto width = [&](float t) { return line->startWidth + (line->endWidth - line->startWidth) * t; };
            const Vector3 a0 = from + across * (0.5f * width(t0)), a1 = from - across * (0.5f * width(t0));
            const Vector3 b0 = to + across * (0.5f * width(t1)), b1 = to - across * (0.5f * width(t1));
            const float middle = (t0 + t1) * 0.5f;
            Color color = line->startColor + (line->endColor - line->startColor) * middle;
            if (arrows) color = arrowTint;
            if (color.a <= 0.0f) continue;
            const SDL_Color tone{Channel(color.r), Channel(color.g), Channel(color.b), Channel(color.a)};
            const Vector3 first[3] = {a0, b0, b1};
            const Vector3 second[3] = {a0, b1, a1};
            AddTriangle(first, tone);
            AddTriangle(second, tone);
        }
    }
}

void ScenePainter::AddTriangle(const Vector3 (&world)[3], const SDL_Color& color) {
    Vector3 clipped[4];
    const int count = ClipToNear(world, 3, eye_, forward_, near_, clipped);
    if (count < 3) return;
    DepthRasterizer::Corner corners[4];
    float depth = 0.0f;
    bool allBeyondFar = true;
    for (int i = 0; i < count; ++i) {
        const Vector3 screen = projection_.WorldToScreenPoint(clipped[i]);
        const Vector2 pixel = mapping_.ToPixels({screen.x, screen.y});
        // Nearness must vary linearly across the picture (1 / depth does under perspective) and
        // stay above 0 up to the far plane.
        const float nearness = projection_.orthographic ? far_ - screen.z : 1.0f / screen.z;
        corners[i] = {pixel.x, pixel.y, nearness};
        depth += screen.z;
        allBeyondFar = allBeyondFar && screen.z > far_;
    }
    if (allBeyondFar) return;
    // Off the picture on one side: nothing to draw.
    auto allOutside = [&](auto outside) {
        for (int i = 0; i < count; ++i)
            if (!outside(corners[i])) return false;
        return true;
    };
    const float w = static_cast<float>(mapping_.pixelWidth), h = static_cast<float>(mapping_.pixelHeight);
    using Corner = DepthRasterizer::Corner;
    if (allOutside([](const Corner& p) { return p.x < 0.0f; }) || allOutside([w](const Corner& p) { return p.x > w; }) ||
        allOutside([](const Corner& p) { return p.y < 0.0f; }) || allOutside([h](const Corner& p) { return p.y > h; }))
        return;
    const std::uint32_t argb = std::uint32_t{color.a} << 24 | std::uint32_t{color.r} << 16 | std::uint32_t{color.g} << 8 | color.b;
    depth /= static_cast<float>(count);
    // A clipped corner makes a quadrangle: a fan of two triangles.
    for (int last = 2; last < count; ++last) {
        const Corner triangle[3] = {corners[0], corners[last - 1], corners[last]};
        ++triangles_;
        if (color.a == 255)
            raster_.AddOpaque(triangle, argb);
        else
            seeThrough_.push_back({{triangle[0], triangle[1], triangle[2]}, argb, depth});
    }
}

} // namespace Engine::Render
