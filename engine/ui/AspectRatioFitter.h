#pragma once

#include "engine/core/MonoBehaviour.h"

namespace Engine {

// Keeps its RectTransform at one width-to-height ratio: one side follows the other, or the
// rectangle fits inside (or covers) its parent. Applied when enabled, when set, and every late frame.
class AspectRatioFitter : public MonoBehaviour {
public:
    enum class AspectMode { None, WidthControlsHeight, HeightControlsWidth, FitInParent, EnvelopeParent };

    AspectMode aspectMode = AspectMode::None;
    float aspectRatio = 1.0f; // width / height

    void Set(AspectMode mode, float ratio);
    void Apply();

    void OnEnable() override { Apply(); }
    void LateUpdate() override { Apply(); }
};

} // namespace Engine
