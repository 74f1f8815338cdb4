/*
 * Drives one playback object and records requests to it with the clip name, volume, loop flag and
 * frame number. Clip and loop are held twice: the setters write both copies, while values loaded
 * from a scene reach the playback in Awake. After that, Update moves the playback forward by
 * unscaled time.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClipField.h"
#include "engine/core/Time.h"
#include "engine/scene/ComponentRegistry.h"

#include <algorithm>

namespace Engine {

namespace {
std::string NameOf(const std::shared_ptr<const AudioClip>& clip) {
    return clip ? clip->name() : std::string();
}
} // namespace

// Scene and template files name the source "AudioSource".
namespace {
const ComponentRegistration<AudioSource> audioSourceType{"AudioSource", &AudioSource::Describe};
}

void AudioSource::Describe(ComponentTypeBuilder<AudioSource>& type) {
    type.Field("clip", &AudioSource::clip_)
        .Field("loop", &AudioSource::loop_)
        .Field("playOnAwake", &AudioSource::playOnAwake)
        .Field("volume", &AudioSource::volume_);
}

void AudioSource::SetClip(std::shared_ptr<const AudioClip> clip) {
    // The copy has to come first, because the move below leaves the parameter empty.
    clip_ = clip;
    playback_.SetClip(std::move(clip));
}

void AudioSource::SetLoop(bool loop) {
    loop_ = loop;
    playback_.loop = loop;
}

void AudioSource::Awake() {
    // Fields from a scene file arrive before Awake.
    playback_.SetClip(clip_);
    playback_.loop = loop_;
    // Sends the loaded volume through the clamp, which a value written straight to the field has
    // not passed.
    SetVolume(volume_);
}

void AudioSource::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
}

void AudioSource::Play() {
    playback_.Play();
    AudioBackend::Record({AudioBackend::Action::Play, NameOf(clip()), volume_, loop(), Time::frameCount});
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale) {
    if (!clip) return;
    // The name is read before the clip is moved into the playback. The record holds the combined
    // volume, so a source at 0.5 with scale 0.5 records 0.25, while the playback receives only the
    // scale.
    AudioBackend::Record(
        {AudioBackend::Action::PlayOneShot, clip->name(), volume_ * volumeScale, false, Time::frameCount});
    playback_.PlayOneShot(std::move(clip), volumeScale);
}

void AudioSource::Pause() {
    playback_.Pause();
    AudioBackend::Record({AudioBackend::Action::Pause, NameOf(clip()), volume_, loop(), Time::frameCount});
}

void AudioSource::Stop() {
    playback_.Stop();
    AudioBackend::Record({AudioBackend::Action::Stop, NameOf(clip()), volume_, loop(), Time::frameCount});
}

void AudioSource::OnEnable() {
    if (playOnAwake && clip()) Play();
}

void AudioSource::OnDisable() {
    // Goes straight to the playback, so disabling a source adds no Stop record.
    playback_.Stop();
}

void AudioSource::Update() {
    playback_.Advance(Time::unscaledDeltaTime);
}

} // namespace Engine
