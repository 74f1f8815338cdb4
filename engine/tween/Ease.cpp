/*
 * Turns linear progress into eased progress and names the curves. EvaluateEase settles both ends
 * itself and passes only progress strictly between 0 and 1 to Inner, which picks a formula and
 * computes it in double. Nothing here holds state, so a result depends on the arguments alone.
 */
#include "engine/tween/Ease.h"

#include <cmath>
#include <numbers>

namespace Engine {

namespace {

// Curves are computed in double and only the inner range reaches them, so the
// ends never depend on rounding (OutExpo, for one, is 1 - 2^-10 at t = 1).
double Inner(Ease ease, double t) {
    constexpr double backOvershoot = 1.70158;
    switch (ease) {
    case Ease::Linear:
        return t;
    case Ease::OutSine:
        return std::sin(t * std::numbers::pi / 2.0);
    case Ease::OutQuad:
        return 1.0 - (1.0 - t) * (1.0 - t);
    case Ease::InOutQuad:
        // Both halves give 0.5 at t = 0.5, so the change of formula makes no jump; t = 0.75 gives
        // 1 - 0.25 / 2 = 0.875.
        return t < 0.5 ? 2.0 * t * t : 1.0 - std::pow(-2.0 * t + 2.0, 2.0) / 2.0;
    case Ease::OutCubic:
        return 1.0 - std::pow(1.0 - t, 3.0);
    case Ease::OutQuart:
        return 1.0 - std::pow(1.0 - t, 4.0);
    case Ease::InOutQuint:
        return t < 0.5 ? 16.0 * std::pow(t, 5.0) : 1.0 - std::pow(-2.0 * t + 2.0, 5.0) / 2.0;
    case Ease::OutExpo:
        return 1.0 - std::pow(2.0, -10.0 * t);
    case Ease::InOutExpo:
        return t < 0.5 ? std::pow(2.0, 20.0 * t - 10.0) / 2.0 : (2.0 - std::pow(2.0, -20.0 * t + 10.0)) / 2.0;
    case Ease::OutCirc:
        return std::sqrt(1.0 - (t - 1.0) * (t - 1.0));
    case Ease::OutBack: {
        const double u = t - 1.0;
        // With u between -1 and 0 this rises past 1, to about 1.10 near t = 0.58, then falls back
        // towards 1.
        return 1.0 + (backOvershoot + 1.0) * u * u * u + backOvershoot * u * u;
    }
    case Ease::Flash: {
        constexpr double turn = 2.0 * std::numbers::pi;
        return t + 0.9 * std::sin(turn * t) / turn;
    }
    }
    // Reached only by a value that is no enumerator; it then runs linearly.
    return t;
}

} // namespace

float EvaluateEase(Ease ease, float t) {
    if (!(t > 0.0f)) return 0.0f; // also catches NaN
    if (t >= 1.0f) return 1.0f;
    return static_cast<float>(Inner(ease, t));
}

// The names are string literals, so callers never free them.
const char* ToString(Ease ease) {
    switch (ease) {
    case Ease::Linear:
        return "Linear";
    case Ease::OutSine:
        return "OutSine";
    case Ease::OutQuad:
        return "OutQuad";
    case Ease::InOutQuad:
        return "InOutQuad";
    case Ease::OutCubic:
        return "OutCubic";
    case Ease::OutQuart:
        return "OutQuart";
    case Ease::InOutQuint:
        return "InOutQuint";
    case Ease::OutExpo:
        return "OutExpo";
    case Ease::InOutExpo:
        return "InOutExpo";
    case Ease::OutCirc:
        return "OutCirc";
    case Ease::OutBack:
        return "OutBack";
    case Ease::Flash:
        return "Flash";
    }
    return "?";
}

} // namespace Engine
