#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioPlayback.h"
#include "engine/core/MonoBehaviour.h"

#include <memory>

namespace Engine {

template <class T> class ComponentTypeBuilder;

// A sound emitter on a game object: one main clip (looping or not) plus one-shot
// voices over it. Playback runs on real (unscaled) time, advanced every frame
// while the source is enabled; disabling the source stops it, enabling it with
// playOnAwake starts its clip again. Every request is recorded by the AudioBackend.
class AudioSource : public MonoBehaviour {
public:
    bool playOnAwake = true;

    const std::shared_ptr<const AudioClip>& clip() const { return playback_.clip(); }
    void SetClip(std::shared_ptr<const AudioClip> clip);
    bool loop() const { return playback_.loop; }
    void SetLoop(bool loop);
    float volume() const { return volume_; }
    void SetVolume(float volume); // clamped to 0..1

    void Play();
    void PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale = 1.0f);
    void Pause();
    void Stop();
    bool isPlaying() const { return playback_.isPlaying(); }
    float time() const { return playback_.time(); }
    void SetTime(float seconds) { playback_.SetTime(seconds); }
    const AudioPlayback& playback() const { return playback_; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    // Its fields in scene files (registered as "AudioSource").
    static void Describe(ComponentTypeBuilder<AudioSource>& type);

private:
    AudioPlayback playback_;
    float volume_ = 1.0f;
    // What scene files read and write; kept equal to the playback's clip and loop.
    std::shared_ptr<const AudioClip> clip_;
    bool loop_ = false;
};

} // namespace Engine
