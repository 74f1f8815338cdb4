#pragma once

#include <string>

namespace Utilities {

class TimeUtil {
public:
    // The countdown text by its largest non-zero unit: "1天1时1分", "1时0分1秒", "1时1分",
    // "1分1秒", "1分", "59秒"; "" at 0 or less.
    static std::string GetTimeFormat(int totalSeconds);
};

} // namespace Utilities
