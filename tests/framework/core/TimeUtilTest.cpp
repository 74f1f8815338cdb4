/*
 * Checks the text that TimeUtil makes of a number of seconds, from negative input up to ten days.
 */
#include "framework/core/TimeUtil.h"

#include <gtest/gtest.h>

namespace {

TEST(TimeUtilTest, GetTimeFormatTable) {
    struct Case {
        int seconds;
        const char* text;
    };
    // From an hour on, minutes show even when 0; from a day on, seconds vanish, so 86459 reads
    // like 86400.
    const Case cases[] = {
        {-5, ""},
        {0, ""},
        {1, "1秒"},
        {59, "59秒"},
        {60, "1分"},
        {61, "1分1秒"},
        {3599, "59分59秒"},
        {3600, "1时0分"},
        {3601, "1时0分1秒"},
        {3660, "1时1分"},
        {86399, "23时59分59秒"},
        {86400, "1天0时0分"},
        {86459, "1天0时0分"},
        {90061, "1天1时1分"},
        {864000, "10天0时0分"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Utilities::TimeUtil::GetTimeFormat(c.seconds), c.text) << c.seconds;
}

} // namespace
