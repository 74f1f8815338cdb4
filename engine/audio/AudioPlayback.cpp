/*
 * Tracks which voices of one audio source are sounding and how far each has played. Play, Pause
 * and Stop set flags and positions; Advance moves the main voice and the one-shots and ends those
 * that reach their length, unless the main voice loops. One paused flag covers them all.
 */
#include "engine/audio/AudioPlayback.h"

#include <algorithm>
#include <cmath>

namespace Engine {

void AudioPlayback::SetClip(std::shared_ptr<const AudioClip> clip) {
    // Setting the same clip again does not interrupt it.
    if (clip == clip_) return;
    clip_ = std::move(clip);
    mainPlaying_ = false;
    time_ = 0.0f;
}

void AudioPlayback::Play() {
    // A pause may have held only one-shots; then the main clip still starts from the beginning.
    if (paused_) {
        paused_ = false;
        if (mainPlaying_) return;
    }
    paused_ = false;
    time_ = 0.0f;
    mainPlaying_ = clip_ != nullptr;
}

void AudioPlayback::PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale) {
    if (!clip) return;
    paused_ = false;
    oneShots_.push_back({std::move(clip), volumeScale, 0.0f});
}

void AudioPlayback::Pause() {
    if (isPlaying()) paused_ = true;
}

void AudioPlayback::Stop() {
    mainPlaying_ = false;
    paused_ = false;
    time_ = 0.0f;
    oneShots_.clear();
}

bool AudioPlayback::isPlaying() const {
    return !paused_ && (mainPlaying_ || !oneShots_.empty());
}

void AudioPlayback::SetTime(float seconds) {
    const float length = clip_ ? clip_->length() : 0.0f;
    time_ = std::clamp(seconds, 0.0f, length);
}

void AudioPlayback::Advance(float seconds) {
    if (paused_ || seconds <= 0.0f) return;
    if (mainPlaying_) {
        const float length = clip_->length();
        time_ += seconds;
        if (time_ >= length) {
            if (loop && length > 0.0f) {
                // Keeps the overshoot: 2.2 seconds into a 2-second clip continues at 0.2.
                time_ = std::fmod(time_, length);
            } else {
                mainPlaying_ = false;
                time_ = 0.0f;
            }
        }
    }
    for (OneShot& shot : oneShots_)
        shot.time += seconds;
    std::erase_if(oneShots_, [](const OneShot& shot) { return shot.time >= shot.clip->length(); });
}

} // namespace Engine
