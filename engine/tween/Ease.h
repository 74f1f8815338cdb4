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
    // Quick, a brief hold at the half-way value, quick again: t + 0.9 sin(2 pi t) / (2 pi).
    // It always moves forward (slope 0.1 to 1.9); the place HUD's sign pulses with it.
    Flash,
};

// Eased progress for a linear progress t.
float EvaluateEase(Ease ease, float t);

const char* ToString(Ease ease);

} // namespace Engine
