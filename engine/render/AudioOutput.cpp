/*
 * Mixes the sound of the game's active AudioSources and keeps an SDL audio queue topped up with
 * it. Each Update() measures what is still queued, matches the voices to what the sources say is
 * playing, then mixes just enough frames to fill the gap. Voices last between updates and advance
 * their own cursor as they are mixed, so playback does not jump with small differences in game
 * time. Without a device, device_ stays 0 and Update() does nothing.
 */
#include "engine/render/AudioOutput.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "engine/assets/Resources.h"
#include "engine/audio/AudioResources.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace Engine::Render {
namespace {

// A voice that drifted this far from where the game says its source is has been restarted.
constexpr double kResyncSeconds = 0.25;

// No sound card and no sound server: asking the sound libraries anyway only fills the terminal
// with their complaints. A driver named in SDL_AUDIODRIVER (the dummy one in CI) is always tried.
bool NoSoundHere() {
    // Without that variable, sound counts as present if /dev/snd exists or PulseAudio's socket is
    // in the runtime folder. A path that cannot be checked counts as absent.
    if (std::getenv("SDL_AUDIODRIVER") != nullptr) return false;
    std::error_code ignored;
    if (std::filesystem::exists("/dev/snd", ignored)) return false;
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    return runtime == nullptr || !std::filesystem::exists(std::filesystem::path(runtime) / "pulse" / "native", ignored);
}

} // namespace

AudioOutput::AudioOutput() {
    if (NoSoundHere()) {
        Log::Warning("No sound: no audio device");
        return;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning(std::string("No sound: ") + SDL_GetError());
        return;
    }
    SDL_AudioSpec want{};
    want.freq = kRate;
    want.format = AUDIO_F32SYS;
    want.channels = kChannels;
    want.samples = 1024;
    SDL_AudioSpec have{};
    // Allowing no changes makes SDL convert to the hardware's format itself, so the mixer can rely
    // on kRate, kChannels and floats. Leaving the callback unset selects the queue that Update()
    // fills.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (device_ == 0) {
        Log::Warning(std::string("No sound: no audio device (") + SDL_GetError() + ")");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    // SDL opens a device paused; this starts it playing.
    SDL_PauseAudioDevice(device_, 0);
}

AudioOutput::~AudioOutput() {
    // With device_ at 0 the audio subsystem never started or was already shut down by the
    // constructor.
    if (device_ == 0) return;
    SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioOutput::Update() {
    if (device_ == 0) return;
    const int frameBytes = static_cast<int>(sizeof(float)) * kChannels;
    const int queued = static_cast<int>(SDL_GetQueuedAudioSize(device_)) / frameBytes;
    // What is mixed now is heard only after the queued frames, so sources are followed that far
    // ahead. This runs even when the queue is full, so stopped sources still lose their voices.
    Follow(static_cast<double>(queued) / kRate);
    // If the target were 4800 frames with 3000 still queued, 1800 would be mixed.
    const int wanted = static_cast<int>(kQueueSeconds * kRate) - queued;
    if (wanted <= 0) return;
    Mix(buffer_, wanted);
    SDL_QueueAudio(device_, buffer_.data(), static_cast<Uint32>(buffer_.size() * sizeof(float)));
}

// Clears every mark, lets each active source claim its voices, then removes those left unclaimed,
// which silences stopped or disabled sources.
void AudioOutput::Follow(double leadSeconds) {
    for (Voice& voice : voices_) voice.seen = false;
    for (const Ref<AudioSource>& source : SceneObject::FindObjectsOfType<AudioSource>())
        if (source->isActiveAndEnabled())
            FollowSource(*source, reinterpret_cast<std::uintptr_t>(source.Get()), leadSeconds);
    std::erase_if(voices_, [](const Voice& voice) { return !voice.seen; });
}

// The key is the source's address, used only to tell sources apart. A paused source returns before
// Keep(), so its voices are not checked for drift.
void AudioOutput::FollowSource(const AudioSource& source, std::uintptr_t key, double leadSeconds) {
    const AudioPlayback& playback = source.playback();
    if (playback.isPaused()) {
        // Paused voices keep their place and mix nothing.
        for (Voice& voice : voices_)
            if (voice.source == key) voice.seen = voice.paused = true;
        return;
    }
    if (playback.isMainPlaying() && playback.clip())
        Keep(key, playback.clip(), true, playback.loop, source.volume(), playback.time(), leadSeconds);
    for (const AudioPlayback::OneShot& shot : playback.oneShots())
        Keep(key, shot.clip, false, false, source.volume() * shot.volumeScale, shot.time, leadSeconds);
}

// Finds the voice already playing this sound and refreshes it, or adds one at the expected
// position. Positions are counted in frames at kRate.
void AudioOutput::Keep(std::uintptr_t key, const std::shared_ptr<const AudioClip>& clip, bool main, bool loop,
                       float volume, double gameSeconds, double leadSeconds) {
    if (!clip) return;
    std::shared_ptr<const Samples> samples = SamplesOf(*clip);
    if (!samples || samples->frames() == 0) return;
    double expected = (gameSeconds + leadSeconds) * kRate;
    if (loop) expected = std::fmod(expected, static_cast<double>(samples->frames()));
    for (Voice& voice : voices_) {
        // A voice already claimed in this pass is skipped, so two one-shots of the same clip from
        // one source each get their own.
        if (voice.seen || voice.source != key || voice.clip != clip.get() || voice.main != main) continue;
        double drift = std::abs(voice.cursor - expected);
        // Measures the shorter way round the loop: in a clip of 1000 frames, a cursor at 990 and
        // an expected 10 are 20 apart, not 980.
        if (loop) drift = std::min(drift, static_cast<double>(samples->frames()) - drift);
        // A voice too far off stays unclaimed and is removed by Follow(), while a new one starts
        // at the expected place.
        if (drift > kResyncSeconds * kRate) continue;
        voice.seen = true;
        voice.paused = false;
        voice.volume = volume;
        voice.loop = loop;
        return;
    }
    voices_.push_back({key, clip.get(), std::move(samples), main, loop, volume, expected, true, false});
}

// Loads a clip's WAV file once and converts it to the mixer's format. A failure is cached as null,
// so it is logged once and the file is not tried again.
std::shared_ptr<const AudioOutput::Samples> AudioOutput::SamplesOf(const AudioClip& clip) {
    if (auto found = samples_.find(&clip); found != samples_.end()) return found->second;
    std::shared_ptr<Samples> converted;
    const std::optional<std::filesystem::path> file = Resources::Find(AudioResources::PathOf(clip));
    SDL_AudioSpec spec{};
    Uint8* data = nullptr;
    Uint32 length = 0;
    if (file && SDL_LoadWAV(file->c_str(), &spec, &data, &length) != nullptr) {
        SDL_AudioCVT cvt{};
        if (SDL_BuildAudioCVT(&cvt, spec.format, spec.channels, spec.freq, AUDIO_F32SYS, kChannels, kRate) >= 0) {
            // SDL converts in place and may need len_mult times the input size; going from 16-bit
            // samples to floats alone doubles the bytes.
            std::vector<Uint8> work(static_cast<std::size_t>(length) * std::max(cvt.len_mult, 1));
            std::copy(data, data + length, work.begin());
            cvt.buf = work.data();
            cvt.len = static_cast<int>(length);
            if (cvt.needed == 0 || SDL_ConvertAudio(&cvt) == 0) {
                converted = std::make_shared<Samples>();
                // len_cvt is set only by an actual conversion, so data already in the right format
                // uses the loaded length.
                const int bytes = cvt.needed == 0 ? static_cast<int>(length) : cvt.len_cvt;
                const float* floats = reinterpret_cast<const float*>(work.data());
                converted->data.assign(floats, floats + bytes / static_cast<int>(sizeof(float)));
            }
        }
        SDL_FreeWAV(data);
    }
    if (!converted) Log::Warning("No sound for clip " + clip.name() + ": its samples could not be read");
    samples_.emplace(&clip, converted);
    return converted;
}

// Adds all unpaused voices onto silence and moves each cursor past the frames it supplied.
void AudioOutput::Mix(std::vector<float>& out, int frames) {
    out.assign(static_cast<std::size_t>(frames) * kChannels, 0.0f);
    for (Voice& voice : voices_) {
        if (voice.paused) continue;
        const std::size_t length = voice.samples->frames();
        auto at = static_cast<std::size_t>(std::max(0.0, voice.cursor));
        for (int i = 0; i < frames; ++i) {
            if (at >= length) {
                // A finished one-shot keeps its cursor at the end and adds nothing more. Wrapping
                // to 0 relies on the clip having frames, which Keep() ensures.
                if (!voice.loop) break;
                at = 0;
            }
            for (int c = 0; c < kChannels; ++c)
                out[static_cast<std::size_t>(i) * kChannels + c] += voice.samples->data[at * kChannels + c] * voice.volume;
            ++at;
        }
        voice.cursor = static_cast<double>(at);
    }
    // Limiting comes after all voices are summed: 0.8 and 0.7 together give 1.5, which becomes 1.
    for (float& sample : out) sample = std::clamp(sample, -1.0f, 1.0f);
}

} // namespace Engine::Render
