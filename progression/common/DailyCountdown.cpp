/*
 * Works out and formats the time left until a given hour.
 */
#include "progression/common/DailyCountdown.h"

#include "progression/common/TextFormat.h"

namespace Game::UI::Hud {

DailyCountdown DailyCountdown::Until(const std::tm& now, int hour) {
    constexpr int Day = 24 * 3600;
    const int elapsed = now.tm_hour * 3600 + now.tm_min * 60 + now.tm_sec;
    int left = (hour * 3600 - elapsed) % Day;
    // At 22:00 with hour 5, 18000 - 79200 gives -61200; adding a day leaves 25200 seconds, or 7
    // hours.
    if (left <= 0) left += Day;
    return {left / 3600, left / 60 % 60, left % 60};
}

std::string DailyCountdown::Text() const {
    return TextFormat::Format("{0}时{1}分{2}秒",
                              {std::to_string(hours), std::to_string(minutes), std::to_string(seconds)});
}

} // namespace Game::UI::Hud
