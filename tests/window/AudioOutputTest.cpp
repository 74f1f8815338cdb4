// The sound that reaches the speakers follows the engine's audio sources.
#include <cmath>
#include <cstdlib>

#include "engine/audio/AudioResources.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/render/AudioOutput.h"
#include "tests/support/PlayTest.h"

namespace {

using Engine::AudioSource;
using Engine::Render::AudioOutput;

// Takes absolute values, since a wave's loudest point may be negative. No samples give 0, the same
// as silence.
float Loudest(const std::vector<float>& samples) {
    float loudest = 0.0f;
    for (float sample : samples) loudest = std::max(loudest, std::abs(sample));
    return loudest;
}

// Each test makes its own AudioOutput in its body, after this constructor has chosen the audio
// driver.
class AudioOutputTest : public TestSupport::EngineTest {
protected:
    AudioOutputTest() {
        ::setenv("SDL_AUDIODRIVER", "dummy", 0); // a device that plays nothing, anywhere
        source = Engine::GameObject::Create("Speaker")->AddComponent<AudioSource>();
        // Sound starts only when a test calls Play, so the first mix can be expected to be silent.
        source->playOnAwake = false;
    }

    // Follow comes before Mix so that the samples reflect what the test has just done to the
    // source. Every change to the source needs another call before it can be heard.
    std::vector<float> Next(AudioOutput& output, int frames = 2048) {
        output.Follow(0.0);
        std::vector<float> samples;
        output.Mix(samples, frames);
        return samples;
    }

    Engine::Ref<AudioSource> source;
};

TEST_F(AudioOutputTest, APlayingClipIsHeardAtItsVolumeAndSilenceOtherwise) {
    AudioOutput output;
    EXPECT_TRUE(output.available());
    EXPECT_EQ(Loudest(Next(output)), 0.0f);
    source->SetClip(Engine::AudioResources::Load("Audios/Music1_1"));
    ASSERT_TRUE(source->clip());
    source->SetLoop(true);
    source->Play();
    const float full = Loudest(Next(output));
    EXPECT_GT(full, 0.01f);
    source->SetVolume(0.5f);
    const float half = Loudest(Next(output));
    EXPECT_GT(half, 0.0f);
    // Checked only as quieter, not as exactly half, because the two mixes need not cover the same
    // stretch of the clip.
    EXPECT_LT(half, full);
    source->Stop();
    EXPECT_EQ(Loudest(Next(output)), 0.0f);
    // Stop gives the voice up, unlike Pause, which keeps it.
    EXPECT_EQ(output.voiceCount(), 0);
}

TEST_F(AudioOutputTest, PausedSoundKeepsItsPlaceAndOneShotsLayerOverTheMusic) {
    AudioOutput output;
    source->SetClip(Engine::AudioResources::Load("Audios/Music1_1"));
    source->SetLoop(true);
    source->Play();
    Next(output);
    source->Pause();
    EXPECT_EQ(Loudest(Next(output)), 0.0f);
    // Silent but still counted: the paused clip holds its voice, so the next Play can resume it.
    EXPECT_EQ(output.voiceCount(), 1);
    source->Play(); // resumes
    EXPECT_GT(Loudest(Next(output)), 0.0f);
    source->PlayOneShot(Engine::AudioResources::Load("Audios/com_btn"));
    // A mix of just 16 frames, so the short button sound is still playing when the voices are
    // counted: one for the music and one for the one-shot.
    Next(output, 16);
    EXPECT_EQ(output.voiceCount(), 2);
}

TEST_F(AudioOutputTest, ADisabledSourceIsSilent) {
    AudioOutput output;
    source->SetClip(Engine::AudioResources::Load("Audios/Music1_1"));
    source->SetLoop(true);
    source->Play();
    EXPECT_GT(Loudest(Next(output)), 0.0f);
    // The source itself is neither stopped nor paused; switching off its game object is enough to
    // silence it at the next Follow.
    source->gameObject().SetActive(false);
    EXPECT_EQ(Loudest(Next(output)), 0.0f);
}

} // namespace
