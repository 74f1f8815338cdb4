/*
 * Runs the sound manager on the shipped clips and checks what reaches the recording audio and
 * haptics back ends. Effects share one audio source, which AudioDic lists under each played name,
 * while music has a looping source of its own whose volume fades over frames. The fixture clears
 * the shared engine state, initialises the manager and runs one frame before a test begins. Fades
 * need RunFrames or RunUntil to progress, and the limit on the collect sound is tested by
 * advancing the virtual clock.
 */
#include "framework/sound/SoundLoaderManager.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioResources.h"
#include "engine/audio/Haptics.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/tween/TweenManager.h"
#include "framework/core/EventManager.h"
#include "tests/support/PlayTest.h"

#include <gtest/gtest.h>

#include <any>
#include <filesystem>
#include <string>
#include <vector>
#include "BuildPaths.h"

namespace {

using Engine::Haptics;
using Game::SoundLoaderManager;

class SoundLoaderManagerTest : public TestSupport::EngineTest {
protected:
    SoundLoaderManagerTest() {
        Engine::Resources::SetRoot(std::filesystem::path(HOTEL_SOURCE_DIR) / "content" / "resources");
        // Cached clips, recorded events, tweens and haptics live outside the fixture, so leftovers
        // of an earlier test are cleared before the manager is fetched.
        Engine::AudioResources::ClearCache();
        Engine::AudioBackend::Clear();
        Engine::TweenManager::Main().KillAll();
        Haptics::Clear();
        manager = SoundLoaderManager::I();
        // The manager's own game object is handed over as the holder of the audio sources, which
        // is why a later test counts the components there.
        manager->InitializeSoundManager(Engine::Ref<Engine::GameObject>(&manager->gameObject()), 1.0f, 1.0f);
        RunFrames(1); // Start: effects may play, fades take 0.5 s
    }
    ~SoundLoaderManagerTest() override {
        // A fade still running at the end of a test must not go on into the next one.
        Engine::TweenManager::Main().KillAll();
        Haptics::Clear();
    }

    Engine::Ref<SoundLoaderManager> manager;
};

TEST_F(SoundLoaderManagerTest, MusicVolumeIsEitherHalfOrSilent) {
    // Music volume works as a switch: a request above zero stores 0.5, be it 0.2 or 7, and zero or
    // less stores 0.
    const std::pair<float, float> cases[] = {
        {1.0f, 0.5f}, {0.2f, 0.5f}, {0.0f, 0.0f}, {-1.0f, 0.0f}, {7.0f, 0.5f}};
    for (auto [requested, stored] : cases) {
        manager->SetMusicVoulme(requested);
        EXPECT_EQ(manager->GetMusicVolume(), stored) << requested;
    }
}

TEST_F(SoundLoaderManagerTest, EffectsVolumeIsClampedAndTellsTheAmbientSounds) {
    std::vector<std::string> told;
    int owner = 0;
    // The address of owner is the key under which the listener is removed again. That has to
    // happen before told goes out of scope, because the callback refers to it.
    Events::EventManager::Instance().onEvent(
        "EnvAuiod", &owner, [&](const std::any& data) { told.push_back(std::any_cast<std::string>(data)); });
    manager->SetFXVoulme(1.5f);
    EXPECT_EQ(manager->GetFxVolume(), 1.0f);
    manager->SetFXVoulme(0.0f);
    EXPECT_EQ(manager->GetFxVolume(), 0.0f);
    manager->SetFXVoulme(-0.5f);
    Events::EventManager::Instance().offEvent("EnvAuiod", &owner);
    // The text says whether the volume is above zero. The third call leaves the effects off but
    // still sends "False", so a message goes out per call and not per change.
    EXPECT_EQ(told, (std::vector<std::string>{"True", "False", "False"}));
}

TEST_F(SoundLoaderManagerTest, MusicTrackNamesTakeTheFirstVariant) {
    EXPECT_EQ(manager->GetMusicType("Music1"), "Music1_1");
    EXPECT_EQ(manager->GetMusicType("Music3"), "Music3_1");
    EXPECT_EQ(manager->GetMusicType("Music4"), "Music4_1");
}

TEST_F(SoundLoaderManagerTest, EveryEffectNameSharesOneSourceSoStoppingAnyNameStopsThePlayingEffect) {
    manager->AddFxSound("times_down", false);
    manager->AddFxSound("cleaning_process", true);
    manager->AddFxSound("com_btn", false);
    ASSERT_TRUE(manager->fxAudioSource);
    EXPECT_EQ(manager->AudioDic.size(), 3u);
    for (const auto& [name, source] : manager->AudioDic)
        EXPECT_TRUE(source == manager->fxAudioSource) << name;
    EXPECT_EQ(manager->gameObject().GetComponents<Engine::AudioSource>().size(), 1u);
    // The one-shot started after the loop does not end it, although both use the same source.
    EXPECT_TRUE(manager->AudioIsPlaying("cleaning_process"));

    manager->StopFxSounds("times_down");
    EXPECT_FALSE(manager->fxAudioSource->isPlaying());
    EXPECT_FALSE(manager->AudioIsPlaying("cleaning_process"));
}

TEST_F(SoundLoaderManagerTest, OneShotsPlayAtTheEffectsVolumeScaledByItselfAndLoopsAtTheEffectsVolume) {
    manager->SetFXVoulme(0.5f);
    manager->AddFxSound("com_btn", false);
    manager->AddFxSound("reception_ing", true);
    const auto& events = Engine::AudioBackend::Events();
    // Stopping here on fewer than two events matters because size() - 2 is unsigned and would wrap
    // around.
    ASSERT_GE(events.size(), 2u);
    EXPECT_EQ(events[events.size() - 2].action, Engine::AudioBackend::Action::PlayOneShot);
    EXPECT_EQ(events[events.size() - 2].clip, "com_btn");
    // The effects volume enters twice for a one-shot, 0.5 * 0.5 = 0.25, and once for the loop
    // below.
    EXPECT_FLOAT_EQ(events[events.size() - 2].volume, 0.25f);
    EXPECT_EQ(events.back().action, Engine::AudioBackend::Action::Play);
    EXPECT_EQ(events.back().clip, "reception_ing");
    EXPECT_TRUE(events.back().loop);
    EXPECT_FLOAT_EQ(events.back().volume, 0.5f);
}

TEST_F(SoundLoaderManagerTest, AMissingClipIsLoggedAndCreatesNoSource) {
    // The capture has to exist before the two calls, or their errors would go unseen.
    Engine::LogCapture log;
    manager->AddFxSound("no_such_clip", false);
    manager->AddMusic("Music9", true, true);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "no_such_clip Could not be loaded"));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Music9 Could not be loaded"));
    EXPECT_FALSE(manager->fxAudioSource);
    EXPECT_FALSE(manager->loopAudioSource);
}

TEST_F(SoundLoaderManagerTest, VibrationPresetsFollowTheClipNameWhileVibrationIsOn) {
    using Kind = Haptics::Kind;
    const std::pair<const char*, std::vector<Kind>> cases[] = {
        {"com_btn", {Kind::Selection}},
        {"room_build", {Kind::HeavyImpact}},
        {"room_up", {Kind::HeavyImpact}},
        {"cleaning_process", {Kind::Vibrate}},
        {"cash_getall", {Kind::Vibrate}},
        {"cash_getone", {Kind::Vibrate}},
        {"cash_hua", {Kind::Vibrate}},
        {"com_getaward", {}},
        {"times_down", {}},
    };
    manager->SetHapticVoulme(true);
    for (const auto& [name, expected] : cases) {
        Haptics::Clear();
        manager->AddHapticVoulme(name, false);
        EXPECT_EQ(Haptics::Recorded(), expected) << name;
    }
    // Cleared first so that the Cancel raised by switching off is the sole record; the request
    // after it adds none.
    Haptics::Clear();
    manager->SetHapticVoulme(false);
    manager->AddHapticVoulme("com_btn", false);
    EXPECT_EQ(Haptics::Recorded(), (std::vector<Kind>{Kind::Cancel}))
        << "switching off cancels, then nothing";
}

TEST_F(SoundLoaderManagerTest, CollectSoundIsLimitedToOnePer200Milliseconds) {
    EXPECT_FALSE(manager->AudioIsPlaying("cash_getone")) << "never played: not recorded yet";
    manager->AddFxSound("cash_getone", false);
    EXPECT_FALSE(manager->AudioIsPlaying("cash_getone")) << "accepted";
    // For this name the answer depends on elapsed time. At 150 ms the sound is refused, and at 250
    // ms it is allowed again, although the refused query was just 100 ms earlier: a refusal does
    // not restart the 200 ms window.
    Engine::Clock::AdvanceVirtual(150.0);
    EXPECT_TRUE(manager->AudioIsPlaying("cash_getone")) << "within 200 ms of the accepted one";
    Engine::Clock::AdvanceVirtual(100.0);
    EXPECT_FALSE(manager->AudioIsPlaying("cash_getone"));
}

TEST_F(SoundLoaderManagerTest, LoopedCashFlightCountsWhileMoreThanEightTenthsOfASecondIsLeft) {
    manager->AddFxSound("cash_hua", true); // 1.5 s clip
    EXPECT_TRUE(manager->AudioIsPlaying("cash_hua"));
    RunFrames(45); // 0.75 s: 0.75 s left
    // False means that too little of the clip is left, 0.75 s against the 0.8 s needed, so a new
    // flight sound may start.
    EXPECT_FALSE(manager->AudioIsPlaying("cash_hua"));
}

TEST_F(SoundLoaderManagerTest, NewMusicWhileSilentStartsAtZeroAndFadesInToTheMusicVolume) {
    manager->SetMusicVoulme(1.0f);
    manager->AddMusic("Music1", true, true);
    ASSERT_TRUE(manager->loopAudioSource);
    EXPECT_EQ(manager->loopAudioSource->clip()->name(), "Music1_1");
    EXPECT_EQ(manager->loopAudioSource->volume(), 0.0f);
    EXPECT_TRUE(manager->loopAudioSource->isPlaying());
    // 30 frames are 0.5 s, the whole length of the fade. The exact comparison below holds because
    // the fade ends on the music volume itself.
    RunFrames(30);
    EXPECT_EQ(manager->loopAudioSource->volume(), 0.5f) << "a fade-in stops at the music volume";
    EXPECT_FALSE(manager->fadeIn);
}

TEST_F(SoundLoaderManagerTest, NewMusicWhilePlayingFadesTheOldTrackOutThenTheNewOneIn) {
    manager->SetMusicVoulme(1.0f);
    manager->AddMusic("Music1", true, true);
    // 40 frames outlast the 30-frame fade-in, so the first track is at full volume when the second
    // is requested.
    RunFrames(40);
    manager->AddMusic("Music2", true, true);
    EXPECT_TRUE(manager->fadeOutLoop);
    EXPECT_EQ(manager->loopAudioSource->clip()->name(), "Music1_1") << "the old track plays on while fading";
    ASSERT_TRUE(RunUntil(60, [&] {
        // The clip is tested before its name is read, since the source may hold none during the
        // change of tracks.
        return manager->loopAudioSource->clip() && manager->loopAudioSource->clip()->name() == "Music2_1";
    }));
    // RunUntil stops at the first frame that shows the new clip, so its fade-in has barely begun.
    EXPECT_LT(manager->loopAudioSource->volume(), 0.1f);
    ASSERT_TRUE(RunUntil(60, [&] { return !manager->fadeIn; }));
    EXPECT_EQ(manager->loopAudioSource->volume(), 0.5f);
    EXPECT_TRUE(manager->loopAudioSource->isPlaying());
}

TEST_F(SoundLoaderManagerTest, EffectsAreDroppedWhileAStopWithFadeRuns) {
    manager->AddFxSound("cleaning_process", true);
    manager->StopSoundsWithFade();
    // Cleared after the stop, so that an event found below could come only from the dropped
    // effect.
    Engine::AudioBackend::Clear();
    manager->AddFxSound("com_btn", false);
    EXPECT_TRUE(Engine::AudioBackend::Events().empty());
    // canStartSound turns true again when the fade has ended; from then on effects are accepted,
    // as the last call shows.
    ASSERT_TRUE(RunUntil(120, [&] { return manager->canStartSound; }));
    EXPECT_FALSE(manager->fxAudioSource->isPlaying());
    manager->AddFxSound("com_btn", false);
    EXPECT_EQ(Engine::AudioBackend::Count(Engine::AudioBackend::Action::PlayOneShot, "com_btn"), 1);
}

TEST_F(SoundLoaderManagerTest, SavedSwitchesSetTheVolumesAndVibration) {
    Engine::PlayerPrefs::Open(dataFolder.path());
    // With no switch saved yet, the defaults apply: effects and music on, vibration off.
    manager->ApplySavedSwitches();
    EXPECT_EQ(manager->GetFxVolume(), 1.0f);
    EXPECT_EQ(manager->GetMusicVolume(), 0.5f);
    EXPECT_FALSE(manager->HapticChanged);

    Engine::PlayerPrefs::SetString("Key_Sound", "False");
    Engine::PlayerPrefs::SetString("Key_Music", "false"); // only the exact text "True" is on
    Engine::PlayerPrefs::SetString("Key_Haptic", "True");
    manager->ApplySavedSwitches();
    EXPECT_EQ(manager->GetFxVolume(), 0.0f);
    EXPECT_EQ(manager->GetMusicVolume(), 0.0f);
    EXPECT_TRUE(manager->HapticChanged);
    Engine::PlayerPrefs::Close();
}

TEST_F(SoundLoaderManagerTest, EveryClipTheGamePlaysShipsWithAPlausibleLength) {
    const char* effects[] = {
        "com_btn",       "com_getaward",     "com_levelup",   "room_build",     "room_up",
        "role_up",       "cleaning_process", "reception_ing", "reception_bell", "completion_cleaning",
        "cash_getone",   "cash_hua",         "cash_getall",   "times_down",     "flight_stars_bar",
        "env_hoursecry", "env_horesewalk"};
    for (const char* name : effects) {
        auto clip = manager->LoadSoundByName(name, "Audios");
        // ASSERT ends the whole test at the first missing clip, because the length checks below
        // need a valid one.
        ASSERT_TRUE(clip) << name;
        EXPECT_GT(clip->length(), 0.05f) << name;
        EXPECT_LT(clip->length(), 5.0f) << name;
    }
    EXPECT_GT(manager->LoadSoundByName("cash_hua", "Audios")->length(), 0.8f)
        << "the flight test needs > 0.8 s";
    for (int hotel = 1; hotel <= 3; ++hotel) {
        // The name passes through GetMusicType first, so hotel 1 loads "Music1_1" and not
        // "Music1".
        auto music =
            manager->LoadSoundByName(manager->GetMusicType("Music" + std::to_string(hotel)), "Audios");
        ASSERT_TRUE(music) << hotel;
        EXPECT_GE(music->length(), 30.0f) << hotel;
    }
}

} // namespace
