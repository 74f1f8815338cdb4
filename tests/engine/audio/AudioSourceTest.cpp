/*
 * Runs AudioSource as a component on game objects, with frames advanced by the test harness, and
 * checks both its playback state and the events that AudioBackend records. Clips are made in
 * memory, except in the last test, which builds a source from scene JSON and the project's
 * content. The event list, the time scale and the resource root are static, so the tests reset or
 * restore them.
 */
#include "engine/audio/AudioSource.h"
#include "engine/assets/Resources.h"
#include "engine/scene/SceneSerializer.h"

#include "engine/audio/AudioBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "tests/support/PlayTest.h"
#include <filesystem>

#include <gtest/gtest.h>
#include "BuildPaths.h"

namespace {

using Engine::AudioBackend;
using Engine::AudioClip;
using Engine::AudioSource;

std::shared_ptr<const AudioClip> Clip(const char* name, float seconds) {
    return std::make_shared<const AudioClip>(name, 1000, 1, 8, static_cast<std::size_t>(seconds * 1000));
}

class AudioSourceTest : public TestSupport::EngineTest {
protected:
    // Empties the shared event list, so that events[0] is the first event of the test itself.
    AudioSourceTest() { AudioBackend::Clear(); }
    // Undoes the zero time scale one test sets; as a destructor it also runs when an assertion
    // ends that test early.
    ~AudioSourceTest() override { Engine::Time::timeScale = 1.0f; }
};

TEST_F(AudioSourceTest, PlaysOnRealTimeAndTheBackendRecordsWhatWasAsked) {
    auto object = Engine::GameObject::Create("speaker");
    auto source = object->AddComponent<AudioSource>();
    source->SetClip(Clip("bell", 1.0f));
    source->SetVolume(0.8f);
    source->Play();
    source->PlayOneShot(Clip("tick", 0.1f), 0.5f);
    Engine::Time::timeScale = 0.0f; // paused game: sound goes on
    // The check below expects 30 frames to take half a second, 1/60 s each. That is also longer
    // than the 0.1 s tick, whose one-shot must be gone by then.
    RunFrames(30);
    EXPECT_NEAR(source->time(), 0.5f, 1e-4f);
    EXPECT_TRUE(source->playback().oneShots().empty());
    source->Stop();

    const auto& events = AudioBackend::Events();
    // Three events in all: adding the source without a clip records nothing, and neither does the
    // one-shot running out.
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].action, AudioBackend::Action::Play);
    EXPECT_EQ(events[0].clip, "bell");
    EXPECT_FLOAT_EQ(events[0].volume, 0.8f);
    EXPECT_EQ(events[1].action, AudioBackend::Action::PlayOneShot);
    // A one-shot is recorded at its own scale times the source's volume: 0.5 * 0.8 = 0.4.
    EXPECT_FLOAT_EQ(events[1].volume, 0.4f);
    EXPECT_EQ(events[2].action, AudioBackend::Action::Stop);
}

TEST_F(AudioSourceTest, PlayOnAwakeStartsTheClipOnEnableAndDisablingStopsIt) {
    auto object = Engine::GameObject::Create("speaker");
    auto source = object->AddComponent<AudioSource>();
    source->SetClip(Clip("loop", 2.0f));
    source->SetLoop(true);
    // The clip was set after the component had been added, so the object is switched off and on to
    // get an enable with a clip present. playOnAwake is on without being set here.
    object->SetActive(false);
    EXPECT_FALSE(source->isPlaying());
    object->SetActive(true);
    EXPECT_TRUE(source->isPlaying());
    // The flag counts at each enable, not just the first: disabling stops the loop, and enabling
    // again now leaves it silent.
    source->playOnAwake = false;
    source->SetEnabled(false);
    source->SetEnabled(true);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, VolumeIsClampedToZeroToOne) {
    auto source = Engine::GameObject::Create("speaker")->AddComponent<AudioSource>();
    source->SetVolume(1.5f);
    EXPECT_EQ(source->volume(), 1.0f);
    source->SetVolume(-0.5f);
    EXPECT_EQ(source->volume(), 0.0f);
}

} // namespace

namespace {

TEST_F(AudioSourceTest, ASceneFileGivesTheSourceItsClipLoopAndVolume) {
    // The fixture does not look after the resource root, so this test saves it and puts it back at
    // the end.
    const std::filesystem::path previousRoot = Engine::Resources::Root();
    Engine::Resources::SetRoot(std::filesystem::path(HOTEL_SOURCE_DIR) / "content" / "resources");
    // nlohmann::json turns a brace list of string and value pairs into an object. The explicit
    // array() keeps the component list an array with one object in it.
    const nlohmann::ordered_json root = {
        {"name", "Stable"},
        {"components", nlohmann::ordered_json::array({{{"type", "AudioSource"},
                                                       {"fields",
                                                        {{"clip", "Audios/env_hoursecry"},
                                                         {"loop", true},
                                                         {"playOnAwake", true},
                                                         {"volume", 0.4}}}}})}};
    const auto built = Engine::SceneSerializer::Build({&root}, world->activeScene(), "audio test");
    // The source is expected to play after this call, so its clip and playOnAwake must have been
    // read from the fields by then.
    Engine::SceneSerializer::Activate(built);
    auto source = built.roots.at(0)->GetComponent<AudioSource>();
    ASSERT_TRUE(source);
    ASSERT_TRUE(source->clip());
    EXPECT_EQ(source->clip()->name(), "env_hoursecry");
    EXPECT_TRUE(source->loop());
    EXPECT_FLOAT_EQ(source->volume(), 0.4f);
    EXPECT_TRUE(source->isPlaying()) << "play on awake";
    const auto written = Engine::SceneSerializer::WriteObject(*built.roots[0]);
    // The clip is written back as its resource path, not as the short clip name, so that the
    // written scene can find it again.
    EXPECT_EQ(written["components"][0]["fields"]["clip"], "Audios/env_hoursecry");
    Engine::Resources::SetRoot(previousRoot);
}

} // namespace
