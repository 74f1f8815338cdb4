/*
 * Drives AudioPlayback by hand: a test sets a clip, calls Play, PlayOneShot, Pause or Stop, and
 * moves time on with Advance, so results depend on the given seconds and not on a clock. The main
 * clip and the one-shots are separate voices that share isPlaying and Stop. The last test covers
 * Haptics, which keeps its requests in a static list.
 */
#include "engine/audio/AudioPlayback.h"
#include "engine/audio/Haptics.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using Engine::AudioClip;
using Engine::AudioPlayback;

// At 1000 frames a second, mono and 8-bit, one frame is one byte, so the byte count is simply
// seconds * 1000.
std::shared_ptr<const AudioClip> Clip(const char* name, float seconds) {
    return std::make_shared<const AudioClip>(name, 1000, 1, 8, static_cast<std::size_t>(seconds * 1000));
}

TEST(AudioPlayback, AClipPlaysForItsLengthAndStops) {
    AudioPlayback source;
    source.SetClip(Clip("bell", 1.0f));
    source.Play();
    source.Advance(0.6f);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_FLOAT_EQ(source.time(), 0.6f);
    // The total of 1.1 s passes the end of the clip; the position goes back to 0 instead of
    // staying at the end.
    source.Advance(0.5f);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(source.time(), 0.0f);
}

TEST(AudioPlayback, ALoopingClipWrapsAround) {
    AudioPlayback source;
    source.SetClip(Clip("music", 2.0f));
    source.loop = true;
    source.Play();
    // 2.5 s into a 2 s loop leaves 0.5 s. The comparison allows for rounding in the wrap.
    source.Advance(2.5f);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_NEAR(source.time(), 0.5f, 1e-5f);
}

TEST(AudioPlayback, OneShotsLayerOverTheClipAndStopEndsEverything) {
    AudioPlayback source;
    source.SetClip(Clip("loop", 5.0f));
    source.loop = true;
    source.Play();
    source.PlayOneShot(Clip("a", 0.2f), 0.5f);
    source.PlayOneShot(Clip("b", 0.4f), 1.0f);
    // 0.3 s is past the end of "a" (0.2 s) but not of "b" (0.4 s), so one layer is left.
    source.Advance(0.3f);
    ASSERT_EQ(source.oneShots().size(), 1u);
    EXPECT_EQ(source.oneShots()[0].clip->name(), "b");
    source.Stop();
    EXPECT_FALSE(source.isPlaying());
    EXPECT_TRUE(source.oneShots().empty());
}

TEST(AudioPlayback, AOneShotAloneCountsAsPlayingUntilItEnds) {
    AudioPlayback source;
    source.PlayOneShot(Clip("tick", 0.1f), 1.0f);
    EXPECT_TRUE(source.isPlaying());
    // Reaching the exact length already counts as the end.
    source.Advance(0.1f);
    EXPECT_FALSE(source.isPlaying());
}

TEST(AudioPlayback, PauseHoldsThePositionAndPlayResumes) {
    AudioPlayback source;
    source.SetClip(Clip("music", 3.0f));
    source.Play();
    source.Advance(1.0f);
    source.Pause();
    // Time that passes during a pause must not move the position.
    source.Advance(1.0f);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_FLOAT_EQ(source.time(), 1.0f);
    source.Play();
    EXPECT_TRUE(source.isPlaying());
    EXPECT_FLOAT_EQ(source.time(), 1.0f);
    source.Play(); // playing: starts over
    EXPECT_EQ(source.time(), 0.0f);
}

TEST(AudioPlayback, ANewClipStopsTheMainVoice) {
    AudioPlayback source;
    source.SetClip(Clip("one", 3.0f));
    source.Play();
    // Setting a clip stops the main voice and does not start the new one; that takes another Play.
    source.SetClip(Clip("two", 3.0f));
    EXPECT_FALSE(source.isPlaying());
    source.Play();
    EXPECT_EQ(source.clip()->name(), "two");
}

TEST(Haptics, EveryRequestIsRecordedInOrder) {
    using Kind = Engine::Haptics::Kind;
    // The record outlives a test, so it is cleared here and again at the end.
    Engine::Haptics::Clear();
    Engine::Haptics::Initialise();
    Engine::Haptics::Selection();
    Engine::Haptics::HeavyImpact();
    Engine::Haptics::Vibrate();
    Engine::Haptics::Cancel();
    Engine::Haptics::Release();
    EXPECT_EQ(Engine::Haptics::Recorded(),
              (std::vector<Kind>{Kind::Initialise, Kind::Selection, Kind::HeavyImpact, Kind::Vibrate,
                                 Kind::Cancel, Kind::Release}));
    // Release undoes Initialise but leaves the recorded requests in place.
    EXPECT_FALSE(Engine::Haptics::IsInitialised());
    Engine::Haptics::Clear();
}

} // namespace
