/*
 * Formats a countdown by splitting the seconds into units and choosing the form by the largest one
 * present.
 */
#include "framework/core/TimeUtil.h"

namespace Utilities {

std::string TimeUtil::GetTimeFormat(int totalSeconds) {
    if (totalSeconds <= 0) return "";
    const int days = totalSeconds / 86400;
    // Each remainder drops what the larger unit already holds: 90061 seconds split into 1, 1, 1
    // and 1. The day form leaves the seconds out.
    const int hours = totalSeconds / 3600 % 24;
    const int minutes = totalSeconds / 60 % 60;
    const int seconds = totalSeconds % 60;
    const auto n = [](int value) { return std::to_string(value); };
    if (days >= 1) return n(days) + "天" + n(hours) + "时" + n(minutes) + "分";
    if (hours >= 1) return n(hours) + "时" + n(minutes) + "分" + (seconds == 0 ? "" : n(seconds) + "秒");
    if (minutes >= 1) return n(minutes) + "分" + (seconds == 0 ? "" : n(seconds) + "秒");
    return n(seconds) + "秒";
}

} // namespace Utilities
