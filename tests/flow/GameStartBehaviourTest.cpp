/*
 * Checks the start-up scoring functions, which turn plain numbers into a frame rate, and the code
 * that keeps launch and pause data in the preferences. The preference tests run on a store opened
 * for each test. Time away goes from UTC text under Key_LastTimestamp through LoadToday into the
 * static leaveGameTotalSeconds. That static outlives a test, so the tests that change it set it
 * back to 0.
 */
#include "flow/GameStartBehaviour.h"

#include "data/config/ConstConfig.h"
#include "engine/prefs/PlayerPrefs.h"
#include "services/LoadResourceController.h"
#include "tests/support/PlayTest.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace {

using Game::GameStartBehaviour;

TEST(GameStartBehaviourFrameRate, TheDeviceScoreBandsAndTiers) {
    struct Score {
        // A plain function pointer fits because the score functions are static members sharing one
        // signature, so one loop can run them all.
        int (*score)(int);
        int value;
        int expected;
    };
    const Score scores[] = {
        {&GameStartBehaviour::GetSystemScore, 1023, 0},
        {&GameStartBehaviour::GetSystemScore, 1024, 70},
        {&GameStartBehaviour::GetSystemScore, 4096, 490},
        {&GameStartBehaviour::GetSystemScore, 6144, 560},
        {&GameStartBehaviour::GetSystemScore, 8191, 560},
        {&GameStartBehaviour::GetSystemScore, 8192, 700},
        {&GameStartBehaviour::GetProcessorScore, 1, 0},
        {&GameStartBehaviour::GetProcessorScore, 8, 80},
        {&GameStartBehaviour::GetProcessorScore, 9, 80},
        {&GameStartBehaviour::GetProcessorScore, 10, 100},
        {&GameStartBehaviour::GetFrequencyScore, 999, 0},
        {&GameStartBehaviour::GetFrequencyScore, 2000, 80},
        {&GameStartBehaviour::GetFrequencyScore, 2500, 100},
        {&GameStartBehaviour::GetGraphicsScore, 511, 0},
        {&GameStartBehaviour::GetGraphicsScore, 2048, 60},
        {&GameStartBehaviour::GetGraphicsScore, 4096, 100},
    };
    for (const Score& row : scores)
        EXPECT_EQ(row.score(row.value), row.expected) << row.value;

    // 4096 MB, 8 processors at 2000 MHz, 2048 MB of graphics memory: 490 + 80 + 80 + 60.
    EXPECT_EQ(GameStartBehaviour::FrameRateForScore(710), 120);
    // Both sides of each tier edge. The lower bound belongs to the higher tier: 700 gives 120
    // while 699 drops to 90.
    const std::pair<int, int> tiers[] = {{700, 120}, {699, 90}, {550, 90}, {549, 60}, {400, 60}, {399, 30}};
    for (const auto& [score, rate] : tiers)
        EXPECT_EQ(GameStartBehaviour::FrameRateForScore(score), rate) << score;
}

// Opens the preference store on the test's data folder and closes it afterwards, so a key written
// by one test is not carried into the next through an open store.
class GameStartBehaviourPrefsTest : public TestSupport::EngineTest {
protected:
    void SetUp() override { Engine::PlayerPrefs::Open(dataFolder.path()); }
    void TearDown() override { Engine::PlayerPrefs::Close(); }
};

TEST_F(GameStartBehaviourPrefsTest, OnlyTheFirstOfflineLaunchIsTheFirstLoad) {
    // The first call also stores the key, and that is what makes the second call return false. The
    // order of these three checks therefore matters.
    EXPECT_TRUE(GameStartBehaviour::IsFristLoad());
    EXPECT_EQ(Engine::PlayerPrefs::GetInt(GameStartBehaviour::GameFirstLoadKey), 1);
    EXPECT_FALSE(GameStartBehaviour::IsFristLoad());
}

TEST_F(GameStartBehaviourPrefsTest, ResumingCountsTheWholeSecondsSinceThePause) {
    // An arbitrary non-zero marker: if LoadToday reset the value when no time is stored, the 7
    // would be lost.
    Game::LoadResourceController::leaveGameTotalSeconds = 7;
    GameStartBehaviour::LoadToday(); // no stored time yet: unchanged
    EXPECT_EQ(Game::LoadResourceController::leaveGameTotalSeconds, 7);

    // A pause 90 seconds ago, stored as UTC the way the pause stores it.
    const std::time_t then = std::time(nullptr) - 90;
    std::tm utc{};
    // Splits the time into UTC fields. Local fields would shift the stored text by the zone's
    // offset and spoil the 90 seconds.
    gmtime_r(&then, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &utc);
    Engine::PlayerPrefs::SetString(Game::Config::ConstConfig::Key_LastTimestamp, text);
    GameStartBehaviour::LoadToday();
    // The clock can tick between taking the time above and LoadToday reading it, so up to two
    // extra seconds pass.
    EXPECT_GE(Game::LoadResourceController::leaveGameTotalSeconds, 90);
    EXPECT_LE(Game::LoadResourceController::leaveGameTotalSeconds, 92);

    // The pause itself writes "yyyy-MM-dd HH:mm:ss".
    GameStartBehaviour::SaveCurrentTime();
    const std::string saved = Engine::PlayerPrefs::GetString(Game::Config::ConstConfig::Key_LastTimestamp);
    // Ten characters of date, a space and eight of time make 19. ASSERT stops here on a shorter
    // string, before the indexing below.
    ASSERT_EQ(saved.size(), 19u);
    EXPECT_EQ(saved[4], '-');
    EXPECT_EQ(saved[10], ' ');
    EXPECT_EQ(saved[13], ':');
    Game::LoadResourceController::leaveGameTotalSeconds = 0;
}

// The time zone for the rest of a test, then back.
class TimeZone {
public:
    explicit TimeZone(const char* zone) {
        // Copied into a string because setenv may invalidate the pointer from getenv. An unset TZ
        // leaves the optional empty, so the destructor removes the variable instead of setting it
        // to an empty one.
        if (const char* old = std::getenv("TZ")) previous_ = old;
        setenv("TZ", zone, 1);
        // Makes the C library take up the changed TZ at once.
        tzset();
    }
    ~TimeZone() {
        if (previous_) setenv("TZ", previous_->c_str(), 1);
        else unsetenv("TZ");
        tzset();
    }

private:
    std::optional<std::string> previous_;
};

// A pause in one time zone and a resume in another an hour east is no time away, and a
// clock set back after the pause is none either (never a negative time).
TEST_F(GameStartBehaviourPrefsTest, TimeAwayIsMeasuredInUtcAndNeverNegative) {
    {
        // The sign in a POSIX TZ string is reversed: CET-1 is UTC+1 and MSK-3 below is UTC+3. Text
        // saved in local time would therefore not give a time away near zero.
        TimeZone paris("CET-1");
        GameStartBehaviour::SaveCurrentTime();
    }
    {
        TimeZone moscow("MSK-3");
        // A marker LoadToday must overwrite: left at -1, it fails the check for at least 0.
        Game::LoadResourceController::leaveGameTotalSeconds = -1;
        GameStartBehaviour::LoadToday();
        EXPECT_GE(Game::LoadResourceController::leaveGameTotalSeconds, 0);
        EXPECT_LE(Game::LoadResourceController::leaveGameTotalSeconds, 2);
    }
    // Paused "tomorrow" (the clock was moved back since).
    const std::time_t later = std::time(nullptr) + 86400;
    std::tm utc{};
    gmtime_r(&later, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &utc);
    Engine::PlayerPrefs::SetString(Game::Config::ConstConfig::Key_LastTimestamp, text);
    GameStartBehaviour::LoadToday();
    // The plain difference is about -86400 seconds, which must come out as exactly 0, so no
    // tolerance is needed.
    EXPECT_EQ(Game::LoadResourceController::leaveGameTotalSeconds, 0);
    Game::LoadResourceController::leaveGameTotalSeconds = 0;
}

} // namespace
