#pragma once

#include <ctime>
#include <string>

namespace Game::UI::Hud {

// The time left until the next time the local clock shows a whole hour, as the daily windows
// count it down: the sign-in until midnight, the tasks until their renewal hour. At the hour
// itself a full day is left.
struct DailyCountdown {
    int hours = 0;
    int minutes = 0;
    int seconds = 0;

    static DailyCountdown Until(const std::tm& now, int hour);
    // "{0}时{1}分{2}秒".
    std::string Text() const;
};

} // namespace Game::UI::Hud
