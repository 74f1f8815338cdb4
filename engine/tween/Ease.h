#pragma once

namespace Engine {

// The easing curves the game animates with. Every curve maps 0 to exactly 0 and
// 1 to exactly 1 (inputs outside 0..1 are clamped); OutBack overshoots in between.
enum class Ease {
    Linear,
    OutSine,
    OutQuad,
    InOutQuad,
    OutCubic,
    OutQuart,
    InOutQuint,
    OutExpo,
    InOutExpo,
    OutCirc,
    OutBack,
};

// Eased progress for a linear progress t.
float EvaluateEase(Ease ease, float t);

const char* ToString(Ease ease);

} // namespace Engine
