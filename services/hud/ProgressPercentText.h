#pragma once

#include <string>

namespace Game::UI::Hud {

// The percentage shown under the loading and splash bars: the progress rounded to 2 decimals
// (halves to even, in double precision), times 100, written with at most 15 significant digits,
// then "%". 0.1 reads "10%", 0.125 reads "12%", 0.29 reads "29%" (not 28.999999999999996).
std::string ProgressPercentText(double progress);

} // namespace Game::UI::Hud
