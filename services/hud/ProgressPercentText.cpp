#include "services/hud/ProgressPercentText.h"

#include <cfloat>
#include <cmath>
#include <cstdio>

namespace Game::UI::Hud {
namespace {

// Halves to even at 2 decimals: scale, round to the nearest integer (ties to even under the
// default rounding mode), scale back. Values too large to carry decimals stay as they are.
double RoundTo2Decimals(double value) {
    if (!std::isfinite(value) || std::fabs(value) >= 1e16) return value;
    return std::nearbyint(value * 100.0) / 100.0;
}

// The general number format with 15 significant digits ("29", "12.5", "1E-05").
std::string GeneralFormat(double value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    if (value == 0.0) return "0"; // no "-0"
    char text[64];
    std::snprintf(text, sizeof text, "%.15G", value);
    return text;
}

} // namespace

std::string ProgressPercentText(double progress) {
    return GeneralFormat(RoundTo2Decimals(progress) * 100.0) + "%";
}

} // namespace Game::UI::Hud
