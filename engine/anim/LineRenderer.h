#pragma once

#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Vector3.h"
#include "engine/graphics/Material.h"

namespace Engine {

// A line through points, as data (the guide's path on the floor): headless nothing draws it;
// the window front end may. Points are world positions, or local to the object's transform
// when useWorldSpace is off. The material's texture offset scrolls the line's pattern.
// Enabled lines are listed in their world's EnabledRegistry<LineRenderer> (what the window draws).
class LineRenderer : public MonoBehaviour {
public:
    enum class TextureMode { Stretch, Tile }; // the texture spans the line, or repeats per unit

    float startWidth = 1.0f;
    float endWidth = 1.0f;
    Color startColor = Color::white();
    Color endColor = Color::white();
    bool useWorldSpace = true;
    TextureMode textureMode = TextureMode::Stretch;
    Material material;

    int positionCount() const { return static_cast<int>(positions_.size()); }
    // Grows with points at the origin, or drops the last points.
    void SetPositionCount(int count);
    // Outside 0..positionCount-1: ignored (read: the origin).
    void SetPosition(int index, Vector3 position);
    Vector3 GetPosition(int index) const;
    void SetPositions(std::vector<Vector3> positions) { positions_ = std::move(positions); }
    const std::vector<Vector3>& positions() const { return positions_; }

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class WorldComponents; // registers the stored points for scene files
    std::vector<Vector3> positions_;
};

} // namespace Engine
