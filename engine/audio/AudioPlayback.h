#pragma once

#include "engine/audio/AudioClip.h"

#include <memory>
#include <vector>

namespace Engine {

// What one audio source is playing, as the headless backend keeps it: the main
// voice (its clip, looping or not, and the play position) and the one-shot voices
// layered over it. Time advances only through Advance, which the source calls
// once per frame, so tests can step it and assert what is heard.
class AudioPlayback {
public:
    struct OneShot {
        std::shared_ptr<const AudioClip> clip;
        float volumeScale;
        float time;
    };

    const std::shared_ptr<const AudioClip>& clip() const { return clip_; }
    // A new clip stops the main voice (one-shots play on).
    void SetClip(std::shared_ptr<const AudioClip> clip);

    bool loop = false;

    // Starts the clip from the beginning; on a paused source, resumes where it was.
    void Play();
    void PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale);
    void Pause();
    void Stop(); // every voice, position back to 0

    bool isPlaying() const; // any voice playing and not paused
    bool isPaused() const { return paused_; }
    bool isMainPlaying() const { return mainPlaying_; } // the clip's voice (one-shots aside)
    float time() const { return time_; } // position of the main voice, seconds
    void SetTime(float seconds);
    const std::vector<OneShot>& oneShots() const { return oneShots_; }

    void Advance(float seconds);

private:
    std::shared_ptr<const AudioClip> clip_;
    std::vector<OneShot> oneShots_;
    float time_ = 0.0f;
    bool mainPlaying_ = false;
    bool paused_ = false;
};

} // namespace Engine
