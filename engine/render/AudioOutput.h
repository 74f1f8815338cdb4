#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Engine {
class AudioClip;
class AudioSource;
} // namespace Engine

namespace Engine::Render {

// The game's sound through the speakers. The engine's audio sources keep what plays (the main
// voice, one-shots, loop, volume, position); every frame this mirrors them into its own voices,
// which continue from where they were, and mixes enough samples to keep a short queue on the
// default audio device. With no device it stays silent, said once in the log.
class AudioOutput {
public:
    static constexpr int kRate = 44100;
    static constexpr int kChannels = 2;
    static constexpr double kQueueSeconds = 0.08; // what is mixed ahead of the speakers

    // Opens the default device; available() tells whether one was found.
    AudioOutput();
    ~AudioOutput();
    AudioOutput(const AudioOutput&) = delete;
    AudioOutput& operator=(const AudioOutput&) = delete;

    bool available() const { return device_ != 0; }

    // Once per frame: follow the sources, then top up the device's queue.
    void Update();

    // The steps of Update, apart (tests run them without a device).
    // leadSeconds: how far ahead of the game's clock the next mixed sample will be heard.
    void Follow(double leadSeconds);
    // Mixes the next frames (interleaved stereo, -1..1) and advances the voices.
    void Mix(std::vector<float>& out, int frames);
    int voiceCount() const { return static_cast<int>(voices_.size()); }

private:
    struct Samples {
        std::vector<float> data; // interleaved stereo at kRate
        std::size_t frames() const { return data.size() / kChannels; }
    };
    struct Voice {
        std::uintptr_t source = 0; // the source's handle
        const AudioClip* clip = nullptr;
        std::shared_ptr<const Samples> samples;
        bool main = false;
        bool loop = false;
        float volume = 1.0f;
        double cursor = 0.0; // next frame to mix
        bool seen = false;
        bool paused = false; // keeps its place, mixes nothing
    };

    void FollowSource(const AudioSource& source, std::uintptr_t key, double leadSeconds);
    void Keep(std::uintptr_t key, const std::shared_ptr<const AudioClip>& clip, bool main, bool loop, float volume,
              double gameSeconds, double leadSeconds);
    std::shared_ptr<const Samples> SamplesOf(const AudioClip& clip);

    std::uint32_t device_ = 0;
    std::vector<Voice> voices_;
    std::map<const AudioClip*, std::shared_ptr<const Samples>> samples_;
    std::vector<float> buffer_;
};

} // namespace Engine::Render
